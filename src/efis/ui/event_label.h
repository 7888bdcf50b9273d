#pragma once
// A label of an EFIS window inside the simulator that reports its mouse
// events with the pointer in the window's display units (0 to 100 across and
// down the whole window, wherever the label sits): the heading box, the
// one-line text and the read-outs.
#include <QLabel>
#include <QPointF>

namespace sv {

class EventLabel : public QLabel {
  Q_OBJECT
 public:
  // `frame` is the EFIS window whose units the events use.
  EventLabel(QWidget* frame, QWidget* parent);

 signals:
  void pressed(bool right_button, QPointF units);
  void moved(QPointF units);
  void released(bool right_button);
  void clicked();
  void double_clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPointF units(const QPointF& local) const;

  QWidget* frame_;
};

}  // namespace sv
