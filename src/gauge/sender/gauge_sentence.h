#pragma once
// The gauge's weather sentence of one station: sky, winds, temperature,
// visibility and pressure in the unit the settings choose, heights above the
// station. It is the gauge's own wording, apart from the station reports'.
#include <QString>

namespace sv {

struct WeatherRow;

// `elevation`: the station's, whole feet; `uom`: "U", "F" or "M";
// visibility above `unlimited_vis` miles counts as that.
QString gauge_sentence(const WeatherRow& row, int elevation, const QString& uom, double unlimited_vis);

}  // namespace sv
