/*
 * Drives a station-to-station weather transition as a queue of TimedSteps. start loads both rows,
 * turns them into states, and plans either one push or a series of period pushes. Each push step
 * waits while push_must_wait holds, up to kPushWaitMs. The period pushes share running_ and step_:
 * running_ starts at the last station's stepped values and gains step_ at each push, reaching the
 * new values after periods_ pushes. Later steps are added from inside earlier ones, so the
 * FSClouds resends and the report refresh depend on weather_sending and FsCloudsOn at the moment
 * they are planned.
 */
#include "weather/wx_transition.h"

#include "platform/database.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"
#include "weather/cloud_texture.h"
#include "weather/upd_weather.h"
#include "weather/weather_table.h"

#include <QDir>
#include <algorithm>
#include <climits>

namespace sv {

namespace {

// The pause after each FSClouds cloud send.
constexpr int kCloudPauseMs = 4000;

enum CloudCase { kBothOrNeither = 1, kBoth = 2, kComesIn = 3, kVanishes = 4 };

// Classifies the two stations' second layers by cl2Base. kBothOrNeither covers every other
// combination, including neither station having a second layer.
int cloud_case(const WeatherState& last, const WeatherState& next) {
  if (last.cl2Base > 0 && next.cl2Base > 0) return kBoth;
  if (last.cl2Base == 0 && next.cl2Base > 0) return kComesIn;
  if (next.cl2Base == 0 && last.cl2Base > 0) return kVanishes;
  return kBothOrNeither;
}

// Cloud 2 of one side as a layer of the given kind just above `base`, where
// the other side has a second layer and this one none.
void stand_in_cloud2(WeatherState& w, int32_t base, int32_t coverage, double turb, int32_t icing) {
  w.cl2Base = base + 10;
  w.cl2Top = base + 100;
  w.Cl2Coverage = coverage;
  w.Cl2Turb = turb;
  w.Cl2Icing = icing;
  w.Cl2Dev = 0;
}

}  // namespace

WxTransition::WxTransition(Context& ctx) : ctx_(ctx), steps_(ctx.clock) {
  // on_finished is told when the step queue reports it has ended.
  steps_.on_done = [this] {
    if (on_finished) on_finished();
  };
}

WxTransition::Start WxTransition::start(const QString& new_id, const QString& last_id) {
  if (running()) return Start::Busy;
  std::optional<WeatherRow> next, last;
  {
    // The database is opened only for the two look-ups and goes out of scope before any step runs.
    Database db(ctx_.folder);
    WeatherTable table(db);
    // If the database did not open, next stays empty and the result is NoWeather.
    if (db.ok()) next = table.find(new_id);
    // The last station is looked up only when the new one has a row. A missing last row leads to a
    // first push.
    if (next && !last_id.isEmpty()) last = table.find(last_id);
  }
  if (!next) return Start::NoWeather;

  target_ = new_id;
  new_ = weather_state(*next);
  if (last) {
    WeatherState from = weather_state(*last);
    // A non-zero VisOverride replaces the last station's visibility as the starting point.
    // plan_after_periods resets it to 0.
    if (ctx_.state.wx.VisOverride != 0) from.Visibility = ctx_.state.wx.VisOverride;
    plan_periods(from);
  } else {
    plan_first_push();
  }
  steps_.start();
  return Start::Started;
}

void WxTransition::add_push(std::function<void()> push, int pause_after_ms) {
  steps_.add({std::move(push), pause_after_ms, [this] { return push_must_wait(ctx_); }, kPushWaitMs});
}

void WxTransition::plan_first_push() {
  periods_ = 0;
  add_push([this] {
    upd_weather(ctx_, new_);
    if (on_push) on_push(0, 0, new_);
    // When weather is not being sent, the queued steps are dropped after this push and no FSClouds
    // step or report refresh is added.
    if (!weather_sending(ctx_)) {
      steps_.clear();
      return;
    }
    if (ctx_.state.wx.FsCloudsOn == -1) plan_fsclouds(true);
    steps_.add([this] { wx_after_update(ctx_); });
  });
}

void WxTransition::plan_periods(WeatherState last) {
  WeatherState& next = new_;
  const int which = cloud_case(last, next);
  if (which == kComesIn) {
    stand_in_cloud2(last, next.cl2Base, next.Cl2Coverage, next.Cl2Turb, next.Cl2Icing);
  } else if (which == kVanishes) {
    cloud2_clear_ = 1;
    stand_in_cloud2(next, next.cl1Base, next.Cl1Coverage, next.Cl1Turb, next.Cl1Icing);
  }

  // A period count below 1 would divide by zero: one period then.
  periods_ = std::max<int>(1, ctx_.state.parms.TransPeriods);
  // TransSecs is widened to 64 bits before the multiply and then clamped. 5 gives 5000 ms, a
  // negative value gives 0, and a huge value gives INT_MAX.
  const int pause = int(std::clamp<qint64>(qint64(ctx_.state.parms.TransSecs) * 1000, 0, INT_MAX));
  running_ = stepped_values(last);
  const SteppedValues to = stepped_values(next);
  // For example, cl1Base from 2000 to 3000 over 4 periods steps 250 per push.
  for (int i = 0; i < kSteppedCount; ++i) step_[i] = (to[i] - running_[i]) / periods_;

  for (int n = 1; n <= periods_; ++n) {
    add_push(
        [this, n] {
          // After push n, running_ is the start plus n steps. Whole members are rounded only when
          // they are put into the sent state.
          for (int i = 0; i < kSteppedCount; ++i) running_[i] += step_[i];
          WeatherState sent = running_state();
          upd_weather(ctx_, sent);
          if (on_push) on_push(n, periods_, sent);
        },
        pause);
    // The status names the period just pushed.
    steps_.add([this, n] { ctx_.zaz.set_text(Zaz::Status, QStringLiteral("Transition %1").arg(n)); });
  }
  // The cloud case is fixed at planning time, so the closing steps match the layers of this
  // transition.
  steps_.add([this, which] { plan_after_periods(which); });
}

WeatherState WxTransition::running_state() const {
  WeatherState s = new_;  // pressure, icing, gusts and thunder are the new station's from the first period on
  put_stepped_values(s, running_);
  return s;
}

void WxTransition::plan_after_periods(int which) {
  if (which == kVanishes) {
    add_push([this] {
      WeatherState sent = running_state();
      // The final push for a vanishing layer sends layer 2 all zero.
      sent.cl2Base = sent.cl2Top = sent.Cl2Coverage = sent.Cl2Dev = sent.Cl2Icing = 0;
      sent.Cl2Turb = 0.0;
      upd_weather(ctx_, sent);
      if (on_push) on_push(periods_, periods_, sent);
    });
  }
  steps_.add([this] {
    ctx_.state.wx.VisOverride = 0;
    // The FSClouds steps are added here before the report refresh below, so they run first.
    if (weather_sending(ctx_) && ctx_.state.wx.FsCloudsOn == -1) plan_fsclouds(false);
    steps_.add([this] { wx_after_update(ctx_); });
  });
}

void WxTransition::texture(double base, double coverage) {
  // A relative Text7 value is taken inside the program folder; an absolute one is used as it
  // stands.
  const QString folder = QDir(ctx_.folder.dir()).absoluteFilePath(ctx_.zaz.text(Zaz::Text7));
  const QString error = set_cloud_texture(folder, base, coverage);
  // A failed copy only shows in the status; the cloud sends still go ahead.
  if (!error.isEmpty())
    ctx_.zaz.set_text(Zaz::Status, QStringLiteral("FSClouds texture not copied: %1").arg(error));
}

void WxTransition::send_cloud(int layer, double coverage) {
  const WeatherState& s = new_;
  // Each send uses the new station's layer values and overrides only the coverage.
  if (layer == 1) ctx_.sim.upd_cloud1(s.cl1Base, s.cl1Top, coverage, s.Cl1Dev, 0, s.Cl1Icing, s.Cl1Turb);
  else ctx_.sim.upd_cloud2(s.cl2Base, s.cl2Top, coverage, s.Cl2Dev, 0, s.Cl2Icing, s.Cl2Turb);
}

// Each cloud layer of the new station goes out at coverage 6 and then 7, so
// FSClouds takes up the texture just copied; the layer that vanishes is cleared.
void WxTransition::plan_fsclouds(bool first_push) {
  // Coverage 0 also counts as a second layer here.
  const bool layer2 = new_.Cl2Coverage >= 0;
  // On a first push, the layer-2 texture is copied even when layer 2 is not sent, and the pause
  // follows only when it is sent.
  if (first_push) {
    steps_.add(
        [this, layer2] {
          texture(new_.cl2Base, new_.Cl2Coverage);
          if (layer2) send_cloud(2, 6.0);
        },
        layer2 ? kCloudPauseMs : 0);
    if (layer2) steps_.add([this] { send_cloud(2, 7.0); }, kCloudPauseMs);
  } else if (cloud2_clear_ == 1 || layer2) {
    const bool clear = cloud2_clear_ == 1;
    steps_.add(
        [this, layer2, clear] {
          if (layer2) texture(new_.cl2Base, new_.Cl2Coverage);
          // Clearing sends layer 2 as all zeros instead of resending it at coverage 6 and 7.
          if (clear) ctx_.sim.upd_cloud2(0, 0, 0.0, 0, 0, 0, 0.0);
          else send_cloud(2, 6.0);
        },
        kCloudPauseMs);
    if (!clear) steps_.add([this] { send_cloud(2, 7.0); }, kCloudPauseMs);
    // The flag is reset as a queued step, so it holds until the layer-2 steps above have run.
    steps_.add([this] { cloud2_clear_ = 0; });
  }

  // Layer 1 is always resent, at coverage 6 and then 7, with the texture copied first.
  steps_.add(
      [this] {
        texture(new_.cl1Base, new_.Cl1Coverage);
        send_cloud(1, 6.0);
      },
      kCloudPauseMs);
  steps_.add([this] {
    send_cloud(1, 7.0);
    // The texture class is chosen after the last layer-1 send.
    choose_texture_class();
  });
}

// The texture temperature class follows the new station's surface temperature;
// between 30 and 35 degrees it stays as it was.
void WxTransition::choose_texture_class() {
  int16_t& state = ctx_.state.CloudTexState;
  const int32_t t0 = new_.t0Deg;
  // Below 30 degrees a state of 2 or 3 becomes 1. At 35 or more a state of 3 or 1 becomes 2. For
  // example, state 3 at 25 degrees becomes 1, and the second test then cannot match.
  if (state > 1 && t0 < 30) {
    switch_cloud_texture_set(2);
    state = 1;
  }
  if ((state == 3 || state == 1) && t0 >= 35) {
    switch_cloud_texture_set(1);
    state = 2;
  }
}

void wx_after_update(Context& ctx) {
  const WindowFlags& w = ctx.state.windows;
  // The GPS scroll needs both AtcActive other than -1 and GpsOpen equal to 1. Command30 runs in
  // every case.
  if (w.AtcActive != -1 && w.GpsOpen == 1) ctx.hooks.scroll_gps_weather();
  ctx.hooks.Command30();
}

}  // namespace sv
