#include "planning/region_form.h"

#include "shared/num.h"

namespace sv {

namespace {

RegionBound bound(int32_t degrees, int16_t more, int16_t hemisphere) {
  return {QString::number(degrees), more == 1, hemisphere == 1};
}

int16_t flag(bool on) { return int16_t(on ? 1 : 0); }

// The way back: a bound's degrees (already read as a whole number) and its two flags.
void store_bound(const RegionBound& b, int32_t whole_degrees, int32_t& degrees, int16_t& more, int16_t& hemisphere) {
  degrees = whole_degrees;
  more = flag(b.more);
  hemisphere = flag(b.hemisphere);
}

std::optional<int32_t> whole(const QString& text) {
  const auto v = num::parse(text);
  if (!v) return std::nullopt;
  return num::to_int32(*v);
}

}  // namespace

RegionForm form_from(const LoadRegion& r) {
  RegionForm f;
  f.west = bound(r.WestLon, r.WestMore, r.WestIsWest);
  f.east = bound(r.EastLon, r.EastMore, r.EastIsWest);
  f.north = bound(r.NorthLat, r.NorthMore, r.NorthIsNorth);
  f.south = bound(r.SouthLat, r.SouthMore, r.SouthIsNorth);
  f.vor = r.InclVor != 0;
  f.ndb = r.InclNdb != 0;
  f.wpt = r.InclWpt != 0;
  f.apt = r.InclApt != 0;
  return f;
}

std::optional<LoadRegion> region_from(const RegionForm& f) {
  const auto west = whole(f.west.degrees), east = whole(f.east.degrees);
  const auto north = whole(f.north.degrees), south = whole(f.south.degrees);
  if (!west || !east || !north || !south) return std::nullopt;
  LoadRegion r;
  store_bound(f.west, *west, r.WestLon, r.WestMore, r.WestIsWest);
  store_bound(f.east, *east, r.EastLon, r.EastMore, r.EastIsWest);
  store_bound(f.north, *north, r.NorthLat, r.NorthMore, r.NorthIsNorth);
  store_bound(f.south, *south, r.SouthLat, r.SouthMore, r.SouthIsNorth);
  r.InclVor = flag(f.vor);
  r.InclNdb = flag(f.ndb);
  r.InclWpt = flag(f.wpt);
  r.InclApt = flag(f.apt);
  return r;
}

bool apply_plan_region(const QStringList& lines, RegionForm& form) {
  // Which bound each line sets, which field it reads, and the More and
  // hemisphere settings for a value that is not negative (a negative one
  // takes the opposite of both).
  struct Rule {
    RegionBound RegionForm::*bound;
    int field;
    bool more, hemisphere;
  };
  const Rule rules[4] = {{&RegionForm::north, 1, true, true},
                         {&RegionForm::east, 2, true, false},
                         {&RegionForm::south, 1, false, true},
                         {&RegionForm::west, 2, false, false}};
  for (int i = 0; i < 4; ++i) {
    if (i >= lines.size()) return false;
    const QStringList fields = lines[i].split(u'|');
    // The field lies between two separators.
    if (fields.size() < rules[i].field + 2) return false;
    const auto value = num::parse(fields[rules[i].field]);
    if (!value) return false;
    const bool negative = *value < 0;
    RegionBound& b = form.*rules[i].bound;
    b.degrees = QString::number(num::cint(std::abs(*value)));
    b.more = rules[i].more != negative;
    b.hemisphere = rules[i].hemisphere != negative;
  }
  return true;
}

}  // namespace sv
