/*
 * Builds one station's weather sentence for the gauge marquee from a WeatherRow, in the units that
 * ReportUnits picks from the UOM setting. The sky layers come first, then surface wind,
 * temperature, visibility and pressure. The result ends with a space.
 */
#include "gauge/sender/gauge_sentence.h"

#include "weather/weather_row.h"
#include "wxfetch/report_units.h"

namespace sv {

namespace {

// The first layer's cover words start in lower case, the second layer's in
// capitals; a cover that matches none gives no layer.
QString cover_word(int coverage, bool first_layer) {
  // Coverage 1 to 3 reads scattered, 4 to 7 broken and 8 overcast. A negative coverage reads
  // Scattered on the second layer only; on the first layer it gives no words, and any coverage
  // above 8 gives none on either layer.
  if (coverage >= 1 && coverage <= 3) return first_layer ? QStringLiteral(" scattered at ") : QStringLiteral(" Scattered at ");
  if (coverage >= 4 && coverage <= 7) return first_layer ? QStringLiteral(" broken at ") : QStringLiteral(" Broken at ");
  if (coverage == 8) return first_layer ? QStringLiteral(" overcast at ") : QStringLiteral(" Overcast at ");
  if (!first_layer && coverage < 0) return QStringLiteral(" Scattered at ");
  return {};
}

// The height comes from report_height with the station's elevation, followed by the unit's height
// word.
QString layer_height(int base, int elevation, const ReportUnits& u) {
  return QString::number(report_height(base, elevation, u)) + u.height_word;
}

}  // namespace

QString gauge_sentence(const WeatherRow& row, int elevation, const QString& uom, double unlimited_vis) {
  const ReportUnits u = ReportUnits::from_uom(uom);
  QString s = QStringLiteral("Current Weather for ") + row.ID + QStringLiteral("... Skies");

  // A first layer of 0 says Clear, while a second layer of 0 is left out entirely.
  if (row.Cl1Coverage == 0) {
    s += QStringLiteral(" Clear.");
  } else {
    const QString word = cover_word(row.Cl1Coverage, true);
    if (!word.isEmpty()) s += word + layer_height(row.cl1Base, elevation, u);
  }
  if (row.Cl2Coverage != 0) {
    const QString word = cover_word(row.Cl2Coverage, false);
    if (!word.isEmpty()) s += QStringLiteral(" Second layer of clouds") + word + layer_height(row.cl2Base, elevation, u);
  }

  s += QStringLiteral(" Surface winds are ") + QString::number(row.w0Spd) + QStringLiteral(" knots from ") +
       QString::number(row.w0Dir) + QStringLiteral(" degrees.");
  s += QStringLiteral(" Temperature is ") + report_temperature(row.t0Deg, u) + QLatin1Char('.');
  s += QStringLiteral(" Visibility is ") + report_visibility(row.Visibility, unlimited_vis, u) + u.distance_word;
  // Units in inches say "barometer"; all others say "pressure".
  s += (u.inches ? QStringLiteral(" Reported barometer is ") : QStringLiteral(" Reported pressure is ")) +
       report_pressure(row.Pressure, u) + QLatin1Char('.');
  return s + QLatin1Char(' ');
}

}  // namespace sv
