#pragma once
// The display of an EFIS window: the last scene on black, the read-outs the
// drawing writes, and (when the window has no face picture) the window's
// own simple face of two bezel lines, two range rings and the aircraft.
// Mouse presses come out in display units.
#include "efis/efis_painter.h"

#include <QWidget>

namespace sv {

struct EfisScene;

class EfisView : public QWidget {
  Q_OBJECT
 public:
  EfisView(const EfisScene& scene, double aircraft_row, QWidget* parent);
  void set_own_face(bool on);
  void set_layout(const EfisLayout& layout) { layout_ = layout; }

 signals:
  void pressed(bool right_button, QPointF units);
  void released();
  void double_clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const EfisScene& scene_;
  double row_;
  bool own_face_ = false;
  EfisLayout layout_;
};

}  // namespace sv
