#pragma once
// The main window's route area: the three route lists kept on one row and
// one scroll position, the search and entry boxes with Find and Next, the
// A/P Update and Auto Switch buttons, the route editing buttons and the plan
// Save and Load, bound to the Zaz model, the waypoint search and the commands.
#include <QObject>
#include <QHash>

class QLineEdit;
class QListWidget;
class QWidget;

namespace sv {

struct Context;
class PlainButton;
class WaypointSearch;

class RoutePanel : public QObject {
  Q_OBJECT
 public:
  // Places the controls on `window` at their positions.
  RoutePanel(Context& ctx, WaypointSearch& search, QWidget* window);

  QListWidget* list(int which) const { return lists_[which]; }  // 0 WaypLst, 1 AltLst, 2 SpdLst
  QLineEdit* box(int field) const { return boxes_.value(field); }  // FWP, FoundWayp, AltHld, Speed
  PlainButton* button(const QString& caption) const { return buttons_.value(caption); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_lists(QWidget* window);
  void build_boxes(QWidget* window);
  void build_buttons(QWidget* window);
  void build_search(QWidget* window);
  void mirror_lists();
  void mirror_selection();

  Context& ctx_;
  WaypointSearch& search_;
  QListWidget* lists_[3] = {};
  QHash<int, QLineEdit*> boxes_;
  QHash<QString, PlainButton*> buttons_;
};

}  // namespace sv
