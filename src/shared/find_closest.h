#pragma once
// The nearest reporting station of the station list, by a flat scan in
// degrees: the closest-station text "ID-Name, ST", or empty when the list has
// no usable station. Longitudes are compared across the date line, so a
// station just on the other side of 180 degrees is near, not 359 degrees away.
#include <QString>

namespace sv {

struct Context;
struct StationList;

// sqrt((a - b)^2 + (c - d)^2) in degrees, the longitude pair (c, d) taken the short way round.
double flat_dist(double a, double b, double c, double d);

// The search without the status line (the flight planner's). Ties keep the earlier entry.
QString find_closest_quiet(const StationList& stations, double lat, double lon);

// The same, first showing "Finding Closest Station" while the main window is enabled.
QString find_closest(Context& ctx, double lat, double lon);

}  // namespace sv
