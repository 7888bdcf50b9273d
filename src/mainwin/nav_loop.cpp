/*
 * Wraps a clock timer so each timeout runs one navigation tick and passes its report to on_tick.
 * running_ keeps a tick from starting while another one is still running.
 */
#include "mainwin/nav_loop.h"

#include "mainwin/nav_tick.h"
#include "shared/context.h"

namespace sv {

NavLoop::NavLoop(Context& ctx)
    : ctx_(ctx), timer_(ctx.clock.make_timer_for([this] {
        if (running_) return;
        const TickReport report = tick();
        if (on_tick) on_tick(report);
      })) {}

void NavLoop::set_interval(int ms) { timer_->start(ms); }

TickReport NavLoop::tick() {
  if (running_) return {};
  running_ = true;
  TickReport report = nav_tick(ctx_);
  running_ = false;
  return report;
}

}  // namespace sv
