#pragma once
// The career windows' pictures, drawn in code: the Pilot window's backdrop
// with its wings badge, and the pointer that blinks beside Review.
#include <QPixmap>

namespace sv {

// A pale sky with a pilot's wings badge in the left margin.
QPixmap pilot_backdrop(QSize size);

// A red arrow pointing right.
QPixmap pointer_picture(QSize size);

}  // namespace sv
