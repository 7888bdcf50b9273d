#pragma once
// Read-outs in one-line boxes: a text longer than its box shows its
// beginning, as a name or a weather line reads, not the end a box scrolls to.
class QLineEdit;
class QString;

namespace sv {

void show_from_start(QLineEdit* field, const QString& text);

// A name ending in its identifier ("Hartsfield Jackson Atla (KATL)"): shown
// from its beginning with its identifier whole, its name part shortened to
// the box (shared/ident_name.h); the whole name is the box's tip then.
void show_name(QLineEdit* field, const QString& name);

}  // namespace sv
