#pragma once
// A row of controls side by side in their order: sharing the row's width, or
// kept together at its right edge, where a window's closing buttons stand.
#include <QHBoxLayout>
#include <initializer_list>

namespace sv {

enum class RowAlign { Spread, Right };

QHBoxLayout* control_row(std::initializer_list<QWidget*> controls, RowAlign align = RowAlign::Spread);

}  // namespace sv
