#pragma once
// Simulated time: nothing moves until advance() is called, which fires every
// timer that falls due on the way, in time order. Used by tests and by the
// headless driver to run the program's timers faster than real time.
#include "shared/clock.h"

#include <map>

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
  int next_id_ = 1;
};

}  // namespace sv
