/*
 * Turns a Weather row into the state pushed to the simulator, and moves the 38 stepped values into
 * and out of a flat array of doubles. Both directions walk kStepped, so index i always names the
 * same member, and the transition can add its increments element by element.
 */
#include "weather/weather_state.h"

#include "shared/num.h"

#include <variant>

namespace sv {

namespace {

using S = WeatherState;
using Member = std::variant<int32_t S::*, double S::*>;

// Array index to member, in SteppedValues order. Icing, gusts, pressure and thunder are absent
// here, so they are never stepped.
const std::array<Member, kSteppedCount> kStepped{
    &S::t0Alt,   &S::t0Deg,  &S::t1alt,  &S::t1Deg,       &S::t2Alt,  &S::t2Deg,   &S::t3alt,  &S::t3Deg,
    &S::cl1Base, &S::cl1Top, &S::Cl1Coverage, &S::Cl1Dev, &S::Cl1Turb, &S::cl2Base, &S::cl2Top, &S::Cl2Coverage,
    &S::Cl2Dev,  &S::Cl2Turb, &S::w0Depth, &S::w0Spd,     &S::w0Dir,  &S::w0Turb,  &S::w1Base, &S::w1Top,
    &S::w1Spd,   &S::w1Dir,  &S::w1Turb, &S::w2Base,      &S::w2Top,  &S::w2Spd,   &S::w2Dir,  &S::w2Turb,
    &S::w3Base,  &S::w3Top,  &S::w3Spd,  &S::w3Dir,       &S::w3Turb, &S::Visibility,
};

}  // namespace

WeatherState weather_state(const WeatherRow& r) {
  WeatherState s;
  s.t0Alt = r.t0Alt;
  s.t0Deg = r.t0Deg;
  s.t1alt = r.t1alt;
  s.t1Deg = r.t1Deg;
  s.t2Alt = r.t2Alt;
  s.t2Deg = r.t2Deg;
  s.t3alt = r.t3alt;
  s.t3Deg = r.t3Deg;
  s.cl1Base = r.cl1Base;
  s.cl1Top = r.cl1Top;
  s.Cl1Coverage = r.Cl1Coverage;
  s.Cl1Dev = r.Cl1Dev;
  s.Cl1Icing = r.Cl1Icing;
  s.Cl1Turb = r.Cl1Turb;
  s.cl2Base = r.cl2Base;
  s.cl2Top = r.cl2Top;
  s.Cl2Coverage = r.Cl2Coverage;
  s.Cl2Dev = r.Cl2Dev;
  s.Cl2Icing = r.Cl2Icing;
  s.Cl2Turb = r.Cl2Turb;
  s.w0Depth = r.w0Depth;
  s.w0Spd = r.w0Spd;
  s.w0Dir = r.w0Dir;
  s.w0Turb = r.w0Turb;
  s.w0Gust = r.w0Gust;
  s.w1Base = r.w1Base;
  s.w1Top = r.w1Top;
  s.w1Spd = r.w1Spd;
  s.w1Dir = r.w1Dir;
  s.w1Turb = r.w1Turb;
  s.w1Gust = r.w1Gust;
  s.w2Base = r.w2Base;
  s.w2Top = r.w2Top;
  s.w2Spd = r.w2Spd;
  s.w2Dir = r.w2Dir;
  s.w2Turb = r.w2Turb;
  s.w2Gust = r.w2Gust;
  s.w3Base = r.w3Base;
  s.w3Top = r.w3Top;
  s.w3Spd = r.w3Spd;
  s.w3Dir = r.w3Dir;
  s.w3Turb = r.w3Turb;
  s.w3Gust = r.w3Gust;
  s.Pressure = r.Pressure;
  s.Visibility = r.Visibility;
  // Thunder takes the stored yes/no form, -1 or 0.
  s.Thunder = r.Thunder ? -1 : 0;
  return s;
}

SteppedValues stepped_values(const WeatherState& s) {
  SteppedValues v{};
  for (int i = 0; i < kSteppedCount; ++i)
    v[i] = std::visit([&s](auto member) { return double(s.*member); }, kStepped[i]);
  return v;
}

void put_stepped_values(WeatherState& s, const SteppedValues& v) {
  for (int i = 0; i < kSteppedCount; ++i) {
    // Whole members are rounded through num::cint, for example 2.5 to 2 and 3.5 to 4. Real members
    // take the value unchanged.
    if (const auto* whole = std::get_if<int32_t S::*>(&kStepped[i])) s.**whole = num::cint(v[i]);
    else s.*std::get<double S::*>(kStepped[i]) = v[i];
  }
}

}  // namespace sv
