/*
 * Draws the EFIS artwork in code on first use and keeps each picture in a function-local static:
 * eight wind arrows, and a mask and a face picture for each of the two face variants.
 * draw_face_parts paints the opaque parts of a face twice from the same FaceLayout and face_window
 * geometry, once in real colours for the picture and once all black on white for the mask.
 * draw_face then clears every face pixel whose mask pixel is white, leaving the map wedge
 * transparent. The first face_picture call reaches face_mask, so the masks are built before the
 * faces.
 */
#include "efis/efis_art.h"

#include "efis/palette.h"
#include "efis/picture_table.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <array>
#include <cmath>

namespace sv {

namespace {

constexpr int kArrowPx = 19;
// The screen direction each arrow points to, degrees clockwise from up: the
// middle of its wind sector, turned round (the wind blows away from where it comes).
constexpr std::array<double, 8> kArrowAngle = {4, 50, 96, 138.5, 180, 226, 272, 318};

// Arrow k is drawn about the origin pointing up (negative y): a shaft from 7.5 to -5 and a
// triangular head with its tip at -8.5; turned_picture is given kArrowAngle[k], so k must be 0 to
// 7.
QImage draw_arrow(int k) {
  return turned_picture(kArrowPx, kArrowAngle[k], [](QPainter& p) {
    p.setPen(QPen(QColor(kPalette[14]), 1.6));
    p.drawLine(QPointF(0, 7.5), QPointF(0, -5));
    p.setBrush(QColor(kPalette[14]));
    p.drawPolygon(QPolygonF({QPointF(0, -8.5), QPointF(-4, -3), QPointF(4, -3)}));
  });
}

}  // namespace

QRectF face_window(const FaceLayout& f, bool right);

namespace {

// A unit of 2.26 by 2.0 pixels puts the outer ring (72 units) at 162.7 by 144 pixels from the
// aircraft at (114.6, 169.6).
constexpr FaceLayout kFloatingFace{QSize(228, 188), 55, 184, QPointF(114.6, 169.6), QSizeF(2.26, 2.0), true, 0};
// Here 2.35 by 2.16 pixels per unit makes 100 units exactly the face's 235 by 216 pixels; this
// face has a 4-pixel frame and no screws.
constexpr FaceLayout kSpecialFace{QSize(235, 216), 68, 197, QPointF(117.5, 181.4), QSizeF(2.35, 2.16), false, 4};

// The opaque parts of the face: bezel triangles (and frame), arcs, aircraft.
void draw_face_parts(QPainter& p, const FaceLayout& f, const QColor& bezel, const QColor& arc, const QColor& plane,
                     const QColor& window, bool detail) {
  // Each bezel quadrilateral runs from its side at side_y to the bottom centre mid at meet_y and
  // down to the bottom edge.
  const double w = f.size.width(), h = f.size.height(), mid = w / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(bezel);
  p.drawPolygon(QPolygonF({QPointF(0, f.side_y), QPointF(mid, f.meet_y), QPointF(mid, h), QPointF(0, h)}));
  p.drawPolygon(QPolygonF({QPointF(w, f.side_y), QPointF(mid, f.meet_y), QPointF(mid, h), QPointF(w, h)}));
  if (f.frame > 0) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(bezel, f.frame));
    // The rectangle is inset by half the pen width so the whole stroke lies inside the image: with
    // frame 4 it sits at (2, 2), and the stroke covers pixels 0 to 4.
    p.drawRect(QRectF(f.frame / 2.0, f.frame / 2.0, w - f.frame, h - f.frame));
    p.setPen(Qt::NoPen);
  }
  // The mask passes detail false, so the lit edge and the screws leave the mask's coverage
  // unchanged.
  if (detail) {
    // A lit edge along the bezel and the black read-out windows.
    p.setPen(QPen(QColor(200, 200, 208), 1));
    p.drawLine(QPointF(0, f.side_y), QPointF(mid, f.meet_y));
    p.drawLine(QPointF(w, f.side_y), QPointF(mid, f.meet_y));
    p.setPen(Qt::NoPen);
  }
  p.setBrush(window);
  // Floating face: top = 55 + 0.65 * 129 = 138.85, width 66.12, so the left window spans x 4 to
  // 70.12 and the right one x 157.88 to 224.
  const QRectF left = face_window(f, false), right = face_window(f, true);
  p.drawRect(left);
  p.drawRect(right);
  if (f.screws && detail) {
    p.setBrush(QColor(170, 170, 176));
    p.setPen(QPen(QColor(60, 60, 64), 1));
    for (const QPointF& s :
         {QPointF(5, f.side_y + 12), QPointF(mid - 14, h - 5), QPointF(w - 5, f.side_y + 12), QPointF(mid + 14, h - 5)})
      p.drawEllipse(s, 2.5, 2.5);
  }
  // The arcs over the map wedge only.
  p.save();
  // The clip is the area above both bezel edges, so the rings stop where the bezel starts.
  p.setClipRegion(QRegion(
      QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w, f.side_y), QPointF(mid, f.meet_y), QPointF(0, f.side_y)})
          .toPolygon()));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(arc, 1));
  // Radii are ring units times the face unit: the floating face's inner ring is 79.1 by 70 pixels.
  for (double r : {kInnerRing, kOuterRing}) p.drawEllipse(f.aircraft, r * f.unit.width(), r * f.unit.height());
  p.restore();
  // The aircraft: fuselage, wings and tail.
  p.setPen(QPen(plane, 2));
  const QPointF a = f.aircraft;
  // The same offsets as the aircraft of paint_efis_plain_face, so both faces draw one symbol.
  p.drawLine(a + QPointF(0, -6), a + QPointF(0, 7));
  p.drawLine(a + QPointF(-6, -1), a + QPointF(6, -1));
  p.drawLine(a + QPointF(-3, 6), a + QPointF(3, 6));
}

