#include "mainwin/ui/picture_button.h"

#include "platform/ui/button_art.h"

#include <QMouseEvent>
#include <QPainter>

namespace sv {

PictureButton::PictureButton(const QString& name, const QString& label, const QRect& geometry, QWidget* parent)
    : QWidget(parent), label_(label), picture_(button_picture(label, geometry.size())) {
  setObjectName(name);
  setGeometry(geometry);
  setAccessibleName(label);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!isEnabled()) p.setOpacity(0.45);
  if (!pressed_) {
    p.drawPixmap(0, 0, picture_);
    return;
  }
  // The pressed look: a sunken single border, the picture moved in by it.
  p.drawPixmap(2, 2, picture_, 0, 0, width() - 4, height() - 4);
  p.setPen(QColor(60, 64, 80));
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(QColor(120, 128, 150));
  p.drawLine(1, 1, width() - 2, 1);
  p.drawLine(1, 1, 1, height() - 2);
  p.setPen(QColor(255, 255, 255));
  p.drawLine(1, height() - 1, width() - 1, height() - 1);
  p.drawLine(width() - 1, 1, width() - 1, height() - 1);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (pressed_) return;
  pressed_ = true;
  update();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!pressed_) return;
  pressed_ = false;
  // Repaint at once: the action may run long or open a modal window.
  repaint();
  emit released(event->button());
}

}  // namespace sv
