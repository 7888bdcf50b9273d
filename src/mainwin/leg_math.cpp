/*
 * Computes the leg read-outs of a navigation tick from the simulator's airspeed, altitude, wind
 * layers and magnetic variation, and from the position last written into Text1 and Text2. calc_leg
 * fills the distance, heading, wind, ground speed and time boxes and ActiveDist. dist_next and
 * leg_next derive NextDist and NextLeg from route row 0.
 */
#include "mainwin/leg_math.h"

#include "shared/context.h"
#include "shared/great_circle.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

#include <cmath>
#include <optional>

namespace sv {

namespace {

// Used only by the wind correction; the ground-speed sum in calc_leg divides by kDegPerRad
// instead.
constexpr double kWindCorrectionDegPerRad = 57.3;

struct Wind {
  double dir = 0, spd = 0;
};

// The simulator's wind layer at the aircraft's altitude; a floor is read only
// when the comparison reaches it.
Wind wind_at(SimLink& sim, double alt) {
  Wind w;
  // Floors are compared in order: below wind1Floor gives layer 0, and at or above wind3Floor gives
  // layer 3.
  if (alt < sim.get_wind1Floor()) w = {sim.get_wind0Dir(), sim.get_wind0Spd()};
  else if (alt < sim.get_wind2Floor()) w = {sim.get_wind1Dir(), sim.get_wind1Spd()};
  else if (alt < sim.get_wind3Floor()) w = {sim.get_wind2Dir(), sim.get_wind2Spd()};
  else w = {sim.get_wind3Dir(), sim.get_wind3Spd()};
  // A negative direction is moved into range once, so -30 becomes 330.
  if (w.dir < 0) w.dir += 360;
  return w;
}

// The position the loop last wrote (the great circle takes an exact 0 a hair off it).
std::optional<LatLon> present_position(const Zaz& zaz) {
  const auto lat = num::parse(zaz.text(Zaz::Text1));
  const auto lon = num::parse(zaz.text(Zaz::Text2));
  if (!lat || !lon) return std::nullopt;
  return LatLon{*lat, *lon};
}

QString whole(double v) { return QString::number(num::int_floor(v)); }

// Only one turn is added or taken: -10 gives 350, 370 gives 10, and 360 stays 360.
double wrap_once(double deg) {
  if (deg < 0) return deg + 360;
  if (deg > 360) return deg - 360;
  return deg;
}

// The heading that holds the magnetic course m against the wind; m itself
// when the crosswind is beyond what the airspeed can hold.
double wind_corrected(double m, const Wind& w, double tas) {
  // r is the wind's angle off the course, kept positive: wind 30 on course 350 gives -320 + 360 =
  // 40.
  double r = w.dir - m;
  if (w.dir < m) r += 360;
  const double s = -w.spd * std::sin(r / kWindCorrectionDegPerRad) / tas;
  if (std::abs(s) > 1) return m;
  // atan(s / sqrt(1 - s²)) is the arcsine of s. Example: 20 kt from 90 on course 0 at 100 kt gives
  // r 90 and s -0.2, so the correction is about -11.5 and the heading about 11.5.
  const double correction = std::atan(s / std::sqrt(1 - s * s)) * kWindCorrectionDegPerRad;
  return wrap_once(m - correction);
}

}  // namespace

void calc_leg(Context& ctx) {
  SimLink& sim = ctx.sim;
  Zaz& zaz = ctx.zaz;
  ActiveLeg& leg = ctx.state.leg;

  double tas = sim.get_TAS();
  // Below kLowAirspeed the airspeed counts as 0, so the ground speed and time read-outs are not
  // written.
  if (tas < kLowAirspeed) tas = 0;
  const Wind wind = wind_at(sim, sim.get_alt());
  if (!leg.has_target) return;

  const auto here = present_position(zaz);
  if (!here) return;
  const GreatCircle gc = great_circle(here->lat, here->lon, leg.ActiveLat, leg.ActiveLon);
  const double m = magnetic_course(gc.course, sim.get_MagVar());

  // A zero airspeed is replaced by 1 only inside the ground-speed sum, which then avoids a
  // division by zero.
  const double t = tas == 0 ? 1 : tas;
  const double delta = (wind.dir - m) / kDegPerRad;
  double q = std::sin(delta) * wind.spd / t;
  // A q outside -1..1 has no arcsine and is taken as 0. Then w is 0 and the ground speed is t -
  // wind·cos(delta): 100 kt with 20 kt from straight ahead gives 80.
  if (std::abs(q) > 1) q = 0;
  const double w = std::atan(q / std::sqrt(1 - q * q));
  const double ground_speed = t * std::cos(w) - wind.spd * std::cos(delta);

  // Time en route from the true airspeed, not the ground speed.
  int32_t hours = 0, minutes = 0;
  if (tas > 0) {
    // Example: 150 nm at 120 kt gives h 1.25, so 1 hour and 15 minutes.
    const double h = gc.dist_nm / tas;
    hours = num::int_floor(h);
    minutes = num::int_floor((h - hours) * 60);
    if (minutes >= 60) {
      hours += 1;
      minutes -= 60;
    }
  }

  zaz.set_text(Zaz::Dist, whole(gc.dist_nm));
  // ActiveDist takes the floored distance through num::low16, the same whole number Dist shows.
  leg.ActiveDist = num::low16(num::int_floor(gc.dist_nm));

  double heading = m;
  // The corrected heading needs Wind_C 1, no active ATC and an airspeed above kCorrectionAirspeed;
  // otherwise Hdg shows the plain magnetic course.
  if (ctx.state.parms.Wind_C == 1 && ctx.state.windows.AtcActive == 0 && tas > kCorrectionAirspeed)
    heading = wind_corrected(m, wind, tas);

  zaz.set_text(Zaz::Hdg, whole(heading));
  zaz.set_text(Zaz::WindSpd, whole(wind.spd));
  zaz.set_text(Zaz::WindDir, whole(wind.dir));
  if (tas > 0) {
    zaz.set_text(Zaz::TAS, whole(ground_speed));
    zaz.set_text(Zaz::HRS, QString::number(hours));
    zaz.set_text(Zaz::MIN, QString::number(minutes));
  }
}

void dist_next(Context& ctx) {
  const Zaz& zaz = ctx.zaz;
  ActiveLeg& leg = ctx.state.leg;
  if (zaz.text(Zaz::FWAYP).isEmpty()) return;
  if (zaz.WaypLst().isEmpty()) {
    leg.ActiveDist = kEmptyRouteDist;
    return;
  }
  const auto here = present_position(zaz);
  if (!here) return;
  const Route& route = ctx.state.route;
  // The distance to route row 0 is rounded through cint, whereas Dist and ActiveDist are floored.
  const GreatCircle gc = great_circle(here->lat, here->lon, route.RouteLat[0], route.RouteLon[0]);
  leg.NextDist = num::low16(num::cint(gc.dist_nm));
}

void leg_next(Context& ctx) {
  const Zaz& zaz = ctx.zaz;
  ActiveLeg& leg = ctx.state.leg;
  const QString& active = zaz.text(Zaz::FWAYP);
  if (active.isEmpty()) return;
  // When row 0 is the active point, NextLeg is 0 and NextDist is left untouched.
  if (!zaz.WaypLst().isEmpty() && zaz.WaypLst().first() == active) {
    leg.NextLeg = 0;
    return;
  }
  if (zaz.WaypLst().isEmpty()) {
    leg.NextDist = kEmptyRouteDist;
    return;
  }
  const Route& route = ctx.state.route;
  // Measured from row 0 to the active point; the great-circle distance is the same in either
  // direction.
  const GreatCircle gc = great_circle(route.RouteLat[0], route.RouteLon[0], leg.ActiveLat, leg.ActiveLon);
  leg.NextLeg = num::low16(num::cint(gc.dist_nm));
}

}  // namespace sv
