#pragma once
// Draws an EFIS scene: the display's 100 x 100 units mapped onto a target
// rectangle, one-pixel pens, no smoothing, texts with their top-left corner
// at their point. The window's own read-outs of the drawing (range figures,
// heading box, wind arrow and speed, time en route) go where `EfisLayout`
// places them.
#include <QPointF>
#include <QRectF>

class QPainter;

namespace sv {

struct EfisScene;

// Places in display units.
struct EfisLayout {
  QRectF heading_box{42, 8, 16, 7};
  QPointF inner_left{26, 51}, inner_right{67, 51};
  QPointF outer_left{5, 22}, outer_right{87, 22};
  QRectF wind_arrow{2, 9, 9, 10};
  QPointF wind_speed{11, 11};
  QPointF ete{69.5, 89};
  bool paint_ete = true;  // false where the window shows the time en route in a control of its own
  bool paint_heading = true;  // false where the window's heading box is a control of its own
};

// Display units to pixels of the target.
struct UnitMap {
  QRectF target;
  double sx() const { return target.width() / 100; }
  double sy() const { return target.height() / 100; }
  QPointF at(double x, double y) const { return {target.left() + x * sx(), target.top() + y * sy()}; }
  QPointF units(const QPointF& px) const { return {(px.x() - target.left()) / sx(), (px.y() - target.top()) / sy()}; }
};

// The pixel size of the display's text for a target (9 pixels on the floating window's 226).
int efis_text_px(const QRectF& target);

// The window's own simple face where it shows no face picture: two bezel
// lines, the two range rings and the aircraft at its row.
void paint_efis_plain_face(QPainter& p, const QRectF& target, double aircraft_row);
// The shapes, texts and precipitation pictures, clipped to the target.
void paint_efis_scene(QPainter& p, const EfisScene& scene, const QRectF& target);
// The read-outs of the drawing at the layout's places.
void paint_efis_readouts(QPainter& p, const EfisScene& scene, const QRectF& target, const EfisLayout& layout = {});

}  // namespace sv
