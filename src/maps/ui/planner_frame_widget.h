#pragma once
// The map planner's information frame: black, green captions in a small
// font, the pick's fields as borderless read-only boxes, the buttons
// PlannerFrame shows and the green strip along its top by which it is
// dragged. It shows what PlannerFrame holds and hands it the mouse.
#include <QFrame>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sv {

class PlannerFrame;

class PlannerFrameWidget : public QFrame {
  Q_OBJECT
 public:
  PlannerFrameWidget(PlannerFrame& frame, QWidget* parent);
  // Shows the fields and buttons as the frame holds them, where it stands.
  void refresh();

 signals:
  void add_clicked();
  void tune_clicked(int radio);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* field(const char* name, int left, int top, int width);
  QLabel* caption(const char* text, int left, int top, int width);
  QPushButton* button(const char* name, const char* text, int left, int top, int width);

  PlannerFrame& frame_;
  QLabel* strip_ = nullptr;  // Label5
  QLineEdit *name_, *type_, *heading_, *frequency_, *distance_;
  std::array<QPushButton*, 4> buttons_{};  // Add to plan, N1, N2, ADF
};

}  // namespace sv
