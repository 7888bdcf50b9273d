/*
 * Simulates the aircraft in fixed timer steps. The timer calls advance, which splits the elapsed
 * time into steps of at most a second. Each step turns, climbs and changes speed toward the
 * autopilot targets, then moves the position by air velocity less the wind of the current layer.
 * The upd_ setters store what the link sends, most through keep, which signals changed.
 */
#include "platform/sim_aircraft.h"

#include <algorithm>
#include <cmath>

namespace sv {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;

double wrap360(double deg) {
  deg = std::fmod(deg, 360.0);
  // fmod keeps the sign of its argument, so -30 stays -30 and is then turned into 330.
  return deg < 0 ? deg + 360.0 : deg;
}

// Moves `value` toward `target` by at most `step`.
double approach(double value, double target, double step) {
  // Snapping to the target when it is within one step keeps the value from overshooting and
  // swinging about it.
  if (std::abs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}
}  // namespace

double mach_to_tas(double mach, double alt_feet) {
  // Speed of sound falls with temperature up to the tropopause (36,089 ft), then stays.
  const double kelvin = std::max(216.65, 288.15 - 0.0019812 * alt_feet);
  // 661.4786 knots is the speed of sound at 288.15 K, scaled by the square root of the temperature
  // ratio. For example, Mach 0.8 above the tropopause gives about 459 knots.
  return mach * 661.4786 * std::sqrt(kelvin / 288.15);
}

SimAircraft::SimAircraft(Clock& clock, QObject* parent) : QObject(parent), timer_(clock.make_timer()) {
  // Each timeout advances by the nominal 0.2 s step, not by measured time.
  timer_->on_timeout = [this] { advance(kStepMs / 1000.0); };
  timer_->start(kStepMs);
}

void SimAircraft::place(double lat, double lon, double hdg, double alt, double tas) {
  lat_ = lat;
  lon_ = lon;
  hdg_ = wrap360(hdg);
  alt_ = alt;
  tas_ = tas;
  // Placing clears every autopilot mode, so the aircraft holds the given heading, altitude and
  // speed until new targets arrive.
  ap_ = SimAutopilot{};
  emit changed();
}

void SimAircraft::set_connected(bool on) {
  connected_ = on;
  emit changed();
}

void SimAircraft::key_down(int key) {
  ++keys_down_;
  if (key == 'Q') sound_on_ = !sound_on_;
  emit changed();
}

// While disconnected the position reads kNotConnected; the other getters still return live values.
double SimAircraft::get_curr_lat() { return connected_ ? lat_ : kNotConnected; }
double SimAircraft::get_curr_lon() { return connected_ ? lon_ : kNotConnected; }

int SimAircraft::wind_layer() const {
  // With no winds sent every base is 0, so any non-negative altitude picks layer 3.
  if (alt_ < wx_.winds[1].base) return 0;
  if (alt_ < wx_.winds[2].base) return 1;
  if (alt_ < wx_.winds[3].base) return 2;
  return 3;
}

double SimAircraft::target_tas() const {
  // Mach comes before set speed. With neither on the target is the current speed, so the speed
  // stays where it is.
  if (ap_.mach_on) return mach_to_tas(ap_.mach, alt_);
  if (ap_.speed_on) return ap_.airspeed;
  return tas_;
}

void SimAircraft::advance(double seconds) {
  // Small steps keep turns and drift smooth however far time jumps.
  while (seconds > 1e-9) {
    // Example: 2.5 s runs steps of 1, 1 and 0.5. The 1e-9 bound ends the loop on rounding
    // leftovers, and changed is emitted once after all steps.
    const double dt = std::min(seconds, 1.0);
    step(dt);
    seconds -= dt;
  }
  emit changed();
}

void SimAircraft::step(double dt) {
  if (ap_.heading_on) {
    // The autopilot heading is magnetic; adding magvar_ gives a true heading like hdg_.
    const double target_true = wrap360(ap_.heading + magvar_);
    double diff = wrap360(target_true - hdg_);
    // Example: from heading 350 to target 10, diff = wrap360(-340) = 20, a right turn. From 10 to
    // 340, diff = 330 - 360 = -30, a left turn. The clamp then limits the turn to 3 degrees per
    // second.
    if (diff > 180) diff -= 360;  // the short way
    hdg_ = wrap360(hdg_ + std::clamp(diff, -kTurnRate * dt, kTurnRate * dt));
  }
  // 1800 feet per minute over 60 is 30 feet per second, in either direction.
  if (ap_.altitude_on) alt_ = approach(alt_, ap_.altitude, kClimbRate / 60.0 * dt);
  // Floored at zero, so a negative target cannot make the speed negative.
  tas_ = std::max(0.0, approach(tas_, target_tas(), kSpeedRate * dt));

  // Air velocity plus the wind of the layer the aircraft is in (the wind blows from its direction).
  const SimWindLayer& wind = wx_.winds[wind_layer()];
  // The wind is subtracted because dir is where it blows from. A 20 knot wind from 270 adds 20
  // knots eastward.
  const double north = tas_ * std::cos(hdg_ * kRad) - wind.speed * std::cos(wind.dir * kRad);
  const double east = tas_ * std::sin(hdg_ * kRad) - wind.speed * std::sin(wind.dir * kRad);
  const double hours = dt / 3600.0;
  // Knots times hours gives nautical miles, and 60 of them make a degree of latitude. The clamp
  // keeps lat_ off the poles, where the cosine below would reach zero.
  lat_ = std::clamp(lat_ + north * hours / 60.0, -89.9, 89.9);
  // A degree of longitude shrinks with the cosine of latitude, so the same eastward distance spans
  // more degrees farther from the equator.
  lon_ += east * hours / (60.0 * std::cos(lat_ * kRad));
  if (lon_ > 180) lon_ -= 360;
  if (lon_ < -180) lon_ += 360;
}

// Setting a target also turns that mode on; each setter returns 1.
int32_t SimAircraft::upd_APHead(double heading) {
  ap_.heading_on = true;
  ap_.heading = wrap360(heading);
  return 1;
}

int32_t SimAircraft::upd_APAlt(double feet) {
  ap_.altitude_on = true;
  ap_.altitude = feet;
  return 1;
}

// Speed and Mach modes exclude each other: setting either one turns the other off.
int32_t SimAircraft::upd_APAirSpeed(double knots) {
  ap_.speed_on = true;
  ap_.mach_on = false;
  ap_.airspeed = knots;
  return 1;
}

int32_t SimAircraft::upd_APMachNumber(double mach) {
  ap_.mach_on = true;
  ap_.speed_on = false;
  ap_.mach = mach;
  return 1;
}

// Only kept; the climb in step always uses kClimbRate.
int32_t SimAircraft::upd_APVerticalSpeed(double fpm) {
  ap_.vertical_speed = fpm;
  return 1;
}

int32_t SimAircraft::upd_nav1(double bcd) { return keep(radios_.nav1, bcd); }
int32_t SimAircraft::upd_nav2(double bcd) { return keep(radios_.nav2, bcd); }
int32_t SimAircraft::upd_adf(double bcd) { return keep(radios_.adf, bcd); }
int32_t SimAircraft::upd_Nav1OBS(double course) { return keep(radios_.obs1, course); }
int32_t SimAircraft::upd_Nav2OBS(double course) { return keep(radios_.obs2, course); }
int32_t SimAircraft::upd_EFIS(double on) { return keep(radios_.efis, on); }

int32_t SimAircraft::upd_temps(int32_t t0Alt, int32_t t0Deg, int32_t t1alt, int32_t t1Deg, int32_t t2Alt,
                               int32_t t2Deg, int32_t t3alt, int32_t t3Deg, double pressure_mb) {
  wx_.temps = {t0Alt, t0Deg, t1alt, t1Deg, t2Alt, t2Deg, t3alt, t3Deg};
  wx_.pressure = pressure_mb;
  emit changed();
  return 1;
}

int32_t SimAircraft::upd_visib(double miles) { return keep(wx_.visibility, miles); }

// The fifth argument is not stored in the layer.
int32_t SimAircraft::upd_cloud1(int32_t base, int32_t top, double coverage, int32_t deviation, int32_t, int32_t icing,
                                double turbulence) {
  return keep(wx_.clouds[0], SimCloudLayer{base, top, coverage, deviation, icing, turbulence});
}
int32_t SimAircraft::upd_cloud2(int32_t base, int32_t top, double coverage, int32_t deviation, int32_t, int32_t icing,
                                double turbulence) {
  return keep(wx_.clouds[1], SimCloudLayer{base, top, coverage, deviation, icing, turbulence});
}
int32_t SimAircraft::upd_Tstorm(int32_t base, int32_t top, double coverage, int32_t deviation, int32_t, int32_t icing,
                                double turbulence) {
  return keep(wx_.tstorm, SimCloudLayer{base, top, coverage, deviation, icing, turbulence});
}

int32_t SimAircraft::upd_wind(int layer, int32_t base, double top, int32_t speed, double direction,
                              double turbulence, int32_t gust) {
  // Only the four wrappers below call this, with layers 0 to 3.
  return keep(wx_.winds[layer], SimWindLayer{base, top, speed, direction, turbulence, gust});
}

int32_t SimAircraft::upd_wind0(int32_t depth, int32_t speed, double direction, double turbulence, int32_t gust) {
  // The surface layer's depth is stored as both its base and its top.
  return upd_wind(0, depth, depth, speed, direction, turbulence, gust);
}
int32_t SimAircraft::upd_wind1(int32_t base, double top, int32_t speed, double direction, double turbulence,
                               int32_t gust) {
  return upd_wind(1, base, top, speed, direction, turbulence, gust);
}
int32_t SimAircraft::upd_wind2(int32_t base, double top, int32_t speed, double direction, double turbulence,
                               int32_t gust) {
  return upd_wind(2, base, top, speed, direction, turbulence, gust);
}
int32_t SimAircraft::upd_wind3(int32_t base, double top, int32_t speed, double direction, double turbulence,
                               int32_t gust) {
  return upd_wind(3, base, top, speed, direction, turbulence, gust);
}

}  // namespace sv
