#pragma once
// The real clock: wall time and QTimer-backed timers on the window thread.
#include "shared/clock.h"

#include <QElapsedTimer>

namespace sv {

class QtClock final : public Clock {
 public:
  QtClock() { elapsed_.start(); }
  qint64 now_ms() const override { return elapsed_.elapsed(); }
  QDateTime now() const override { return QDateTime::currentDateTime(); }
  std::unique_ptr<Timer> make_timer() override;

 private:
  QElapsedTimer elapsed_;
};

}  // namespace sv
