#pragma once
// The main window's weather timers. ZAZ.Closest (60000 ms from the first
// waypoint store load on, and once at once on the first good position after
// a load) finds the closest station, shows it in Text3 and, when it is not
// the station whose weather was sent last (LastStation), starts the weather
// transition to it. ZAZ.Random_Timer (60000 ms after an import, then a random
// 10 to 59 s) varies the current station's weather. A station change found
// while a transition runs waits for its end; the newest station then wins.
#include "shared/clock.h"
#include "shared/zaz.h"
#include "weather/vary_weather.h"
#include "weather/wx_transition.h"

#include <functional>
#include <memory>

namespace sv {

struct Context;

class WeatherTimers {
 public:
  explicit WeatherTimers(Context& ctx);

  Timer& Closest() { return *closest_; }
  Timer& Random_Timer() { return *random_; }
  WxTransition& transition() { return transition_; }

  // One tick of each timer, run now.
  void closest_tick();
  void random_tick();

  // Told after each variation that went through.
  std::function<void(const Variation&)> on_variation;

 private:
  void switch_if_due();

  Context& ctx_;
  std::unique_ptr<Timer> closest_;
  std::unique_ptr<Timer> random_;
  WxTransition transition_;
  bool weather_renewed_ = false;  // LastStation was emptied while the transition ran
  ZazWatch renewed_watch_;
};

}  // namespace sv
