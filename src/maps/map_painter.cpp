#include "maps/map_painter.h"

#include "efis/efis_painter.h"
#include "maps/map_art.h"
#include "maps/map_scene.h"

#include <QPainter>

namespace sv {

namespace {
constexpr double kPlaneCorner = 46;  // the picture's top-left corner, map units
}  // namespace

void paint_map_scene(QPainter& p, const MapScene& scene, const QRectF& target) {
  p.fillRect(target, Qt::black);
  paint_efis_scene(p, scene.shapes, target);
  const UnitMap m{target};
  // The picture keeps its own size in pixels, as a picture control does.
  p.drawImage(m.at(kPlaneCorner, kPlaneCorner), plane_picture_art(scene.plane));
}

}  // namespace sv
