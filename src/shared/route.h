#pragma once
// The route being flown and the active leg. Row i of Route matches item i of
// the main window's three route lists; row 0 is the point after the active one.
#include <QString>
#include <array>
#include <cstdint>

namespace sv {

constexpr int kRouteRows = 2001;      // rows 0 to 2000
constexpr int16_t kEmptyRouteDist = 15000;

struct Route {
  int RouteCount = 0;
  std::array<double, kRouteRows> RouteLat{};  // signed degrees, north positive
  std::array<double, kRouteRows> RouteLon{};  // signed degrees, east positive
  std::array<double, kRouteRows> RouteAlt{};  // altitude hold in the UOM unit; below 1 none
  std::array<double, kRouteRows> RouteSpd{};  // knots from 1, Mach above 0 and below 1, 0 none
};

struct LatLon {
  double lat = 0;
  double lon = 0;
};

struct ActiveLeg {
  double ActiveLat = 0;  // 0 with ActiveLon 0: no active point
  double ActiveLon = 0;
  LatLon PrevWpt;        // the point before the active one
  QString PrevName;
  int32_t HoldAlt = 0;   // below 1: no altitude hold
  double HoldSpd = 0;    // knots from 1, Mach above 0 and below 1
  int16_t ActiveDist = 0;
  int16_t NextDist = 0;
  int16_t NextLeg = 0;
  int16_t FirstFix = 0;  // 0: the next good position runs the closest-station check
};

}  // namespace sv
