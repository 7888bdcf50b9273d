#include "planning/auto_generate.h"

#include "planning/gps_data.h"
#include "shared/num.h"
#include "shared/waypoint_store.h"

#include <cmath>

namespace sv {

namespace {

constexpr int kDefaultStep = 50;
constexpr int kShortestStep = 20;
constexpr int kLongestStep = 200;
// The probe's move per mile: north-south and east-west, without a correction for latitude.
constexpr double kLatPerMile = 0.017323;
constexpr double kLonPerMile = 0.01666668;
constexpr double kPi = 3.14;  // the move's own value of pi

bool ticked(const QString& type, RouteTypes types) {
  return (type == u"V" && types.vor) || (type == u"W" && types.way) || (type == u"N" && types.ndb);
}

struct Ahead {
  double course = 0;
  int quadrant = 1;
  double dist = 0;
};

std::optional<Ahead> ahead_of(LatLon from, LatLon to) {
  const auto gc = gps_leg(from.lat, from.lon, to.lat, to.lon);
  if (!gc) return std::nullopt;
  return Ahead{gc->course, compass_quadrant(gc->course), gc->dist_nm};
}

struct Hop {
  bool failed = false;
  int chosen = 0;  // store index; 0 when no entry qualified
};

// The nearest entry ahead of the probe: in the arrival's quadrant, of a
// ticked type, not named as the point chosen last. On equal distances the
// lower index stays.
Hop nearest_ahead(const WaypointStore& store, LatLon probe, int quadrant, RouteTypes types, const QString& last) {
  Hop hop;
  double best = 999999;
  for (int i = 1; i <= store.WaypCount; ++i) {
    const auto& text = store.WaypText[i];
    if (!ticked(text[0], types) || text[1] == last) continue;
    // A great circle is never shorter than its difference of latitude (60
    // miles a degree): an entry that cannot beat the best needs no course.
    // The margin covers what the steps' rounded constants take off a distance.
    if (std::abs(store.WaypPos[i][0] - probe.lat) * 60 > best + 1e-3) continue;
    const auto gc = gps_leg(probe.lat, probe.lon, store.WaypPos[i][0], store.WaypPos[i][1]);
    if (!gc) return {true, 0};
    if (compass_quadrant(gc->course) != quadrant || !(gc->dist_nm < best)) continue;
    best = gc->dist_nm;
    hop.chosen = i;
  }
  return hop;
}

}  // namespace

std::optional<int> auto_generate_step(QString& wdst) {
  if (!num::parse(wdst)) wdst = QString::number(kDefaultStep);
  const auto step = num::to_int16(*num::parse(wdst));
  if (!step) return std::nullopt;
  return std::clamp<int>(*step, kShortestStep, kLongestStep);
}

GeneratedRoute generate_route(const WaypointStore& store, LatLon depart, LatLon arrive, int step, RouteTypes types,
                              const std::function<void()>& yield) {
  GeneratedRoute route;
  LatLon probe = depart;
  auto ahead = ahead_of(probe, arrive);
  QString last;
  while (ahead && ahead->dist > step) {
    const double r = kPi * ahead->course / 180;
    probe.lat += step * std::cos(r) * kLatPerMile;
    probe.lon += step * std::sin(r) * kLonPerMile;
    const Hop hop = nearest_ahead(store, probe, ahead->quadrant, types, last);
    // A hop without a navaid would only repeat the last point until the plan is full.
    if (hop.failed || hop.chosen == 0) break;
    if (route.points.size() == kMostGeneratedPoints) {
      // One more point than the plan holds: the route is too long.
      route.failed = true;
      return route;
    }
    last = store.WaypText[hop.chosen][1];
    probe = {store.WaypPos[hop.chosen][0], store.WaypPos[hop.chosen][1]};
    route.points.append({last, probe});
    ahead = ahead_of(probe, arrive);
    if (yield) yield();
  }
  route.failed = !ahead || ahead->dist > step;
  return route;
}

}  // namespace sv
