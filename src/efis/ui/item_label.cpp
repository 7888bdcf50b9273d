/*
 * A QLabel that reports a press and a release with a right-button flag, and a click when the
 * release lands inside it.
 */
#include "efis/ui/item_label.h"

#include <QMouseEvent>

namespace sv {

ItemLabel::ItemLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
}

void ItemLabel::set_colour(QRgb colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, QColor(colour));
  setPalette(pal);
}

void ItemLabel::mousePressEvent(QMouseEvent* event) { emit pressed(event->button() == Qt::RightButton); }

void ItemLabel::mouseReleaseEvent(QMouseEvent* event) {
  emit released(event->button() == Qt::RightButton);
  // A release after dragging off the label emits released but not clicked.
  if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace sv
