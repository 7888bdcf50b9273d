#pragma once
// The EFIS windows' pictures, our own artwork drawn in code once and kept:
// the eight wind arrows, the 45 radar-echo pictures that the EFIS displays and
// the moving map share, and the instrument faces.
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

// Radar-echo picture 0 to 44: nine groups of five (group index / 5, variant
// index % 5) of growing extent, 30 pixels across for the first group to 48
// for the last, and strength: groups 0 to 2 green only, 3 to 5 green round a
// yellow core, 6 to 8 green, yellow and a red core. Every pixel is
// transparent or one of `kEchoColours`. Shown at its own size.
const QImage& precip_picture(int picture);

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
