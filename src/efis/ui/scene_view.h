#pragma once
// A window's drawing surface (the EFIS displays, the moving map, the map
// planner): the window's last scene painted over the whole widget by the
// window's own painter; mouse presses come out in the window's units, by
// default the display units (0 to 100 across and down). A double click
// reports its second press as double_clicked, not as pressed.
#include <QImage>
#include <QWidget>
#include <functional>

namespace sv {

class SceneView : public QWidget {
  Q_OBJECT
 public:
  using Paint = std::function<void(QPainter& p, const QRectF& target)>;
  // A pixel of the view in the window's units.
  using Units = std::function<QPointF(const QPointF& pixel, const QSizeF& size)>;

  SceneView(Paint paint, QWidget* parent, Units units = {});

 signals:
  void pressed(bool right_button, QPointF units);
  void released();
  void double_clicked(bool right_button, QPointF units);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Paint paint_;
  Units units_;
  QImage picture_;  // the scene is painted here, then shown
};

}  // namespace sv
