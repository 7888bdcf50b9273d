#include "platform/qt_clock.h"

#include <QTimer>

namespace sv {

namespace {
class QtTimer final : public Timer {
 public:
  QtTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (on_timeout) on_timeout();
    });
  }
  void set_interval(int ms) override {
    interval_ = ms;
    apply();
  }
  int interval() const override { return interval_; }
  void set_enabled(bool on) override {
    enabled_ = on;
    apply();
  }
  bool enabled() const override { return enabled_; }

 private:
  void apply() {
    if (enabled_ && interval_ > 0)
      timer_.start(interval_);
    else
      timer_.stop();
  }
  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = true;  // like a window timer at design time: enabled, no interval
};
}  // namespace

std::unique_ptr<Timer> QtClock::make_timer() { return std::make_unique<QtTimer>(); }

}  // namespace sv
