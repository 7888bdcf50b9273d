#pragma once
// The plan editor's course and distance between two points (GET_GPS_DATA),
// by the generator's own steps rather than the displays' great circle: no
// nudge of a zero longitude, a zero destination latitude taken at 1e-8
// radian, and a course along a meridian left a hair off 0 or 180 where the
// steps leave it, which decides its compass quadrant. Two points that
// coincide are 0 miles apart on a course of 0: the arrival is reached.
#include <QString>
#include <optional>

namespace sv {

// The compass quadrant of a true course: 1 below 90, 2 below 180, 3 below
// 270, 4 from 270 on. Fixed to north, not centred on the course.
int compass_quadrant(double course);

struct GpsLeg {
  double course = 0;  // true, 0 to 360
  double dist_nm = 0;
};

// Course and distance from the first point to the second; nothing where the
// steps have no answer (a zero divisor, a cosine past 1, a position that is
// not a number).
std::optional<GpsLeg> gps_leg(double from_lat, double from_lon, double to_lat, double to_lon);

// kind "H": the initial true course from the first point to the second, 0 to
// 360; "D": the distance in nautical miles. Nothing for any other kind (an
// empty value), or when the steps have no answer for the points.
std::optional<double> GET_GPS_DATA(double from_lat, double from_lon, double to_lat, double to_lon, const QString& kind);

}  // namespace sv
