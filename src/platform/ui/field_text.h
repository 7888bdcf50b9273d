#pragma once
// Read-outs in one-line boxes: a text longer than its box shows its
// beginning, as a name or a weather line reads, not the end a box scrolls to.
class QLineEdit;
class QString;

namespace sv {

void show_from_start(QLineEdit* field, const QString& text);

}  // namespace sv
