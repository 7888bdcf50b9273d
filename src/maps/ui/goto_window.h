#pragma once
// The go-to window ("Go to", Goto1): the name box, Find, Next, Go To and Add
// to Plan, bound to GotoPoint. It stands over the map planner and goes with it.
#include "maps/goto_point.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace sv {

struct Context;
class MapPlanner;

class GotoWindow : public QWidget {
  Q_OBJECT
 public:
  GotoWindow(Context& ctx, MapPlanner& planner, QWidget* planner_window);

  GotoPoint& point() { return point_; }
  QLineEdit* box() const { return box_; }

 private:
  void show_state();

  GotoPoint point_;
  QLineEdit* box_ = nullptr;
  QPushButton *find_ = nullptr, *next_ = nullptr;
};

}  // namespace sv
