#include "mainwin/weather_timers.h"

#include "shared/context.h"
#include "shared/find_closest.h"
#include "shared/num.h"
#include "shared/random.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

namespace sv {

WeatherTimers::WeatherTimers(Context& ctx)
    : ctx_(ctx),
      closest_(ctx.clock.make_timer_for([this] { closest_tick(); })),
      random_(ctx.clock.make_timer_for([this] { random_tick(); })),
      transition_(ctx),
      // An import (or a plan's weather) that empties LastStation while a
      // transition runs has stored newer weather than the transition sends: the
      // station is then not recorded, so the next check sends it again.
      renewed_watch_(ctx.zaz, [this](Zaz::Field field) {
        if (field == Zaz::LastStation && transition_.running()) weather_renewed_ = true;
      }) {
  transition_.on_finished = [this] {
    if (!weather_renewed_) ctx_.zaz.set_text(Zaz::LastStation, transition_.target());
    weather_renewed_ = false;
    switch_if_due();
  };
}

void WeatherTimers::closest_tick() {
  Zaz& zaz = ctx_.zaz;
  if (zaz.text(Zaz::Text1).isEmpty()) return;
  const auto lat = num::parse(zaz.text(Zaz::Text1));
  const auto lon = num::parse(zaz.text(Zaz::Text2));
  if (!lat || !lon || is_not_connected(*lat, *lon)) return;
  zaz.set_text(Zaz::Text3, find_closest(ctx_, *lat, *lon));
  switch_if_due();
}

void WeatherTimers::switch_if_due() {
  Zaz& zaz = ctx_.zaz;
  const QString station = zaz.text(Zaz::Text3).left(4);
  const QString last = zaz.text(Zaz::LastStation).left(4);
  if (station.isEmpty() || station == last) return;
  if (transition_.running()) return;  // its end looks again
  zaz.set_text(Zaz::Status, QStringLiteral("Switching stations"));
  if (transition_.start(station, last) == WxTransition::Start::NoWeather) {
    // A station without weather (or a three-letter one, whose text ends in "-")
    // keeps the current weather; it counts as sent so it is not retried every minute.
    zaz.set_text(Zaz::Status, QStringLiteral("No weather for %1; the current weather is kept.").arg(station));
    zaz.set_text(Zaz::LastStation, station);
  }
}

void WeatherTimers::random_tick() {
  Zaz& zaz = ctx_.zaz;
  if (zaz.text(Zaz::Text3).isEmpty()) return;
  if (zaz.enabled) zaz.set_text(Zaz::Status, QStringLiteral("Processing Weather"));
  QString station = zaz.text(Zaz::Text3).left(4);
  const std::optional<Variation> v = vary_weather(ctx_, station);
  if (v && on_variation) on_variation(*v);
  random_->set_interval((num::int_floor(ctx_.random.next() * 50.0) + 10) * 1000);
}

}  // namespace sv
