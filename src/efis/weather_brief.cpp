/*
 * Turns a weather table row into four short lines: the first cloud layer, the second layer, the
 * wind, and the temperature with visibility. Units are feet and miles, or metric, chosen by
 * Parms::UOM. Cloud heights are given above the station's elevation. read_weather_brief looks up
 * that elevation and the station's row before building the lines.
 */
#include "efis/weather_brief.h"

#include "platform/database.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "weather/stations_table.h"
#include "weather/weather_row.h"
#include "weather/weather_table.h"

namespace sv {

BriefFactors brief_factors(const Parms& parms) {
  // A UOM of "M" or "F" scales heights by 0.30497 and distances by 1.6; any other UOM keeps
  // BriefFactors' defaults.
  const bool metric = parms.UOM == u"M" || parms.UOM == u"F";
  return metric ? BriefFactors{0.30497, 1.6, true} : BriefFactors{};
}

QString brief_layer(int32_t coverage, int32_t base, int elevation, double height_factor, QLatin1String at) {
  const char* word = nullptr;
  // Coverage under 4 reads SCT, 4 to 7 BKN and exactly 8 OVC; above 8 the layer is empty. For
  // example, coverage 5 at base 3500 over a 500 ft station with factor 1 gives " BKN @ 3000".
  if (coverage < 4) word = " SCT";
  else if (coverage < 8) word = " BKN";
  else if (coverage == 8) word = " OVC";
  if (!word) return {};
  return QLatin1String(word) + at + QString::number(num::int_floor(height_factor * (base - elevation)));
}

WeatherBrief weather_brief(const WeatherRow& row, int station_elevation_ft, const Parms& parms) {
  const BriefFactors f = brief_factors(parms);
  const QLatin1String unit(f.metric ? " km" : " mi");
  const auto layer = [&](int32_t coverage, int32_t base) {
    return brief_layer(coverage, base, station_elevation_ft, f.height, QLatin1String(" @ "));
  };

  WeatherBrief b;
  b[0] = QStringLiteral("C1:");
  // A negative first-layer coverage leaves the line as just "C1:".
  if (row.Cl1Coverage == 0) b[0] += QStringLiteral(" clear.");
  else if (row.Cl1Coverage > 0) b[0] += layer(row.Cl1Coverage, row.cl1Base);
  b[1] = row.Cl2Coverage == 0 ? QStringLiteral("C2: None")
                              : QStringLiteral("C2:") + layer(row.Cl2Coverage, row.cl2Base);
  b[2] = QStringLiteral("Wind:%1 kts @ %2").arg(row.w0Spd).arg(row.w0Dir);
  // Only "U" keeps the row's temperature as stored; every other UOM converts it through
  // num::celsius.
  const int temp = parms.UOM == u"U" ? row.t0Deg : num::celsius(row.t0Deg);
  // Visibility is capped at UnlimitedVis: a reading of 30 with a cap of 20 in metric gives
  // floor(20 * 1.6) = 32 " km".
  const double vis = row.Visibility > parms.UnlimitedVis ? parms.UnlimitedVis : row.Visibility;
  b[3] = QStringLiteral("Temp:%1 Vis:%2%3").arg(temp).arg(num::int_floor(vis * f.distance)).arg(unit);
  return b;
}

std::optional<WeatherBrief> read_weather_brief(Context& ctx, const QString& station) {
  // The elevation is read before the database opens. A failed open or an unknown station gives
  // nullopt.
  const int elevation = get_stn_elev(ctx.folder, station);
  Database db(ctx.folder);
  if (!db.ok()) return std::nullopt;
  const auto row = WeatherTable(db).find(station);
  if (!row) return std::nullopt;
  return weather_brief(*row, elevation, ctx.state.parms);
}

}  // namespace sv
