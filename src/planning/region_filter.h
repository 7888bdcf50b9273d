#pragma once
// Which WPS rows a waypoint load admits: without a custom region the
// database-access setting decides; with one, the 16 bound tests and the type
// includes.
#include "shared/load_region.h"

#include <QString>
#include <cstdint>

namespace sv {

// Database access: 0 Americas, 1 Europe-Other, 2 All, 3 None (no rows at all;
// the load skips the table before asking). Other values admit every row.
bool wayp_admits(int16_t wayp, int we, int lon_deg);

// The custom region: false as soon as one applying bound test excludes the
// row, then only the included types pass.
bool region_admits(const LoadRegion& r, const QString& type, int ns, int lat_deg, int we, int lon_deg);

}  // namespace sv
