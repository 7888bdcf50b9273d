#pragma once
// One station's weather as the simulator takes it: the 46 values of the
// weather push, in its order. Heights feet, speeds knots, directions degrees,
// coverages eighths, turbulence 0 to 255, pressure millibars, visibility miles.
#include "weather/weather_row.h"

#include <array>
#include <cstdint>

namespace sv {

struct WeatherState {
  int32_t t0Alt = 0, t0Deg = 0, t1alt = 0, t1Deg = 0, t2Alt = 0, t2Deg = 0, t3alt = 0, t3Deg = 0;
  int32_t cl1Base = 0, cl1Top = 0, Cl1Coverage = 0, Cl1Dev = 0, Cl1Icing = 0;
  double Cl1Turb = 0;
  int32_t cl2Base = 0, cl2Top = 0, Cl2Coverage = 0, Cl2Dev = 0, Cl2Icing = 0;
  double Cl2Turb = 0;
  int32_t w0Depth = 0, w0Spd = 0, w0Dir = 0;
  double w0Turb = 0;
  int32_t w0Gust = 0;
  int32_t w1Base = 0, w1Top = 0, w1Spd = 0, w1Dir = 0;
  double w1Turb = 0;
  int32_t w1Gust = 0;
  int32_t w2Base = 0, w2Top = 0, w2Spd = 0, w2Dir = 0;
  double w2Turb = 0;
  int32_t w2Gust = 0;
  int32_t w3Base = 0, w3Top = 0, w3Spd = 0, w3Dir = 0;
  double w3Turb = 0;
  int32_t w3Gust = 0;
  double Pressure = 0;
  double Visibility = 0;
  int16_t Thunder = 0;  // -1 yes, 0 no
};

// The state of a Weather row.
WeatherState weather_state(const WeatherRow& row);

// The values a station transition moves in steps, as reals, in a fixed order;
// the rest (pressure, icing, gusts, thunder) switch at once.
inline constexpr int kSteppedCount = 38;
using SteppedValues = std::array<double, kSteppedCount>;

SteppedValues stepped_values(const WeatherState& s);
// Puts the values into the state; whole members take them rounded to nearest, halves to even.
void put_stepped_values(WeatherState& s, const SteppedValues& v);

}  // namespace sv
