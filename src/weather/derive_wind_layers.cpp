// The wind step of the derivation pass: a surface layer 4000 to 6000 feet deep
// and three upper layers up to 80000 feet, the speed growing from layer to
// layer and the direction turning in three equal steps, along the shorter arc,
// towards a prevailing direction drawn between 240 and 299 degrees.
#include "shared/num.h"
#include "shared/random.h"
#include "weather/derive_layers.h"

#include <cmath>

namespace sv {

namespace {

using num::int_floor;

int32_t wrap(int32_t dir) {
  if (dir < 0) dir += 360;
  if (dir > 360) dir -= 360;  // exactly 360 stays
  return dir;
}

// Below `calm` the turbulence is the product of three draws (mostly small),
// above it one draw spread over the whole band.
double upper_turbulence(int32_t speed, int32_t calm, double scale, Random& random) {
  double t;
  if (speed < calm) {
    const double a = random.next(), b = random.next(), c = random.next();
    t = a * b * c * scale;
  } else {
    t = random.next() * scale;
  }
  return t > 255 ? 255 : t;
}

int32_t gust(Random& random) { return int_floor(4.0 * random.next()) == 0 ? 1 : 0; }

}  // namespace

void derive_wind_layers(WeatherRow& row, Random& random, double k) {
  row.w0Depth = 100 * int_floor(21.0 * random.next() + 40);
  row.w0Turb = (row.w0Spd / 10.0) * random.next() * k;
  row.w1Base = row.w0Depth;
  row.w1Top = 1000 * int_floor(11.0 * random.next() + 6) + row.w0Depth;
  row.w1Spd = std::max((row.w0Spd - 3) + int_floor(17.0 * random.next()), 0);

  const int32_t target = int_floor(60.0 * random.next() + 1) + 239;
  double step = 0;
  if (row.w0Dir < target) {
    const double clockwise = target - row.w0Dir;
    const double anticlockwise = (target - 360) - row.w0Dir;
    if (std::abs(clockwise) <= std::abs(anticlockwise)) step = clockwise / 3;
    if (std::abs(anticlockwise) < std::abs(clockwise)) step = anticlockwise / 3;
  }
  if (row.w0Dir >= target) step = double(target - row.w0Dir) / 3;
  const int32_t turn = int_floor(step);

  row.w1Dir = wrap(row.w0Dir + turn);
  row.w1Turb = upper_turbulence(row.w1Spd, 20, k * 2, random);
  row.w1Gust = gust(random);

  row.w2Base = row.w1Top;
  row.w2Top = 1000 * int_floor(11.0 * random.next() + 6) + row.w2Base;
  row.w2Spd = std::max(row.w1Spd + int_floor(20.0 * random.next() + 10), 0);
  row.w2Dir = wrap(row.w1Dir + turn);
  row.w2Turb = upper_turbulence(row.w2Spd, 70, k * 4, random);
  row.w2Gust = gust(random);

  row.w3Base = row.w2Top;
  row.w3Top = 80000;
  row.w3Dir = wrap(row.w2Dir + turn);
  row.w3Spd = std::max(row.w2Spd + int_floor(20.0 * random.next() + 10), 0);
  row.w3Turb = upper_turbulence(row.w3Spd, 70, k * 5, random);
  row.w3Gust = gust(random);
}

}  // namespace sv
