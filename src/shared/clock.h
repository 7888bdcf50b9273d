#pragma once
// Time and timers, injectable. A Timer behaves as a window timer: it fires
// every interval while it is enabled and its interval is above 0;
// setting the interval or enabling it starts a fresh countdown. The real clock
// runs on QTimer; the manual clock (simulated time) fires timers when advanced.
#include <QDateTime>
#include <functional>
#include <memory>
#include <utility>

namespace sv {

class Timer {
 public:
  virtual ~Timer() = default;
  void set_interval(int ms) {  // 0 stops it
    interval_ = ms;
    restart();
  }
  int interval() const { return interval_; }
  void set_enabled(bool on) {
    enabled_ = on;
    restart();
  }
  bool enabled() const { return enabled_; }
  // Arms the timer: interval and enabled together.
  void start(int ms) {
    set_interval(ms);
    set_enabled(true);
  }
  void stop() { set_enabled(false); }
  bool running() const { return enabled_ && interval_ > 0; }

  std::function<void()> on_timeout;

 protected:
  // Starts a fresh countdown when the timer runs, or stops it.
  virtual void restart() = 0;

 private:
  int interval_ = 0;
  bool enabled_ = true;  // like a window timer at design time: enabled, no interval
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual qint64 now_ms() const = 0;      // monotonic milliseconds
  virtual QDateTime now() const = 0;      // local date and time
  virtual std::unique_ptr<Timer> make_timer() = 0;

  // A timer whose every timeout runs `step`.
  std::unique_ptr<Timer> make_timer_for(std::function<void()> step) {
    std::unique_ptr<Timer> timer = make_timer();
    timer->on_timeout = std::move(step);
    return timer;
  }
};

}  // namespace sv
