#pragma once
// The great-circle distance and initial true course between two points, by
// the navigation maths' own formula and constants, so every read-out and
// switching distance matches what the program has always shown.
#include <optional>

namespace sv {

constexpr double kDegPerRad = 57.295779;
constexpr double kHalfPi = 1.57079632;
constexpr double kNearZero = 0.000001;  // stands in for a coordinate or difference of exactly 0

struct GreatCircle {
  double dist_nm = 0;
  double course = 0;  // true, 0 to 360
};

// From point 1 to point 2 (signed degrees). Nothing when the formula has no
// finite answer for the two points.
std::optional<GreatCircle> great_circle(double lat1, double lon1, double lat2, double lon2);

}  // namespace sv
