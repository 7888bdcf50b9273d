#include "planning/region_filter.h"

namespace sv {

namespace {

// A bound test applies when the hemisphere flag and the row's hemisphere value
// are the given pair; it excludes by its sense flag, equal degrees never.
bool excludes(int flag, int flag_is, int row_hemi, int row_is, int degrees, int value, int more) {
  if (flag != flag_is || row_hemi != row_is) return false;
  return more == 1 ? degrees > value : degrees < value;
}

}  // namespace

bool wayp_admits(int16_t wayp, int we, int lon_deg) {
  switch (wayp) {
    case 0: return we < 0 && lon_deg >= 30;
    case 1: return !(we < 0 && lon_deg > 30);
    case 3: return false;
    default: return true;
  }
}

bool region_admits(const LoadRegion& r, const QString& type, int ns, int lat_deg, int we, int lon_deg) {
  const int lon = lon_deg, lat = lat_deg;
  const bool out =
      excludes(r.WestIsWest, 1, we, -1, lon, r.WestLon, r.WestMore) ||
      excludes(r.WestIsWest, 0, we, 0, lon, r.WestLon, r.WestMore) ||
      excludes(r.WestIsWest, 0, we, -1, lon, r.EastLon, r.WestMore) ||
      excludes(r.WestIsWest, 1, we, 0, lon, r.EastLon, r.WestMore) ||
      excludes(r.EastIsWest, 1, we, -1, lon, r.EastLon, r.EastMore) ||
      excludes(r.EastIsWest, 0, we, 0, lon, r.EastLon, r.EastMore) ||
      excludes(r.EastIsWest, 0, we, -1, lon, r.WestLon, r.EastMore) ||
      excludes(r.EastIsWest, 1, we, 0, lon, r.WestLon, r.EastMore) ||
      excludes(r.NorthIsNorth, 1, ns, -1, lat, r.NorthLat, r.NorthMore) ||
      excludes(r.NorthIsNorth, 0, ns, 0, lat, r.NorthLat, r.NorthMore) ||
      excludes(r.NorthIsNorth, 0, ns, -1, lat, r.SouthLat, r.NorthMore) ||
      excludes(r.NorthIsNorth, 1, ns, 0, lat, r.SouthLat, r.NorthMore) ||
      excludes(r.SouthIsNorth, 1, ns, -1, lat, r.SouthLat, r.SouthMore) ||
      excludes(r.SouthIsNorth, 0, ns, 0, lat, r.SouthLat, r.SouthMore) ||
      excludes(r.SouthIsNorth, 0, ns, -1, lat, r.NorthLat, r.SouthMore) ||
      excludes(r.SouthIsNorth, 1, ns, 0, lat, r.NorthLat, r.SouthMore);
  if (out) return false;
  if (type == u"V") return r.InclVor == 1;
  if (type == u"N") return r.InclNdb == 1;
  if (type == u"W") return r.InclWpt == 1;
  if (type == u"A") return r.InclApt == 1;
  return false;
}

}  // namespace sv
