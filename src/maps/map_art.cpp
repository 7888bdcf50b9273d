/*
 * Builds the sixteen aircraft pictures for the moving map once and hands them out by index.
 * plane_outline unites a rounded body, a swept wing shape and a tail into one path. draw_plane
 * fills that path grey, adds a white spine and passes 22.5 × k degrees to turned_picture.
 * plane_picture_art fills a static table on its first call and reads from it after that.
 */
#include "maps/map_art.h"

#include "efis/picture_table.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace sv {

namespace {

// A small airliner seen from above, nose up, in a 20 x 20 box around (0, 0).
QPainterPath plane_outline() {
  QPainterPath body;
  body.addRoundedRect(QRectF(-1.5, -9, 3, 17), 1.5, 1.5);
  QPainterPath wings;
  wings.moveTo(-9, 1);
  wings.lineTo(0, -3);
  wings.lineTo(9, 1);
  wings.lineTo(9, 3);
  wings.lineTo(0, 0.5);
  wings.lineTo(-9, 3);
  wings.closeSubpath();
  QPainterPath tail;
  tail.moveTo(-4, 8.5);
  tail.lineTo(0, 6);
  tail.lineTo(4, 8.5);
  tail.lineTo(4, 9.5);
  tail.lineTo(-4, 9.5);
  tail.closeSubpath();
  return body.united(wings).united(tail);
}

QImage draw_plane(int k) {
  return turned_picture(kPlanePixels, 22.5 * k, [](QPainter& p) {
    const QPainterPath outline = plane_outline();
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(QColor(224, 224, 224));
    p.drawPath(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-0.6, -7.5, 1.2, 14));  // the lit spine
  });
}

}  // namespace

const QImage& plane_picture_art(int k) {
  static const auto pictures = draw_pictures<kPlanePictures>(draw_plane);
  // The index wraps modulo 16 through size_t, so k = 17 gives picture 1. A negative k also lands
  // right: -1 becomes 2^64 − 1, which leaves 15.
  return pictures[static_cast<size_t>(k) % kPlanePictures];
}

}  // namespace sv
