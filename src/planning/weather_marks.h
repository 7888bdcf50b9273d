#pragma once
// The weather marks a reporting station carries in the waypoint store: a
// cloud-cover colour, a precipitation colour and a precipitation picture.
#include "shared/waypoint_store.h"

#include <optional>

namespace sv {

class Random;

// The Weather row's values the marks come from.
struct StationWeather {
  int cl1_coverage = 0;  // eighths
  int cl2_coverage = 0;
  bool visib_vary = false;
  bool thunder = false;
  int precip = 0;        // 0 to 10
};

// Colour value with red in the low byte.
constexpr int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Cover colour for the index (larger coverage, 9 varying visibility, 10 thunder).
std::optional<int32_t> cover_colour(const StationWeather& w);
// Precipitation colour for the code: 0 none (codes 0 and 10); nothing outside 0 to 10.
std::optional<int32_t> precip_colour(int precip);

// All three marks; the picture draws one random number when there is precipitation.
// Nothing when a value is outside its table.
std::optional<WaypMarks> weather_marks(const StationWeather& w, Random& random);

}  // namespace sv
