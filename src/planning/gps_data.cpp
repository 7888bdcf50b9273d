#include "planning/gps_data.h"

#include "shared/great_circle.h"

#include <cmath>

namespace sv {

int compass_quadrant(double course) {
  if (course < 90) return 1;
  if (course < 180) return 2;
  if (course < 270) return 3;
  return 4;
}

std::optional<GreatCircle> gps_leg(double from_lat, double from_lon, double to_lat, double to_lon) {
  // One point twice: rounding would leave the formula a hair of distance and a course of noise.
  const auto east = [](double lon) { return lon < 0 ? lon + 360 : lon; };
  if (from_lat == to_lat && east(from_lon) == east(to_lon)) return GreatCircle{0, 0};
  GreatCircle gc = great_circle(from_lat, from_lon, to_lat, to_lon);
  if (!std::isfinite(gc.course) || !std::isfinite(gc.dist_nm)) return std::nullopt;
  // Along a meridian the shared formula, which nudges a longitude of 0 off
  // the meridian, may leave a course a hair west of north (359.99...).
  if (east(from_lon) == east(to_lon)) gc.course = to_lat > from_lat ? 0 : 180;
  if (gc.course < 0) gc.course += 360;
  if (gc.course > 360) gc.course -= 360;
  return gc;
}

std::optional<double> GET_GPS_DATA(double from_lat, double from_lon, double to_lat, double to_lon,
                                   const QString& kind) {
  const bool course = kind == u"H";
  if (!course && kind != u"D") return std::nullopt;
  const auto gc = gps_leg(from_lat, from_lon, to_lat, to_lon);
  if (!gc) return std::nullopt;
  return course ? gc->course : gc->dist_nm;
}

}  // namespace sv
