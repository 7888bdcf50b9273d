/*
 * Paints an EfisScene and the window's read-outs onto a target rectangle through UnitMap, which
 * scales 100 display units to the target's width and height. paint_efis_scene walks the shapes in
 * order: circles and texts are queued in a per-thread StampCache while outlines, fills and lines
 * are drawn directly, so each direct draw first flushes the stamps queued before it to keep the
 * drawing order. Precipitation pictures come last, over every shape, at their own pixel size.
 * efis_text_px ties the text size of the scene and the read-outs to the target's width.
 */
#include "efis/efis_painter.h"

#include "efis/efis_art.h"
#include "efis/efis_scene.h"
#include "efis/palette.h"
#include "efis/stamp_cache.h"
#include "platform/fonts/shipped_fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sv {

namespace {

constexpr double kNominalWidth = 226;  // the floating window's display, in pixels

QPen pixel_pen(QRgb colour) {
  QPen pen{QColor(colour)};
  pen.setWidth(0);  // cosmetic: one pixel at any scale
  return pen;
}

QFont efis_font(const QRectF& target) {
  return window_font(efis_text_px(target), true);
}

}  // namespace

int efis_text_px(const QRectF& target) {
  // Scaled from 9 pixels at 226 wide, rounded, never below 6: 452 wide gives 18, 113 wide gives
  // lround(4.5) = 5, raised to 6.
  return std::max(6, static_cast<int>(std::lround(9 * target.width() / kNominalWidth)));
}

// Smoothing is off so the one-pixel bezel lines and rings stay one pixel wide; the bezel lines run
// from 30 units down each side to 5 units below the aircraft.
void paint_efis_plain_face(QPainter& p, const QRectF& target, double aircraft_row) {
  const UnitMap m{target};
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(pixel_pen(kPalette[8]));
  p.drawLine(m.at(0, 30), m.at(50, aircraft_row + 5));
  p.drawLine(m.at(100, 30), m.at(50, aircraft_row + 5));
  p.setPen(pixel_pen(kPalette[2]));
  for (double r : {kInnerRing, kOuterRing}) p.drawEllipse(m.at(50, aircraft_row), r * m.sx(), r * m.sy());
  p.setPen(QPen(Qt::white, 2));
  const QPointF a = m.at(50, aircraft_row);
  p.drawLine(a + QPointF(0, -6), a + QPointF(0, 7));
  p.drawLine(a + QPointF(-6, -1), a + QPointF(6, -1));
  p.drawLine(a + QPointF(-3, 6), a + QPointF(3, 6));
  p.restore();
}

