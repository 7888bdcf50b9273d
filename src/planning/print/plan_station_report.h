#pragma once
// The printout's own report of a station's current weather: skies, a second
// cloud layer when there is one, surface wind, temperature, visibility and
// pressure, one line each (ended by a line feed), in the units of the setting
// UOM. No title line.
#include <QString>

namespace sv {

struct Context;

// `station` is the closest-station text ("KATL-Atlanta, GA"). A station
// without a Weather row shows "ICAO Station Weather not Found" and gives
// empty text, as does a database that cannot be read (after its message).
QString Plan_Station_Report(Context& ctx, const QString& station);

}  // namespace sv
