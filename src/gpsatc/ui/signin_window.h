#pragma once
// "Pilot Log-in": starts a new career. "Start Career" is enabled once a name
// is typed; after the user confirms the name, the career file is made and the
// window closes. Opened modally; whoever opens it acts on its closing.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace sv {

struct Context;

class SigninWindow : public QDialog {
  Q_OBJECT
 public:
  explicit SigninWindow(Context& ctx, QWidget* parent = nullptr);

  QLineEdit* name_box() const { return name_; }              // Text1
  QPushButton* start_button() const { return start_; }        // Command1 "Start Career"
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Context& ctx_;
  QLineEdit* name_;
  QPushButton* start_;
};

}  // namespace sv
