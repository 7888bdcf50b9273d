#pragma once
// The plan editor's course and distance between two points (GET_GPS_DATA),
// on the program's one great-circle formula. Two points that coincide are
// 0 miles apart on a course of 0: the arrival is reached.
#include "shared/great_circle.h"

#include <QString>
#include <optional>

namespace sv {

// The compass quadrant of a true course: 1 below 90, 2 below 180, 3 below
// 270, 4 from 270 on. Fixed to north, not centred on the course.
int compass_quadrant(double course);

// Course (0 to 360) and distance from the first point to the second.
std::optional<GreatCircle> gps_leg(double from_lat, double from_lon, double to_lat, double to_lon);

// kind "H": the initial true course from the first point to the second, 0 to
// 360; "D": the distance in nautical miles. Nothing for any other kind (an
// empty value), or when the formula has no finite answer for the points.
std::optional<double> GET_GPS_DATA(double from_lat, double from_lon, double to_lat, double to_lon, const QString& kind);

}  // namespace sv
