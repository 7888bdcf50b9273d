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
  // A plain image of its own takes a scene's marks all at once, rather than
  // one by one as the window's surface would.
  const qreal ratio = devicePixelRatioF();
  if (picture_.size() != size() * ratio) {
    picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
  }
  QPainter scene_painter(&picture_);
  paint_(scene_painter, rect());
  scene_painter.end();
  QPainter(this).drawImage(0, 0, picture_);
}

void SceneView::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->button() == Qt::RightButton, units_(event->position(), size()));
}

void SceneView::mouseReleaseEvent(QMouseEvent*) { emit released(); }

void SceneView::mouseDoubleClickEvent(QMouseEvent* event) {
  emit double_clicked(event->button() == Qt::RightButton, units_(event->position(), size()));
}

}  // namespace sv
