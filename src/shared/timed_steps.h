#pragma once
// A sequence of steps on a timer, in place of work that would otherwise sleep
// on the window thread: each step runs, then the sequence pauses for the
// step's pause before the next one (without a pause the next step runs in the
// same event). A step with a hold condition waits, looking again every
// poll interval, until the condition clears or its longest wait has passed.
// Steps may add further steps while they run; those go to the end.
#include <QList>
#include <functional>
#include <memory>

namespace sv {

class Clock;
class Timer;

class TimedSteps {
 public:
  struct Step {
    std::function<void()> run;
    int pause_after_ms = 0;
    std::function<bool()> hold;  // true: not yet
    int max_hold_ms = 0;
  };
  static constexpr int kPollMs = 100;

  explicit TimedSteps(Clock& clock);
  ~TimedSteps();

  void add(Step step);
  void add(std::function<void()> run, int pause_after_ms = 0) { add(Step{std::move(run), pause_after_ms, {}, 0}); }
  // Runs the steps up to the first pause; a sequence that is running goes on by itself.
  void start();
  // Drops the steps not yet run; the one running finishes.
  void clear();
  bool running() const { return running_; }

  // Told once the last step has run (or the sequence was cleared).
  std::function<void()> on_done;

 private:
  void resume();

  std::unique_ptr<Timer> timer_;
  QList<Step> steps_;
  bool running_ = false;
  bool in_step_ = false;
  int held_ms_ = 0;
};

}  // namespace sv
