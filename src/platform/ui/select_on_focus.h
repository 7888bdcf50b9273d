#pragma once
// Entry boxes that select their whole text when they take the focus, so that
// typing replaces what they hold.
class QLineEdit;

namespace sv {

void select_all_on_focus(QLineEdit* edit);

}  // namespace sv
