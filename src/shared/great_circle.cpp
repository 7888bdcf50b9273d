#include "shared/great_circle.h"

#include <algorithm>
#include <cmath>

namespace sv {

namespace {

// atan(num / den), taking a zero denominator as the limit of the quotient.
double atan_ratio(double num, double den) {
  if (den == 0) return num > 0 ? kHalfPi : (num < 0 ? -kHalfPi : 0.0);
  return std::atan(num / den);
}

}  // namespace

GreatCircle great_circle(double lat1, double lon1, double lat2, double lon2) {
  if (lat1 == 0) lat1 = kNearZero;
  if (lon1 == 0) lon1 = kNearZero;
  if (!std::isfinite(lat1) || !std::isfinite(lon1) || !std::isfinite(lat2) || !std::isfinite(lon2)) return {};
  if (lat1 == lat2 && lon1 == lon2) return {};

  const double a1 = lat1 / kDegPerRad;
  const double a2 = lat2 / kDegPerRad;
  if (lon1 < 0) lon1 += 360;
  if (lon2 < 0) lon2 += 360;
  double delta = lon1 - lon2;  // above 0: point 2 lies west of point 1
  if (std::abs(delta) > 180) delta += delta >= 0 ? -360 : 360;
  double arc = std::abs(delta) / kDegPerRad;

  // The auxiliary angle of the course formula, atan(cos(arc) / tan(a2)); for a
  // point 2 on the equator this is its limit, a quarter turn.
  const double aux = atan_ratio(std::cos(arc) * std::cos(a2), std::sin(a2));
  // The cosine of the angle between the points (the spherical law of
  // cosines), held in range against rounding.
  const double x = std::clamp(std::sin(a1) * std::sin(a2) + std::cos(a1) * std::cos(a2) * std::cos(arc), -1.0, 1.0);
  double angle = atan_ratio(std::sqrt(1 - x * x), x);
  if (angle < 0) angle += 2 * kHalfPi;

  if (arc == 0) arc = kNearZero;  // points due north or south: the course comes out a hair off 0 or 180
  const double c = atan_ratio(std::cos(arc) * std::sin(kHalfPi - a1 - aux), std::sin(arc) * std::sin(aux));
  double course = 90 - c * kDegPerRad;
  if (delta > 0) course = 360 - course;

  GreatCircle out{angle * kDegPerRad * 60, course};
  if (!std::isfinite(out.dist_nm) || !std::isfinite(out.course)) return {};
  if (out.dist_nm == 0) out.course = 0;
  return out;
}

double magnetic_course(double true_course, double variation) {
  double m = variation < 180 ? true_course - variation : true_course + (360 - variation);
  if (m < 0) m += 360;
  if (m > 360) m -= 360;
  return m;
}

Bearing bearing_to(const OwnFix& own, double lat, double lon) {
  const GreatCircle gc = great_circle(own.lat, own.lon, lat, lon);
  return {gc.dist_nm, magnetic_course(gc.course, own.var)};
}

}  // namespace sv
