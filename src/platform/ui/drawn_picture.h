#pragma once
// The steps the pictures drawn in code share: a picture painted antialiased
// over its ground, a sky that runs from top to bottom, and a closed shape of
// straight edges.
#include <QBrush>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <initializer_list>

class QPainter;

namespace sv {

// A picture of `size` that `draw` paints antialiased over `ground`: a colour
// (transparent too) or a gradient.
QPixmap drawn_picture(QSize size, const QBrush& ground, const std::function<void(QPainter&)>& draw);

// A gradient from the top of a picture `height` pixels high to its bottom.
QLinearGradient vertical_gradient(int height, const QGradientStops& stops);

// A closed shape through `corners` in order.
QPainterPath outline(std::initializer_list<QPointF> corners);

}  // namespace sv
