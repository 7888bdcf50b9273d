#pragma once
// The map planner's information frame: black, green captions in a small
// font, the pick's fields as borderless read-only boxes, the buttons
// PlannerFrame shows and the green strip along its top by which it is
// dragged. It shows what PlannerFrame holds and hands it the mouse.
#include "efis/ui/pick_frame.h"

class QLabel;

namespace sv {

class PlannerFrame;

class PlannerFrameWidget : public PickFrame {
  Q_OBJECT
 public:
  PlannerFrameWidget(PlannerFrame& frame, QWidget* parent);
  // Shows the fields and buttons as the frame holds them, where it stands.
  void refresh() override;

 signals:
  void add_clicked();
  void tune_clicked(int radio);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PlannerFrame& frame_;
  QLabel* strip_ = nullptr;  // Label5
};

}  // namespace sv