void paint_efis_scene(QPainter& p, const EfisScene& scene, const QRectF& target) {
  const UnitMap m{target};
  p.save();
  // Lines and stamps that reach past the display are cut at the target's edge.
  p.setClipRect(target);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QFont font = efis_font(target);
  p.setFont(font);
  // One set of stamps per painting thread, kept from one redraw to the next.
  thread_local StampCache stamps;
  // The cache gets this redraw's painter, target and font before any circle or text is queued.
  stamps.begin(p, target, font);
  // Culling tests use the target grown by 2 pixels, so shapes just straddling the edge still draw.
  const QRectF visible = target.adjusted(-2, -2, 2, 2);
  // A text whose top lies up to one line above the target can still reach into it, so the text
  // test allows that margin.
  const double line_height = efis_text_px(target) * 1.4;
  // Circles and texts are stamped and need no pen: only outlines and lines
  // change it, after the marks waiting below them.
  QRgb pen_colour = 1;  // not a colour any shape has: the first outline or line sets the pen
  // Flushes before every outline or line, and sets the pen only when the colour differs from the
  // last one set, skipping repeated setPen calls.
  const auto stroke_with = [&](QRgb colour) {
    stamps.flush();
    if (colour == pen_colour) return;
    p.setPen(pixel_pen(colour));
    pen_colour = colour;
  };
  for (const SceneShape& s : scene.shapes) {
    switch (s.kind) {
      case SceneShape::Outline: {
        const QRectF r(m.at(s.x1, s.y1), m.at(s.x2, s.y2));
        // Outlines wholly outside are skipped; lines are never culled and rely on the clip.
        if (r.intersects(visible)) {
          stroke_with(s.colour);
          p.drawRect(r);
        }
        break;
      }
      case SceneShape::Filled:
        stamps.flush();
        // fillRect needs no pen, so pen_colour stays true to the painter's pen.
        p.fillRect(QRectF(m.at(s.x1, s.y1), m.at(s.x2, s.y2)), QColor(s.colour));
        break;
      case SceneShape::Circle: {
        // The radius counts in units across, as the display's circles always have.
        const double r = s.x2 * m.sx();
        const QPointF c = m.at(s.x1, s.y1);
        // A box test: the circle is kept when its centre lies within r of the visible rectangle on
        // each axis.
        if (c.x() >= visible.left() - r && c.x() <= visible.right() + r && c.y() >= visible.top() - r &&
            c.y() <= visible.bottom() + r)
          stamps.circle(c, r, s.colour);
        break;
      }
      case SceneShape::Line:
        stroke_with(s.colour);
        p.drawLine(m.at(s.x1, s.y1), m.at(s.x2, s.y2));
        break;
      case SceneShape::Text: {
        const QPointF at = m.at(s.x1, s.y1);
        // No left test: a text starting left of the target may run right into it.
        if (at.x() < visible.right() && at.y() < visible.bottom() && at.y() > visible.top() - line_height)
          stamps.text(at, scene.text_of(s), s.colour);
        break;
      }
    }
  }
  // The last queued stamps must paint before the precipitation pictures so these stay on top.
  stamps.flush();
  // An echo picture keeps its own size in pixels, as a picture control does.
  for (int i = 0; i < scene.precip_count; ++i) {
    const PrecipSlot& slot = scene.precip[i];
    // The corner is rounded to whole pixels and the picture drawn unscaled.
    p.drawImage(m.at(slot.left, slot.top).toPoint(), precip_picture(slot.picture));
  }
  p.restore();
}

void paint_efis_readouts(QPainter& p, const EfisScene& scene, const QRectF& target, const EfisLayout& layout) {
  const UnitMap m{target};
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setFont(efis_font(target));
  const double line = efis_text_px(target) * 1.4;
  // Each text gets a box the target's width across and one line high from its point, aligned
  // top-left; empty texts draw nothing.
  const auto text = [&](const QPointF& at, const QString& t) {
    if (!t.isEmpty())
      p.drawText(QRectF(m.at(at.x(), at.y()), QSizeF(target.width(), line)), Qt::AlignLeft | Qt::AlignTop, t);
  };
  const QRectF box(m.at(layout.heading_box.left(), layout.heading_box.top()),
                   m.at(layout.heading_box.right(), layout.heading_box.bottom()));
  p.setPen(pixel_pen(kPalette[10]));
  // The heading box is filled black first so the map under it is hidden, then outlined and given
  // the centred heading.
  if (layout.paint_heading) {
    p.fillRect(box, Qt::black);
    p.drawRect(box);
    p.drawText(box, Qt::AlignCenter, scene.heading);
  }
  text(layout.inner_left, scene.range_inner);
  text(layout.inner_right, scene.range_inner);
  text(layout.outer_left, scene.range_outer);
  text(layout.outer_right, scene.range_outer);
  if (scene.wind_arrow >= 0) {
    const QRectF r(m.at(layout.wind_arrow.left(), layout.wind_arrow.top()),
                   m.at(layout.wind_arrow.right(), layout.wind_arrow.bottom()));
    const QImage& arrow = wind_arrow_picture(scene.wind_arrow);
    // The arrow keeps its own size and is centred on the middle of its layout box.
    p.drawImage(QRectF(r.center() - QPointF(arrow.width() / 2.0, arrow.height() / 2.0), arrow.size()), arrow);
  }
  p.setPen(pixel_pen(kPalette[14]));
  // The speed takes the arrow's colour, kPalette[14].
  text(layout.wind_speed, scene.wind_speed);
  p.setPen(pixel_pen(kPalette[10]));
  if (layout.paint_ete) text(layout.ete, scene.ete);
  p.restore();
}

}  // namespace sv
