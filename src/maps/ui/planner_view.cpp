/*
 * Paints a planner scene it references but does not own, stretched over its own rect. Each press
 * is scaled into planner units, x over the width and y over the height, so a press at mid-width
 * gives kPlannerUnits/2.
 */
#include "maps/ui/planner_view.h"

#include "maps/planner_painter.h"
#include "maps/planner_state.h"

#include <QMouseEvent>
#include <QPainter>

namespace sv {

PlannerView::PlannerView(const PlannerScene& scene, QWidget* parent) : QWidget(parent), scene_(scene) {
  // The attribute tells Qt that painting covers every pixel, so no background is erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlannerView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint_planner_scene(p, scene_, rect());
}

void PlannerView::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit pressed(event->button() == Qt::RightButton,
               QPointF(at.x() * kPlannerUnits / width(), at.y() * kPlannerUnits / height()));
}

}  // namespace sv
