#include "shared/great_circle.h"

#include <algorithm>
#include <cmath>

namespace sv {

std::optional<GreatCircle> great_circle(double lat1, double lon1, double lat2, double lon2) {
  // The formula divides by tan(lat2): a point 2 on the equator stands a hair north of it.
  if (lat2 == 0) lat2 = kNearZero;
  const double p1 = lat1 / kDegPerRad;
  const double p2 = lat2 / kDegPerRad;
  if (lon1 < 0) lon1 += 360;
  if (lon2 < 0) lon2 += 360;
  double delta = lon1 - lon2;  // above 0: point 2 lies west of point 1
  if (std::abs(delta) > 180) delta += delta >= 0 ? -360 : 360;

  double a = std::abs(delta) / kDegPerRad;
  const double big_a = std::atan(std::cos(a) / std::tan(p2));
  if (a == 0) a = kNearZero;
  // x is the cosine of the angle between the points; rounding can push it past 1 for coincident points.
  const double x = std::clamp(std::sin(p2) * std::cos(kHalfPi - p1 - big_a) / std::cos(big_a), -1.0, 1.0);
  double d = std::atan(std::sqrt(1 - x * x) / x);
  if (d < 0) d += 2 * kHalfPi;

  const double c = std::atan((1 / std::tan(a)) * std::sin(kHalfPi - p1 - big_a) / std::sin(big_a));
  double course = 90 - c * kDegPerRad;
  if (delta > 0) course = 360 - course;

  GreatCircle out{d * kDegPerRad * 60, course};
  if (!std::isfinite(out.dist_nm) || !std::isfinite(out.course)) return std::nullopt;
  return out;
}

}  // namespace sv
