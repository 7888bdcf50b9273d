#include "platform/manual_clock.h"

#include <algorithm>

namespace sv {

class ManualClock::ManualTimer final : public Timer {
 public:
  ManualTimer(ManualClock* clock, int id) : clock_(clock), id_(id) {}
  ~ManualTimer() override {
    if (clock_) clock_->timers_.erase(id_);
  }
  void restart() override {
    if (clock_) due_ = clock_->now_ + interval();
  }

  ManualClock* clock_;
  int id_;
  qint64 due_ = 0;
};

ManualClock::ManualClock(QDateTime start) : start_(std::move(start)) {}

ManualClock::~ManualClock() {
  for (auto& [id, timer] : timers_) timer->clock_ = nullptr;
}

std::unique_ptr<Timer> ManualClock::make_timer() {
  const int id = next_id_++;
  auto timer = std::make_unique<ManualTimer>(this, id);
  timers_[id] = timer.get();
  return timer;
}

qint64 ManualClock::next_due() const {
  qint64 best = -1;
  for (const auto& [id, timer] : timers_)
    if (timer->running() && (best < 0 || timer->due_ < best)) best = timer->due_;
  return best;
}

void ManualClock::advance(qint64 ms) {
  const qint64 target = now_ + ms;
  for (;;) {
    // The earliest due timer; ties go to the one made first.
    ManualTimer* due = nullptr;
    for (const auto& [id, timer] : timers_)
      if (timer->running() && timer->due_ <= target && !firing_.contains(id) && (!due || timer->due_ < due->due_))
        due = timer;
    if (!due) break;
    now_ = std::max(now_, due->due_);
    due->due_ = now_ + due->interval();
    if (due->on_timeout) {
      // The handler may delete or re-arm this timer; run a copy.
      const int id = due->id_;
      auto handler = due->on_timeout;
      firing_.insert(id);
      handler();
      firing_.erase(id);
    }
  }
  now_ = std::max(now_, target);  // a handler may have moved time past it
}

}  // namespace sv
