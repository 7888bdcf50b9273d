/*
 * Paints the display through the callback given to SceneView, layer by layer: black, then the
 * plain face when the window has no picture face, the scene, and the read-outs last.
 */
#include "efis/ui/efis_view.h"

#include "efis/efis_scene.h"

#include <QPainter>

namespace sv {

EfisView::EfisView(const EfisScene& scene, double aircraft_row, QWidget* parent)
    : SceneView([this](QPainter& p, const QRectF& target) { paint(p, target); }, parent),
      scene_(scene),
      row_(aircraft_row) {}

void EfisView::set_own_face(bool on) {
  own_face_ = on;
  update();
}

void EfisView::paint(QPainter& p, const QRectF& target) const {
  p.fillRect(target, Qt::black);
  if (own_face_) paint_efis_plain_face(p, target, row_);
  paint_efis_scene(p, scene_, target);
  paint_efis_readouts(p, scene_, target, layout_);
}

}  // namespace sv
