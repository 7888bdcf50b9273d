#include "platform/ui/field_text.h"

#include <QLineEdit>

namespace sv {

void show_from_start(QLineEdit* field, const QString& text) {
  field->setText(text);
  field->setCursorPosition(0);  // the box scrolls to keep its cursor in sight
}

}  // namespace sv
