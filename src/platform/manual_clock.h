#pragma once
// Simulated time: nothing moves until advance() is called, which fires every
// timer that falls due on the way, in time order. Used by tests and by the
// headless driver to run the program's timers faster than real time. As with
// the window system's timers, a timer does not fire again while its own
// handler runs (a modal box inside it, where time goes on); it fires once
// that handler has returned.
#include "shared/clock.h"

#include <map>
#include <set>

namespace sv {

class ManualClock final : public Clock {
 public:
  explicit ManualClock(QDateTime start = QDateTime(QDate(1998, 6, 1), QTime(12, 0)));
  ~ManualClock() override;

  qint64 now_ms() const override { return now_; }
  QDateTime now() const override { return start_.addMSecs(now_); }
  std::unique_ptr<Timer> make_timer() override;

  // Moves time forward by ms, firing due timers on the way.
  void advance(qint64 ms);
  // When the next running timer falls due; -1 when none runs.
  qint64 next_due() const;

 private:
  class ManualTimer;
  friend class ManualTimer;
  QDateTime start_;
  qint64 now_ = 0;
  std::map<int, ManualTimer*> timers_;
  std::set<int> firing_;  // timers whose handler runs
  int next_id_ = 1;
};

}  // namespace sv
