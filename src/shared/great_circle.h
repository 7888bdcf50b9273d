#pragma once
// The great-circle distance and initial course between two points, by the
// program's own formula and constants, so that the navigation read-outs, the
// displays, the maps and the ATC all agree. This is the one implementation;
// only the plan generator keeps steps of its own (planning/gps_data.h).
namespace sv {

constexpr double kDegPerRad = 57.295779;
constexpr double kHalfPi = 1.57079632;
constexpr double kNearZero = 0.000001;  // stands in for an exact 0 that would divide by zero

struct GreatCircle {
  double dist_nm = 0;
  double course = 0;  // true, 0 to 360
};

// From point 1 (the own position) to point 2, signed degrees. A coordinate of
// point 1 that is exactly 0 is taken at 0.000001 degree; point 2 is taken
// where it is, the equator included. Always finite: coincident points give
// 0 nm and course 0, and so does a position that is not a number.
GreatCircle great_circle(double lat1, double lon1, double lat2, double lon2);

// The magnetic course for a true course and the link's variation (0 to 360,
// where 180 and above stands for 360 minus it to the other side), brought
// once into 0 to 360: both 0 and 360 remain possible.
double magnetic_course(double true_course, double variation);

// The own position and variation, read once for a whole drawing.
struct OwnFix {
  double lat = 0;
  double lon = 0;
  double var = 0;
};

struct Bearing {
  double dist_nm = 0;
  double magnetic = 0;
};

// Distance and magnetic course from the own fix to a point.
Bearing bearing_to(const OwnFix& own, double lat, double lon);

}  // namespace sv
