#pragma once
// The moving map's drawing surface: the last scene on black, map units over
// the whole client area. Mouse presses come out in map units.
#include <QWidget>

namespace sv {

struct MapScene;

class MapView : public QWidget {
  Q_OBJECT
 public:
  MapView(const MapScene& scene, QWidget* parent);

 signals:
  void pressed(bool right_button, QPointF units);
  void double_clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const MapScene& scene_;
};

}  // namespace sv
