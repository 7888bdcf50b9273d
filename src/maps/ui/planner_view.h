#pragma once
// The map planner's drawing surface: the last planner scene stretched over
// the whole client area. Mouse presses come out in planner units.
#include <QWidget>

namespace sv {

struct PlannerScene;

class PlannerView : public QWidget {
  Q_OBJECT
 public:
  PlannerView(const PlannerScene& scene, QWidget* parent);

 signals:
  void pressed(bool right_button, QPointF units);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const PlannerScene& scene_;
};

}  // namespace sv
