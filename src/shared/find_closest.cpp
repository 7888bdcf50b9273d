/*
 * Finds the nearest station by a flat scan in degrees; find_closest only shows a status line first
 * and then runs the same search.
 */
#include "shared/find_closest.h"

#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

#include <cmath>

namespace sv {

double flat_dist(double a, double b, double c, double d) {
  double dlon = std::abs(c - d);
  // Longitudes 179 and -179 differ by 358, taken as 2.
  if (dlon > 180) dlon = 360 - dlon;
  return std::sqrt((a - b) * (a - b) + dlon * dlon);
}

QString find_closest_quiet(const StationList& stations, double lat, double lon) {
  double best = 100000.0;
  const StationRec* found = nullptr;
  for (const StationRec& s : stations.entries) {
    const double d = flat_dist(lat, s.Lat, lon, s.Lon);
    if (d < best) {
      best = d;
      found = &s;
    }
  }
  // Empty for an empty list, or when the nearest entry's ID is shorter than two characters; no
  // farther station is tried.
  if (!found || found->ID.size() < 2) return {};
  return found->ID + u'-' + found->Name + QStringLiteral(", ") + found->StateCode;
}

QString find_closest(Context& ctx, double lat, double lon) {
  if (ctx.zaz.enabled) ctx.zaz.set_text(Zaz::Status, QStringLiteral("Finding Closest Station"));
  return find_closest_quiet(ctx.state.stations, lat, lon);
}

}  // namespace sv
