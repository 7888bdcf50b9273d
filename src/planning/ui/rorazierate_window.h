#pragma once
// The plan editor window "RorAzi" (RORAZIERATE): the search, departure and
// arrival, altitude and speed boxes, the three plan lists kept on one row and
// one scroll position, the editing buttons, the auto-generate, weather
// builder and new navaid groups, and the bottom row. Every control is named
// after its control name; the logic is PlanEditor's.
#include "planning/plan_editor.h"

#include <QHash>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace sv {

class NewNavaidGroup;
class WxBuilderGroup;

class RorazierateWindow : public QWidget {
  Q_OBJECT
 public:
  RorazierateWindow(Context& ctx, QWidget* parent = nullptr);

  // Opens a new editor window, modeless, centred on the screen, gone when closed.
  static RorazierateWindow* open(Context& ctx, QWidget* parent);
  // The one editor of `parent`: brought to the front when it is open, else opened.
  static RorazierateWindow* show_single(Context& ctx, QWidget* parent);

  PlanEditor& editor() { return editor_; }
  QListWidget* list(int which) const { return lists_[which]; }  // 0 FltPlnLst, 1 AltLst, 2 SpdLst
  QLineEdit* box(PlanEditor::Field field) const { return boxes_.value(field); }
  QPushButton* button(const QString& name) const { return buttons_.value(name); }
  WxBuilderGroup* weather_builder() const { return weather_; }
  NewNavaidGroup* new_navaid() const { return navaid_; }

  void Command15_Click();  // "Exit"
  void Command16_Click();  // "New"
  void Command25_Click();  // "Sd/Sr"

 signals:
  // "New" closed this window and opened `fresh` in its place.
  void renewed(sv::RorazierateWindow* fresh);

 private:
  void build_search();
  void build_plan();
  void build_buttons();
  void build_auto_generate();
  QPushButton* add_button(const char* name, const char* caption, int left, int top, int width, int height);
  QLineEdit* add_box(PlanEditor::Field field, const char* name, int left, int top, int width, bool locked);
  void mirror_rows();
  void mirror_selection();
  void mirror_state();

  Context& ctx_;
  PlanEditor editor_;
  QListWidget* lists_[3] = {};
  QHash<int, QLineEdit*> boxes_;
  QHash<QString, QPushButton*> buttons_;
  WxBuilderGroup* weather_ = nullptr;
  NewNavaidGroup* navaid_ = nullptr;
};

}  // namespace sv
