/*
 * Passes every mouse button but the right one to QPushButton unchanged. The right button only
 * draws the button down while held and emits rightClicked when released inside it, so clicked
 * never fires for it.
 */
#include "mainwin/ui/plain_button.h"

#include <QMouseEvent>

namespace sv {

PlainButton::PlainButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void PlainButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) return QPushButton::mousePressEvent(event);
  setDown(true);
  event->accept();
}

void PlainButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) return QPushButton::mouseReleaseEvent(event);
  setDown(false);
  event->accept();
  if (rect().contains(event->position().toPoint())) emit rightClicked();
}

}  // namespace sv
