#pragma once
// "Pilot Data": the career record, and at the end of a career flight the
// flight's ratings beside the new averages. Flight and Career switch between
// the two; once the segments are used up, Review opens the Flight Review
// Board (the pointer beside it blinks). Shows a PilotView; the load that
// makes one is open_pilot.
#include "gpsatc/pilot_view.h"

#include <QDialog>
#include <QPixmap>
#include <memory>

class QLabel;
class QPushButton;

namespace sv {

struct Context;
class Timer;

class PilotWindow : public QDialog {
  Q_OBJECT
 public:
  PilotWindow(Context& ctx, const PilotView& view, QWidget* parent = nullptr);
  ~PilotWindow() override;

  const PilotView& view() const { return view_; }
  QLabel* label(const QString& name) const;
  QPushButton* button(const QString& name) const;
  QLabel* pointer() const { return pointer_; }  // Image1
  // True once the review ran: the caller opens the window again in career mode.
  bool reviewed() const { return reviewed_; }

  void Command2_Click();  // "Review"

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void build();
  void mirror();

  Context& ctx_;
  PilotView view_;
  QPixmap backdrop_;
  std::array<QLabel*, kRatingRows> flight_labels_{};
  std::array<QLabel*, kRatingRows> career_labels_{};
  QLabel* pointer_ = nullptr;
  std::unique_ptr<Timer> blink_;  // Timer1
  bool reviewed_ = false;
};

}  // namespace sv
