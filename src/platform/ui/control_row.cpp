/*
 * Builds one horizontal row; for Right, a leading stretch pushes every control to its right edge.
 */
#include "platform/ui/control_row.h"

namespace sv {

QHBoxLayout* control_row(std::initializer_list<QWidget*> controls, RowAlign align) {
  auto* row = new QHBoxLayout;
  if (align == RowAlign::Right) row->addStretch();
  for (QWidget* control : controls) row->addWidget(control);
  return row;
}

}  // namespace sv
