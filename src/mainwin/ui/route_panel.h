#pragma once
// The main window's route area: the three route lists kept on one row and
// one scroll position, and the search and entry boxes, bound to the Zaz
// model and the waypoint search. The buttons around them are pictures of
// the window (ZazPictures).
#include <QObject>
#include <QHash>

class QLineEdit;
class QListWidget;
class QWidget;

namespace sv {

struct Context;
class WaypointSearch;

class RoutePanel : public QObject {
  Q_OBJECT
 public:
  // Places the controls on `window` at their positions.
  RoutePanel(Context& ctx, WaypointSearch& search, QWidget* window);

  QListWidget* list(int which) const { return lists_[which]; }  // 0 WaypLst, 1 AltLst, 2 SpdLst
  QLineEdit* box(int field) const { return boxes_.value(field); }  // FWP, FoundWayp, AltHld, Speed

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_lists(QWidget* window);
  void build_boxes(QWidget* window);
  void mirror_lists();
  void mirror_selection();
  void mirror_box(int field, QLineEdit* edit);

  Context& ctx_;
  WaypointSearch& search_;
  QListWidget* lists_[3] = {};
  QHash<int, QLineEdit*> boxes_;
};

}  // namespace sv
