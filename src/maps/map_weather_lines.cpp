/*
 * Formats the four weather lines for a station picked on the moving map. Cloud bases go through
 * report_height with the station's own elevation, and temperature goes through report_temperature.
 * Visibility is capped at UnlimitedVis, scaled by the units' distance factor and floored.
 */
#include "maps/map_weather_lines.h"

#include "shared/num.h"
#include "shared/parms.h"
#include "weather/weather_row.h"
#include "wxfetch/report_units.h"

namespace sv {

namespace {

// " SCT @ 2500", " BKN @ ..." or " OVC @ ..."; empty for a cover above eight eighths.
QString layer(int coverage, int32_t base, int elevation, const ReportUnits& units) {
  const char* word = nullptr;
  // Coverage is in eighths: below 4 is scattered, 4 to 7 broken and exactly 8 overcast. Negative
  // values also read scattered here.
  if (coverage < 4) word = " SCT @ ";
  else if (coverage < 8) word = " BKN @ ";
  else if (coverage == 8) word = " OVC @ ";
  if (!word) return {};
  return QLatin1String(word) + QString::number(report_height(base, elevation, units));
}

}  // namespace

MapWeatherLines map_weather_lines(const WeatherRow& row, int station_elevation_ft, const Parms& parms) {
  const ReportUnits units = ReportUnits::from_uom(parms.UOM);
  // Any distance factor other than 1 is labelled as kilometres.
  const bool km = units.distance_factor != 1;
  const int e = station_elevation_ft;

  MapWeatherLines lines;
  lines[0] = QStringLiteral("C1:");
  // A negative first coverage leaves just "C1:", while the second line treats any non-zero
  // coverage, negative included, as a layer.
  if (row.Cl1Coverage == 0) lines[0] += QStringLiteral(" clear.");
  else if (row.Cl1Coverage > 0) lines[0] += layer(row.Cl1Coverage, row.cl1Base, e, units);
  lines[1] = row.Cl2Coverage == 0 ? QStringLiteral("C2: None")
                                  : QStringLiteral("C2:") + layer(row.Cl2Coverage, row.cl2Base, e, units);
  lines[2] = QStringLiteral("Wind:%1 kts @ %2").arg(row.w0Spd).arg(row.w0Dir);
  // For example, a reading of 35 with UnlimitedVis at 20 shows 20 times the distance factor,
  // floored.
  const double vis = row.Visibility > parms.UnlimitedVis ? parms.UnlimitedVis : row.Visibility;
  lines[3] = QStringLiteral("Temp:%1 Vis:%2%3")
                 .arg(report_temperature(row.t0Deg, units))
                 .arg(num::int_floor(units.distance_factor * vis))
                 .arg(QLatin1String(km ? " km" : " mi"));
  return lines;
}

}  // namespace sv
