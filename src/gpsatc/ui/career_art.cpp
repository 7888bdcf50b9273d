/*
 * Paints the career windows' pictures with QPainter, each through drawn_picture with a painting
 * lambda. The backdrop is a vertical sky gradient holding a gold wings badge, a navy shield and a
 * star. The pointer is a red right-pointing arrow on a transparent ground.
 */
#include "gpsatc/ui/career_art.h"

#include "platform/ui/drawn_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace sv {

namespace {

// One wing of the badge, feathers sweeping out from the shield; mirrored for the other side.
QPainterPath wing(double cx, double cy, double span, int side) {
  QPainterPath path;
  // There are four feathers, each a closed lens shape from the root outward, placed 7 apart. With
  // span 62 the reaches are 62, 50.84, 39.68 and 28.52, and the tops lie at cy-14, cy-7, cy and
  // cy+7. A side of -1 mirrors the curves to the left.
  for (int k = 0; k < 4; ++k) {
    const double top = cy - 14 + k * 7;
    const double reach = span * (1.0 - k * 0.18);
    path.moveTo(cx, top);
    path.cubicTo(cx + side * reach * 0.4, top - 8, cx + side * reach * 0.8, top - 6, cx + side * reach, top - 2);
    path.cubicTo(cx + side * reach * 0.8, top + 5, cx + side * reach * 0.4, top + 6, cx, top + 6);
    path.closeSubpath();
  }
  return path;
}

}  // namespace

QPixmap pilot_backdrop(QSize size) {
  const QLinearGradient sky = vertical_gradient(
      size.height(), {{0, QColor(176, 198, 230)}, {0.6, QColor(214, 225, 242)}, {1, QColor(236, 240, 248)}});
  return drawn_picture(size, sky, [](QPainter& p) {
    // The badge: gold wings either side of a navy shield, in the left margin.
    const double cx = 76, cy = 70;
    QLinearGradient gold(0, cy - 20, 0, cy + 20);
    gold.setColorAt(0, QColor(250, 224, 140));
    gold.setColorAt(1, QColor(184, 138, 40));
    p.setPen(QPen(QColor(120, 86, 20), 1));
    p.setBrush(gold);
    // The wing roots sit 10 either side of the centre, inside the shield's half-width of 14. The
    // shield drawn afterwards therefore covers them.
    p.drawPath(wing(cx - 10, cy, 62, -1));
    p.drawPath(wing(cx + 10, cy, 62, 1));
    QPainterPath shield;
    shield.moveTo(cx - 14, cy - 20);
    shield.lineTo(cx + 14, cy - 20);
    shield.lineTo(cx + 14, cy + 4);
    shield.quadTo(cx + 14, cy + 18, cx, cy + 26);
    shield.quadTo(cx - 14, cy + 18, cx - 14, cy + 4);
    shield.closeSubpath();
    QRadialGradient navy(cx - 4, cy - 8, 30);
    navy.setColorAt(0, QColor(60, 84, 150));
    navy.setColorAt(1, QColor(20, 32, 80));
    p.setBrush(navy);
    p.drawPath(shield);
    // A five-pointed star on the shield.
    QPolygonF star;
    // Ten points alternate between radius 10 and radius 4, 36 degrees apart, starting straight up
    // at -pi/2. The five points at radius 10 are the star's tips.
    for (int k = 0; k < 10; ++k) {
      const double r = k % 2 == 0 ? 10.0 : 4.0;
      const double a = -M_PI / 2 + k * M_PI / 5;
      star << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 224, 140));
    p.drawPolygon(star);
  });
}

QPixmap pointer_picture(QSize size) {
  return drawn_picture(size, Qt::transparent, [size](QPainter& p) {
    const double w = size.width(), h = size.height();
    p.setPen(QPen(QColor(110, 0, 0), 1));
    p.setBrush(QColor(220, 30, 30));
    // The shaft runs between 35% and 65% of the height, and the head starts at 55% of the width.
    // The outline stays 2 pixels inside the edges, so the 1-pixel pen is not clipped.
    p.drawPath(outline({{2, h * 0.35}, {w * 0.55, h * 0.35}, {w * 0.55, 2}, {w - 2, h / 2}, {w * 0.55, h - 2},
                        {w * 0.55, h * 0.65}, {2, h * 0.65}}));
  });
}

}  // namespace sv
