/*
 * Shared drawing steps: a pixmap filled with a ground and painted antialiased by a callback, a
 * vertical linear gradient, and a closed straight-edged path.
 */
#include "platform/ui/drawn_picture.h"

#include <QPainter>

namespace sv {

QPixmap drawn_picture(QSize size, const QBrush& ground, const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(size);
  // A colour fills the picture's own pixels, so a transparent ground stays transparent.
  if (!ground.gradient()) pixmap.fill(ground.color());
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A gradient cannot be given to fill(), so here it is painted over the whole rect before draw
  // runs.
  if (ground.gradient()) p.fillRect(pixmap.rect(), ground);
  draw(p);
  p.end();
  return pixmap;
}

QLinearGradient vertical_gradient(int height, const QGradientStops& stops) {
  QLinearGradient gradient(0, 0, 0, height);
  gradient.setStops(stops);
  return gradient;
}

QPainterPath outline(std::initializer_list<QPointF> corners) {
  QPainterPath path;
  for (const QPointF& corner : corners) {
    if (path.elementCount() == 0) path.moveTo(corner);
    else path.lineTo(corner);
  }
  path.closeSubpath();
  return path;
}

}  // namespace sv
