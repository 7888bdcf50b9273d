/*
 * Re-emits the label's mouse events as signals, with positions in the frame's 0 to 100 units.
 */
#include "efis/ui/event_label.h"

#include <QMouseEvent>

namespace sv {

EventLabel::EventLabel(QWidget* frame, QWidget* parent) : QLabel(parent), frame_(frame) {
  setTextFormat(Qt::PlainText);  // names and reports come from files: never markup
}

QPointF EventLabel::units(const QPointF& local) const {
  const QPointF at = mapTo(frame_, local.toPoint());
  // A frame 200 pixels wide puts a point 50 pixels in at 25; max(1, …) keeps a zero-size frame
  // from dividing by zero.
  const double w = std::max(1, frame_->width());
  const double h = std::max(1, frame_->height());
  return {at.x() * 100.0 / w, at.y() * 100.0 / h};
}

void EventLabel::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->button() == Qt::RightButton, units(event->position()));
}

void EventLabel::mouseMoveEvent(QMouseEvent* event) { emit moved(units(event->position())); }

void EventLabel::mouseReleaseEvent(QMouseEvent* event) {
  emit released(event->button() == Qt::RightButton);
  // released always goes out; clicked only when the button comes up inside the label.
  if (rect().contains(event->position().toPoint())) emit clicked();
}

void EventLabel::mouseDoubleClickEvent(QMouseEvent*) { emit double_clicked(); }

}  // namespace sv
