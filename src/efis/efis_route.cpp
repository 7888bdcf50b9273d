/*
 * Projects the active leg and the route around the aircraft and appends them to the scene as
 * lines, circles, names and RoutePoints while summing leg times for the time en route. draw_route
 * draws from the aircraft to the active point (by way of the previous point in the plan view),
 * then along each route row, each leg starting where the one before ended. Each leg's time is
 * distance over speed in knots; a leg at 20 knots or less makes the whole time N/A. write_ete
 * writes the result as hours and minutes into the scene's reused string.
 */
#include "efis/efis_route.h"

#include "efis/efis_scene.h"
#include "efis/palette.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

#include <cmath>

namespace sv {

namespace {

constexpr double kRad = 3.14 / 180;
constexpr double kMinSpeed = 20;
constexpr int kNameChars = 10;
const QRgb kLeg = kPalette[13];
const QRgb kPrevLeg = kPalette[7];
const QRgb kNameColour = kPalette[10];

// Knots from a speed that is a Mach number above 0 and below 1.
double knots(double v) { return v > 0 && v < 1 ? 664 * v / 1.15 : v; }

// Appends a whole number, not below 0, with at least two digits (in place: no new string).
void append_2(QString& out, int64_t v) {
  // Room for any 64-bit value, whose decimal form has at most 20 digits.
  char16_t digits[24];
  int n = 0;
  // Negative values are written as 0, so -3 gives "00".
  uint64_t u = v < 0 ? 0 : static_cast<uint64_t>(v);
  do {
    digits[n++] = static_cast<char16_t>(u'0' + u % 10);
    u /= 10;
  } while (u != 0);
  // Digits are collected lowest first, so a zero added here ends up in front: 7 gives "07".
  if (n < 2) digits[n++] = u'0';
  while (n > 0) out.append(QChar(digits[--n]));
}

void write_ete(EfisScene& scene, bool valid, double hours) {
  // Tells the window to replace its read-out; leaving it false keeps the last text.
  scene.ete_written = true;
  // resize(0) empties the string but keeps its room for the append calls below.
  scene.ete.resize(0);
  if (!valid) {
    scene.ete.append(u"ETE:   N/A");
    return;
  }
  int64_t h = static_cast<int64_t>(std::floor(hours));
  // Both parts are floored: 2.75 hours gives h 2 and m 45, written "ETE: 02:45".
  int64_t m = static_cast<int64_t>(std::floor(60 * (hours - h)));
  // Guards the case where rounding of hours - h yields 60 minutes, carrying it into the hours.
  if (m >= 60) {
    h += 1;
    m -= 60;
  }
  scene.ete.append(u"ETE: ");
  append_2(scene.ete, h);
  scene.ete.append(u':');
  append_2(scene.ete, m);
}

}  // namespace

ScreenPoint Projection::project(double lat, double lon) const {
  // Flat distance in degrees times the scale: at scale 25 a point 0.4 degrees away lies 10 units
  // from the aircraft.
  const double r = scale * std::sqrt((own.lat - lat) * (own.lat - lat) + (lon - own.lon) * (lon - own.lon));
  const Bearing b = bearing_to(own, lat, lon);
  const double turn = (mag_hdg - b.magnetic) * kRad;
  // A point on the heading has turn 0 and lands straight above the aircraft at (50, row - r); one
  // 90 degrees right has a negative turn and lands at x 50 + r.
  return {50 - r * std::sin(turn), row - r * std::cos(turn), b.dist_nm};
}

void draw_route(Context& ctx, const Projection& p, bool plan_view, EfisScene& scene) {
  const ActiveLeg& leg = ctx.state.leg;
  // Without an active target nothing is drawn and the time en route keeps its last text.
  if (!leg.has_target) return;
  const Zaz& zaz = ctx.zaz;
  const Route& route = ctx.state.route;
  const double tas = ctx.sim.get_TAS();
  // Returns before any shape is added, so a disconnected link draws no route.
  if (is_not_connected(p.own.lat, p.own.lon)) {
    write_ete(scene, false, 0);
    return;
  }

  const ScreenPoint a = p.project(leg.ActiveLat, leg.ActiveLon);
  // With an origin in the plan view, the aircraft-to-active line takes the previous-leg colour and
  // the previous point gets its own leg, symbol, route entry -2 and name.
  if (plan_view && leg.has_origin) {
    scene.add_line(50, p.row, a.x, a.y, kPrevLeg);
    const ScreenPoint prev = p.project(leg.PrevWpt.lat, leg.PrevWpt.lon);
    scene.route.push_back({-2, prev.x, prev.y});
    scene.add_line(prev.x, prev.y, a.x, a.y, kLeg);
    scene.add_circle(prev.x, prev.y, 1, kLeg);
    scene.add_text(prev.x + 3, prev.y - 4, QStringView(leg.PrevName).left(kNameChars), kNameColour);
  } else {
    scene.add_line(50, p.row, a.x, a.y, kLeg);
  }
  scene.add_circle(a.x, a.y, 1, kLeg);
  scene.route.push_back({-1, a.x, a.y});
  if (plan_view) scene.add_text(a.x + 3, a.y - 4, QStringView(zaz.text(Zaz::FWAYP)).left(kNameChars), kNameColour);

  // The first leg's speed: the true airspeed, or on the ground the speed hold.
  bool valid = false;
  double total = 0;
  const QString& hold = zaz.text(Zaz::SpdHold);
  // An empty speed hold leaves the time N/A; below 20 knots of true airspeed the hold is parsed
  // instead, and a failed parse also leaves it N/A.
  if (!hold.isEmpty()) {
    std::optional<double> v = tas;
    if (tas < kMinSpeed) v = num::parse(hold);
    if (v && knots(*v) > kMinSpeed) {
      valid = true;
      total = a.dist_nm / knots(*v);
    }
  }

  double from_lat = leg.ActiveLat, from_lon = leg.ActiveLon;
  ScreenPoint from = a;
  const QStringList& names = zaz.WaypLst();
  // Rows beyond the stored latitudes are never read, whatever RouteCount says.
  const int rows = std::min(route.RouteCount, static_cast<int>(route.RouteLat.size()));
  for (int k = 0; k < rows; ++k) {
    const double lat = route.RouteLat[k], lon = route.RouteLon[k];
    const ScreenPoint pt = p.project(lat, lon);
    if (valid) {
      double v = knots(route.RouteSpd[k]);
      // A row speed of 0 falls back to the true airspeed.
      if (v == 0) v = tas;
      // Once a leg is too slow the time stays N/A, but the remaining legs are still drawn.
      if (v > kMinSpeed) total += get_dist(from_lat, from_lon, lat, lon) / v;
      else valid = false;
    }
    scene.add_line(from.x, from.y, pt.x, pt.y, kLeg);
    scene.add_circle(pt.x, pt.y, 1, kLeg);
    scene.route.push_back({k, pt.x, pt.y});
    // Names come from WaypLst by row and are drawn only while it has an entry for the row.
    if (plan_view && k < names.size())
      scene.add_text(pt.x + 3, pt.y - 4, QStringView(names[k]).left(kNameChars), kNameColour);
    from = pt;
    from_lat = lat;
    from_lon = lon;
  }
  write_ete(scene, valid, total);
}

}  // namespace sv
