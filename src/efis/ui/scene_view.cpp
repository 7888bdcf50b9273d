#include "efis/ui/scene_view.h"

#include "efis/efis_painter.h"

#include <QMouseEvent>
#include <QPainter>

namespace sv {

SceneView::SceneView(Paint paint, QWidget* parent, Units units)
    : QWidget(parent), paint_(std::move(paint)), units_(std::move(units)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (!units_) units_ = [](const QPointF& pixel, const QSizeF& size) {
    return UnitMap{QRectF(QPointF(0, 0), size)}.units(pixel);
  };
}

void SceneView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint_(p, rect());
}

void SceneView::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->button() == Qt::RightButton, units_(event->position(), size()));
}

void SceneView::mouseReleaseEvent(QMouseEvent*) { emit released(); }

void SceneView::mouseDoubleClickEvent(QMouseEvent* event) {
  emit double_clicked(event->button() == Qt::RightButton, units_(event->position(), size()));
}

}  // namespace sv
