#pragma once
// The random variation between station changes: the direction, speed and
// turbulence of upper wind layers 2 and 3 drift by a few units, go to the
// simulator (layer 3 first) and are stored back into the station's Weather
// row, so the drift accumulates from call to call; for a station that reports
// a varying visibility a reduced visibility is alternately set and cleared,
// for the next station transition to start from.
#include <QString>
#include <cstdint>
#include <optional>

namespace sv {

struct Context;

struct Variation {
  QString id;  // the station as searched
  int32_t w2Dir = 0, w2Spd = 0, w3Dir = 0, w3Spd = 0;
  double w2Turb = 0, w3Turb = 0;
  bool winds_sent = false;  // winds go to the simulator (the Wind setting)
  double VisOverride = 0;   // after the call
};

// `id` ending in "-" (a three-letter station from the closest-station text)
// is cut to three characters, the caller's text with it. Nothing when weather
// is not being sent or the station has no Weather row: nothing changes then.
std::optional<Variation> vary_weather(Context& ctx, QString& id);

}  // namespace sv
