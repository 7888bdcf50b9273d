#pragma once
// The EFIS windows' pictures, our own artwork drawn in code once and kept:
// the eight wind arrows, the 45 precipitation pictures (five variants for each
// of nine precipitation levels) and the instrument faces.
#include "efis/efis_variant.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace sv {

// The two range rings of every face, display units from the aircraft.
inline constexpr double kInnerRing = 35;
inline constexpr double kOuterRing = 72;

// Arrow 0 to 7 of the wind sectors (0: wind from behind, 4: from ahead),
// pointing where the wind blows; transparent around it.
const QImage& wind_arrow_picture(int arrow);

// Picture 0 to 44: level index / 5 (0 lightest to 8), variant index % 5.
const QImage& precip_picture(int picture);
// Where a precipitation picture lies over its slot, in display units.
inline constexpr QSizeF kPrecipSize{20, 10};

// The face of the floating (228 x 188) or Special (235 x 216) EFIS: bezel
// triangles in the lower corners with a black read-out window each, two
// green range arcs and the aircraft symbol, transparent over the map wedge
// (where its mask is white).
struct FaceLayout {
  QSize size;
  double side_y;     // where the bezel edges leave the sides
  double meet_y;     // where they meet at the bottom centre
  QPointF aircraft;  // the aircraft point of the display, in face pixels
  QSizeF unit;       // pixels of one display unit across and down
  bool screws;
  int frame;  // width of an opaque frame around the face; 0 none
};
const FaceLayout& face_layout(EfisVariant v);
// The black read-out window of the left or right bezel triangle, in face pixels.
QRectF face_window(const FaceLayout& f, bool right);
const QImage& face_mask(EfisVariant v);     // white: see-through, black: the face shows
const QImage& face_picture(EfisVariant v);  // the face through its mask

}  // namespace sv
