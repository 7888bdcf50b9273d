#include "efis/ui/efis_view.h"

#include "efis/efis_scene.h"

#include <QMouseEvent>
#include <QPainter>

namespace sv {

EfisView::EfisView(const EfisScene& scene, double aircraft_row, QWidget* parent)
    : QWidget(parent), scene_(scene), row_(aircraft_row) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void EfisView::set_own_face(bool on) {
  own_face_ = on;
  update();
}

void EfisView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF target = rect();
  p.fillRect(target, Qt::black);
  if (own_face_) paint_efis_plain_face(p, target, row_);
  paint_efis_scene(p, scene_, target);
  paint_efis_readouts(p, scene_, target, layout_);
}

void EfisView::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->button() == Qt::RightButton, UnitMap{rect()}.units(event->position()));
}

void EfisView::mouseReleaseEvent(QMouseEvent*) { emit released(); }

void EfisView::mouseDoubleClickEvent(QMouseEvent*) { emit double_clicked(); }

}  // namespace sv
