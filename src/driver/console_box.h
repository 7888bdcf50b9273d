#pragma once
// The driver's message boxes: each is printed as "[title] text". A question
// whose Yes could replace or destroy data (a plan's weather over the imported
// weather, an overwrite, a new navaid in the table) is answered No unless the
// command line says --yes; OK and OK/Cancel boxes are answered OK. The boxes
// are kept, so a command can tell that one of its steps failed.
#include "platform/message_box.h"

#include <QTextStream>
#include <utility>

namespace sv {

class ConsoleMessageBox final : public MessageBox {
 public:
  ConsoleMessageBox(QTextStream& out, bool yes) : out_(out), yes_(yes) {}
  int show(const QString& text, const QString& title, Buttons buttons, BoxStyle style) override;

  bool yes() const { return yes_; }
  // The next question is answered Yes whatever --yes says: the command
  // itself is the user's answer (svdrive career new confirms the name).
  void answer_next_yes() { next_yes_ = true; }
  // Withdraws that answer when no question came; true when it was still waiting.
  bool withdraw_next_yes() { return std::exchange(next_yes_, false); }
  const QStringList& texts() const { return texts_; }
  // The boxes that reported a failure: titled "Error!" or "... -- ERROR", or
  // with an exclamation or critical icon.
  int error_boxes() const { return errors_; }

 private:
  QTextStream& out_;
  bool yes_;
  bool next_yes_ = false;
  QStringList texts_;
  int errors_ = 0;
};

}  // namespace sv
