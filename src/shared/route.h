#pragma once
// The route being flown and the active leg. Row i of Route matches item i of
// the main window's three route lists; row 0 is the point after the active one.
#include <QString>
#include <array>
#include <cstdint>

namespace sv {

constexpr int kRouteRows = 2001;      // rows 0 to 2000
constexpr int16_t kEmptyRouteDist = 15000;

struct RouteRow {
  double lat = 0, lon = 0, alt = 0, spd = 0;
};

struct Route {
  int RouteCount = 0;
  std::array<double, kRouteRows> RouteLat{};  // signed degrees, north positive
  std::array<double, kRouteRows> RouteLon{};  // signed degrees, east positive
  std::array<double, kRouteRows> RouteAlt{};  // altitude hold in the UOM unit; below 1 none
  std::array<double, kRouteRows> RouteSpd{};  // knots from 1, Mach above 0 and below 1, 0 none

  bool full() const { return RouteCount >= kRouteRows; }
  RouteRow row(int i) const { return {RouteLat[i], RouteLon[i], RouteAlt[i], RouteSpd[i]}; }
  void set_row(int i, const RouteRow& r) {
    RouteLat[i] = r.lat;
    RouteLon[i] = r.lon;
    RouteAlt[i] = r.alt;
    RouteSpd[i] = r.spd;
  }
  // Rows k and after move down by one and row k takes r; the caller checks
  // that the route is not full and that k is at most RouteCount.
  void insert_row(int k, const RouteRow& r) {
    for (int i = RouteCount; i > k; --i) set_row(i, row(i - 1));
    set_row(k, r);
    ++RouteCount;
  }
  // Rows after k move up by one; the row that was last keeps its old values.
  void remove_row(int k) {
    for (int i = k + 1; i < RouteCount; ++i) set_row(i - 1, row(i));
    --RouteCount;
  }
};

struct LatLon {
  double lat = 0;
  double lon = 0;
};

// Whether there is an active point, and a point before it, is held apart from
// the positions: a point on the equator or the prime meridian is flown like any other.
struct ActiveLeg {
  double ActiveLat = 0;  // the active point, while has_target
  double ActiveLon = 0;
  bool has_target = false;
  LatLon PrevWpt;        // the point before the active one, while has_origin
  bool has_origin = false;
  QString PrevName;
  int32_t HoldAlt = 0;   // below 1: no altitude hold
  double HoldSpd = 0;    // knots from 1, Mach above 0 and below 1
  int16_t ActiveDist = 0;
  int16_t NextDist = 0;
  int16_t NextLeg = 0;
  int16_t FirstFix = 0;  // 0: the next good position runs the closest-station check

  void set_target(double lat, double lon) {
    ActiveLat = lat;
    ActiveLon = lon;
    has_target = true;
  }
  void set_origin(LatLon p) {
    PrevWpt = p;
    has_origin = true;
  }
  // The active point becomes the origin of the next leg (none when there was none).
  void target_to_origin() {
    PrevWpt = {ActiveLat, ActiveLon};
    has_origin = has_target;
  }
  void clear_target() {
    ActiveLat = ActiveLon = 0;
    has_target = false;
    PrevWpt = {};
    has_origin = false;
  }
};

}  // namespace sv
