/*
 * Paints the last map scene over the whole widget and reports presses converted to map units
 * through UnitMap over the current rect, so the units hold at any widget size.
 */
#include "maps/ui/map_view.h"

#include "efis/efis_painter.h"
#include "maps/map_painter.h"
#include "maps/map_scene.h"

#include <QMouseEvent>
#include <QPainter>

namespace sv {

MapView::MapView(const MapScene& scene, QWidget* parent) : QWidget(parent), scene_(scene) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint_map_scene(p, scene_, rect());
}

void MapView::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->button() == Qt::RightButton, UnitMap{rect()}.units(event->position()));
}

void MapView::mouseDoubleClickEvent(QMouseEvent*) { emit double_clicked(); }

}  // namespace sv
