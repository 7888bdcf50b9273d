#pragma once
// "Quick Help" (ZAZHelp): the quick-help text of the program folder's
// "update.rtf", with the Version and Close buttons.
#include <QDialog>

class QTextBrowser;

namespace sv {

struct Context;

class ZazHelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ZazHelpWindow(Context& ctx, QWidget* parent = nullptr);
  QTextBrowser* text() const { return text_; }
  void Version_Click();

 private:
  Context& ctx_;
  QTextBrowser* text_;
};

}  // namespace sv
