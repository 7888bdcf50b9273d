#pragma once
// The station transition: when the closest station changes, the simulator's
// weather moves from the last station's values to the new station's in equal
// steps, one push every TransSecs seconds for TransPeriods periods. A second
// cloud layer that only one of the two stations has grows out of, or merges
// into, a thin layer beside an existing one. With FSClouds in use the cloud
// texture is switched to suit the new station and both layers are sent again,
// with 4000 ms between sends. Without a last station the new weather is simply
// pushed. Every wait is a timer step; the window never blocks.
#include "shared/timed_steps.h"
#include "weather/weather_state.h"

#include <QString>
#include <functional>

namespace sv {

struct Context;

class WxTransition {
 public:
  enum class Start { Started, Busy, NoWeather };

  explicit WxTransition(Context& ctx);

  // Starts the move to `new_id` from `last_id` (empty: a first push). Busy
  // while a transition runs; NoWeather when the new station has no Weather
  // row, and then nothing is sent. A last station without a row is a first push.
  Start start(const QString& new_id, const QString& last_id);
  bool running() const { return steps_.running(); }
  // The station being moved to.
  const QString& target() const { return target_; }
  int16_t Cloud2Clear() const { return cloud2_clear_; }

  // Told once the sequence has ended (after the report refresh).
  std::function<void()> on_finished;
  // Told after each push with what was sent: period 0 for a first push, else 1 to periods.
  std::function<void(int period, int periods, const WeatherState& sent)> on_push;

 private:
  void plan_first_push();
  void plan_periods(WeatherState last);
  void plan_after_periods(int cloud_case);
  void plan_fsclouds(bool first_push);
  void send_cloud(int layer, double coverage);
  void choose_texture_class();
  void add_push(std::function<void()> push, int pause_after_ms = 0);
  WeatherState running_state() const;
  void texture(double base, double coverage);

  Context& ctx_;
  TimedSteps steps_;
  QString target_;
  WeatherState new_;  // the new station's values, its second layer changed when that layer vanishes
  SteppedValues running_{}, step_{};
  int periods_ = 0;
  int16_t cloud2_clear_ = 0;  // a vanishing second layer still to be cleared by the FSClouds step
};

// After a weather change: the GPS window scrolls the new report (unless the
// voice ATC holds its lines) and the closest station's report is rebuilt.
void wx_after_update(Context& ctx);

}  // namespace sv
