#pragma once
// The navigation timer ZAZ.Timer1: idle until Send, direct-to or the
// waypoint store load arms it at 5000 ms, then it runs one navigation tick
// every five seconds for as long as the program runs.
#include "mainwin/tick_report.h"
#include "shared/clock.h"

#include <functional>
#include <memory>

namespace sv {

struct Context;

class NavLoop {
 public:
  explicit NavLoop(Context& ctx);

  // A new interval starts the timer or restarts its countdown.
  void set_interval(int ms);
  Timer& Timer1() { return *timer_; }

  // Runs one tick now. A tick that falls due while another still runs (its
  // closest-station check yields to the message loop) is skipped.
  TickReport tick();

  // Told after every tick the timer runs.
  std::function<void(const TickReport&)> on_tick;

 private:
  Context& ctx_;
  std::unique_ptr<Timer> timer_;
  bool running_ = false;
};

}  // namespace sv
