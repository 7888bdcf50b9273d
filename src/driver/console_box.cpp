/*
 * Prints and keeps each box, counts the ones that report a failure, and answers it: OK and
 * OK/Cancel boxes with OK, questions with Yes only under --yes or a waiting one-time Yes.
 */
#include "driver/console_box.h"

namespace sv {

int ConsoleMessageBox::show(const QString& text, const QString& title, Buttons buttons, BoxStyle style) {
  out_ << '[' << title << "] " << text << Qt::endl;
  texts_.append(text);
  if (title == u"Error!" || title.endsWith(QLatin1String("-- ERROR")) || style.icon == Icon::Exclamation ||
      style.icon == Icon::Critical)
    ++errors_;
  if (buttons == Buttons::Ok || buttons == Buttons::OkCancel) return kOk;
  const bool yes = yes_ || next_yes_;
  // Any question uses up the one-time Yes, whatever the answer, so it never carries over to a
  // later question.
  next_yes_ = false;
  out_ << (yes ? "  -> Yes" : "  -> No (--yes answers Yes)") << Qt::endl;
  return yes ? kYes : kNo;
}

}  // namespace sv
