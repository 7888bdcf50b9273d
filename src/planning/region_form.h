#pragma once
// The load region as the region window shows it: four bound boxes with their
// More/Less options and hemisphere boxes, and the four include boxes. The
// window binds its controls to this; the rules live here.
#include "shared/load_region.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

struct RegionBound {
  QString degrees;        // the box text
  bool more = false;      // "More" selected, else "Less"
  bool hemisphere = false;  // "West" (longitudes) or "North" (latitudes) checked
};

struct RegionForm {
  RegionBound west, east, north, south;
  bool vor = false, ndb = false, wpt = false, apt = false;
};

// The controls as the window opens them on the region.
RegionForm form_from(const LoadRegion& region);

// The region the controls hold; nothing when a bound box does not hold a
// whole number (the save must not go on with it).
std::optional<LoadRegion> region_from(const RegionForm& form);

// "Load Special Flight Plan Region": the bounds from the first four plan
// lines (name|lat|lon|...): line 1 north, 2 east, 3 south, 4 west. False when
// a line lacks its field or it is not a number; what was set before stays.
bool apply_plan_region(const QStringList& plan_lines, RegionForm& form);

// The file-in-use label: "0" shows as empty.
inline QString region_label(const QString& custom_db) { return custom_db == u"0" ? QString() : custom_db; }

}  // namespace sv
