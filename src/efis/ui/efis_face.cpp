/*
 * Paints the variant's fixed face picture scaled smoothly over the whole widget, with no
 * background fill and mouse events passing through.
 */
#include "efis/ui/efis_face.h"

#include "efis/efis_art.h"

#include <QPainter>

namespace sv {

EfisFace::EfisFace(EfisVariant variant, QWidget* parent) : QWidget(parent), variant_(variant) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void EfisFace::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), face_picture(variant_));
}

}  // namespace sv
