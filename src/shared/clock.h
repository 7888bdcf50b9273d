#pragma once
// Time and timers, injectable. A Timer behaves as the original's window timers:
// it fires every interval while it is enabled and its interval is above 0;
// setting the interval or enabling it starts a fresh countdown. The real clock
// runs on QTimer; the manual clock (simulated time) fires timers when advanced.
#include <QDateTime>
#include <functional>
#include <memory>

namespace sv {

class Timer {
 public:
  virtual ~Timer() = default;
  virtual void set_interval(int ms) = 0;  // 0 stops it
  virtual int interval() const = 0;
  virtual void set_enabled(bool on) = 0;
  virtual bool enabled() const = 0;
  // Arms the timer: interval and enabled together.
  void start(int ms) {
    set_interval(ms);
    set_enabled(true);
  }
  void stop() { set_enabled(false); }
  bool running() const { return enabled() && interval() > 0; }

  std::function<void()> on_timeout;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual qint64 now_ms() const = 0;      // monotonic milliseconds
  virtual QDateTime now() const = 0;      // local date and time
  virtual std::unique_ptr<Timer> make_timer() = 0;
};

}  // namespace sv