QImage draw_mask(EfisVariant v) {
  const FaceLayout& f = face_layout(v);
  QImage mask(f.size, QImage::Format_RGB32);
  // White everywhere the face paints nothing; draw_face reads only the red channel of this image.
  mask.fill(Qt::white);
  QPainter p(&mask);
  draw_face_parts(p, f, Qt::black, Qt::black, Qt::black, Qt::black, false);
  return mask;
}

QImage draw_face(EfisVariant v) {
  const FaceLayout& f = face_layout(v);
  QImage face(f.size, QImage::Format_ARGB32_Premultiplied);
  // Every pixel starts opaque black, so window interiors stay black; only the mask decides what
  // becomes see-through.
  face.fill(Qt::black);
  {
    QPainter p(&face);
    draw_face_parts(p, f, QColor(112, 112, 120), QColor(kPalette[10]), Qt::white, Qt::black, true);
  }
  // White in the mask is see-through.
  const QImage& mask = face_mask(v);
  for (int y = 0; y < f.size.height(); ++y) {
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(face.scanLine(y));
    for (int x = 0; x < f.size.width(); ++x)
      if (qRed(m[x]) > 127) out[x] = 0;
  }
  return face;
}

// Any variant other than Special maps to 0, matching the array order in face_mask and
// face_picture.
int variant_index(EfisVariant v) { return v == EfisVariant::Special ? 1 : 0; }

}  // namespace

const QImage& wind_arrow_picture(int arrow) {
  static const auto pictures = draw_pictures<8>(draw_arrow);
  // An index out of range shows the nearest end arrow, -1 giving arrow 0.
  return pictures[std::clamp(arrow, 0, 7)];
}

QRectF face_window(const FaceLayout& f, bool right) {
  const double w = f.size.width(), h = f.size.height();
  const double top = f.side_y + 0.65 * (f.meet_y - f.side_y);
  const double width = 0.29 * w;
  return QRectF(right ? w - 4 - width : 4, top, width, h - 5 - top);
}

const FaceLayout& face_layout(EfisVariant v) { return v == EfisVariant::Special ? kSpecialFace : kFloatingFace; }

const QImage& face_mask(EfisVariant v) {
  // The first call builds both masks at once.
  static const std::array<QImage, 2> masks = {draw_mask(EfisVariant::Floating), draw_mask(EfisVariant::Special)};
  return masks[variant_index(v)];
}

const QImage& face_picture(EfisVariant v) {
  // The first call builds both faces, each reading its mask through face_mask.
  static const std::array<QImage, 2> faces = {draw_face(EfisVariant::Floating), draw_face(EfisVariant::Special)};
  return faces[variant_index(v)];
}

}  // namespace sv
