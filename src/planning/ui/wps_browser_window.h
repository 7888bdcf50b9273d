#pragma once
// The table browser "Waypoints" (frmWPS): the rows of the navigation table
// one at a time in Name order, read-only, with the record bar's arrows, Find
// and Next by part of the name, and Delete of the row shown. Modeless; it
// never touches the waypoint store.
#include "planning/wps_browser.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sv {

struct Context;

class WpsBrowserWindow : public QWidget {
  Q_OBJECT
 public:
  explicit WpsBrowserWindow(Context& ctx, QWidget* parent = nullptr);

  const WpsBrowser& browser() const { return browser_; }
  QLineEdit* txtFields(int i) const { return fields_[i]; }
  QLabel* record_caption() const { return caption_; }
  QPushButton* Command2() const { return command2_; }

  void Command1_Click();         // "Find": asks for the text, then find()
  void find(const QString& text);
  void Command2_Click();         // "Next"
  void cmdDelete_Click();        // "Delete"
  void step_record(int step);    // the record bar: -2 first, -1 previous, 1 next, 2 last

 private:
  void build();
  void show_row();
  void data_error(const QString& text);

  Context& ctx_;
  WpsBrowser browser_;
  std::array<QLineEdit*, 8> fields_{};
  QLabel* caption_ = nullptr;
  QPushButton* command2_ = nullptr;
};

}  // namespace sv
