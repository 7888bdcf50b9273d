#pragma once
// "Pilot Evaluation": the Flight Review Board at work. Its five checks light
// up one by one on a one-second timer, then the board's verdict appears and
// Exit is enabled. Runs a ReviewBoard.
#include "gpsatc/review_board.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace sv {

class ReviewWindow : public QDialog {
  Q_OBJECT
 public:
  ReviewWindow(Context& ctx, const CareerRecord& record, QWidget* parent = nullptr);

  const ReviewBoard& board() const { return board_; }
  QLabel* step_box(int step) const { return boxes_[step]; }
  QLabel* step_text(int step) const { return texts_[step]; }
  QLabel* message() const { return message_; }     // Label11
  QPushButton* exit_button() const { return exit_; }  // Command1

 private:
  void light_step(int step);
  void show_verdict();

  ReviewBoard board_;
  std::array<QLabel*, std::size(kReviewSteps)> boxes_{};
  std::array<QLabel*, std::size(kReviewSteps)> texts_{};
  QLabel* message_ = nullptr;
  QPushButton* exit_ = nullptr;
};

}  // namespace sv
