#include "planning/region_filter.h"

namespace sv {

namespace {

// A bound test applies when the hemisphere flag and the row's hemisphere value
// are the given pair; it excludes by its sense flag, equal degrees never.
bool excludes(int flag, int flag_is, int row_hemi, int row_is, int degrees, int value, int more) {
  if (flag != flag_is || row_hemi != row_is) return false;
  return more == 1 ? degrees > value : degrees < value;
}

// The four tests of one bound: against its own degrees where the row lies in
// the bound's hemisphere, against the opposite bound's where it does not.
bool bound_excludes(int flag, int row_hemi, int degrees, int own, int opposite, int more) {
  return excludes(flag, 1, row_hemi, -1, degrees, own, more) || excludes(flag, 0, row_hemi, 0, degrees, own, more) ||
         excludes(flag, 0, row_hemi, -1, degrees, opposite, more) ||
         excludes(flag, 1, row_hemi, 0, degrees, opposite, more);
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
  const bool out = bound_excludes(r.WestIsWest, we, lon_deg, r.WestLon, r.EastLon, r.WestMore) ||
                   bound_excludes(r.EastIsWest, we, lon_deg, r.EastLon, r.WestLon, r.EastMore) ||
                   bound_excludes(r.NorthIsNorth, ns, lat_deg, r.NorthLat, r.SouthLat, r.NorthMore) ||
                   bound_excludes(r.SouthIsNorth, ns, lat_deg, r.SouthLat, r.NorthLat, r.SouthMore);
  if (out) return false;
  if (type == u"V") return r.InclVor == 1;
  if (type == u"N") return r.InclNdb == 1;
  if (type == u"W") return r.InclWpt == 1;
  if (type == u"A") return r.InclApt == 1;
  return false;
}

}  // namespace sv
