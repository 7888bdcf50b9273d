/*
 * Each Timer here is a precise QTimer: restart starts it at interval() while running() holds and
 * stops it otherwise.
 */
#include "platform/qt_clock.h"

#include <QTimer>

namespace sv {

namespace {
class QtTimer final : public Timer {
 public:
  QtTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    // A timeout calls on_timeout only when one is set.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (on_timeout) on_timeout();
    });
  }

 private:
  void restart() override {
    if (running())
      timer_.start(interval());
    else
      timer_.stop();
  }
  QTimer timer_;
};
}  // namespace

std::unique_ptr<Timer> QtClock::make_timer() { return std::make_unique<QtTimer>(); }

}  // namespace sv
