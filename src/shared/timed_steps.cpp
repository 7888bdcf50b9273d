/*
 * Runs queued steps one at a time, then calls on_done. A step may hold the queue while its hold()
 * stays true, polled on the one timer, or pause before the next step. in_step_ keeps a step's own
 * code from re-entering resume.
 */
#include "shared/timed_steps.h"

#include "shared/clock.h"

namespace sv {

TimedSteps::TimedSteps(Clock& clock) : timer_(clock.make_timer()) {
  timer_->stop();
  timer_->on_timeout = [this] {
    timer_->stop();
    resume();
  };
}

TimedSteps::~TimedSteps() = default;

void TimedSteps::add(Step step) { steps_.append(std::move(step)); }

void TimedSteps::start() {
  if (running_) return;
  running_ = true;
  held_ms_ = 0;
  resume();
}

void TimedSteps::clear() { steps_.clear(); }

void TimedSteps::resume() {
  if (in_step_) return;
  while (!steps_.isEmpty()) {
    Step& next = steps_.first();
    // held_ms_ grows by kPollMs per poll, so a hold still true at max_hold_ms is ignored and the
    // step runs.
    if (next.hold && held_ms_ < next.max_hold_ms && next.hold()) {
      held_ms_ += kPollMs;
      timer_->start(kPollMs);
      return;
    }
    held_ms_ = 0;
    Step step = steps_.takeFirst();
    in_step_ = true;
    if (step.run) step.run();
    in_step_ = false;
    if (step.pause_after_ms > 0 && !steps_.isEmpty()) {
      timer_->start(step.pause_after_ms);
      return;
    }
  }
  running_ = false;
  if (on_done) on_done();
}

}  // namespace sv
