/*
 * Renders one weather-table row as a sentence, in GPS or ATC form, or first looks the row up by
 * station. The station lookup opens the database from the program folder, finds the row and the
 * station's elevation, then formats it. Cloud heights, temperature, visibility and pressure come
 * from the report-unit helpers chosen by the UOM setting.
 */
#include "gpsatc/gps_weather_sentence.h"

#include "platform/database.h"
#include "weather/stations_table.h"
#include "weather/weather_row.h"
#include "weather/weather_table.h"
#include "wxfetch/report_units.h"

namespace sv {

namespace {

// A cloud layer: its cover word and its height above the station.
QString cloud_piece(int coverage, int base, int elevation, const ReportUnits& u, SentenceForm form) {
  // Coverage maps to words: 0 is clear, 1 to 3 scattered, 4 to 7 broken and 8 overcast. Anything
  // else gives an empty piece. Only the capital of "clear" differs between the two forms.
  if (coverage == 0) return form == SentenceForm::Gps ? QStringLiteral(" clear.") : QStringLiteral(" Clear.");
  QString word;
  if (coverage > 0 && coverage < 4) word = QStringLiteral(" Scattered at ");
  else if (coverage >= 4 && coverage < 8) word = QStringLiteral(" Broken at ");
  else if (coverage == 8) word = QStringLiteral(" Overcast at ");
  else return {};
  // For example, coverage 5 gives " Broken at ", the height above the station in the chosen unit,
  // and that unit's word.
  return word + QString::number(report_height(base, elevation, u)) + u.height_word;
}

}  // namespace

QString weather_sentence(const WeatherRow& row, int elevation, const QString& uom, double unlimited_vis,
                         SentenceForm form) {
  const ReportUnits u = ReportUnits::from_uom(uom);
  const bool gps = form == SentenceForm::Gps;
  // The GPS form separates its pieces with fifteen dots. The ATC form uses one full stop and
  // starts each later piece with a space instead.
  const QString sep = gps ? QStringLiteral("...............") : QStringLiteral(".");
  const QString temperature = report_temperature(row.t0Deg, u);
  const QString visibility = report_visibility(row.Visibility, unlimited_vis, u);
  const QString pressure = report_pressure(row.Pressure, u);

  QString s;
  if (gps) s = QStringLiteral("Current Weather for: ") + row.ID + sep + QStringLiteral("Skies:");
  else s = QStringLiteral("Current Weather for ") + row.ID + QStringLiteral("...Skies...");
  s += cloud_piece(row.Cl1Coverage, row.cl1Base, elevation, u, form) + sep;
  // The second layer appears only when its coverage is nonzero.
  if (row.Cl2Coverage != 0) {
    s += (gps ? QString() : QStringLiteral(" ")) + QStringLiteral("Second layer of clouds") +
         cloud_piece(row.Cl2Coverage, row.cl2Base, elevation, u, form) + sep;
  }
  const QString lead = gps ? QString() : QStringLiteral(" ");
  s += lead + QStringLiteral("Surface winds are ") + QString::number(row.w0Spd) + QStringLiteral(" knots from ") +
       QString::number(row.w0Dir) + QStringLiteral(" degrees.") + sep;
  s += lead + QStringLiteral("Temperature is ") + temperature + QStringLiteral(".") + sep;
  s += lead + QStringLiteral("Visibility is ") + visibility + u.distance_word + sep;
  // Units that report in inches name the value a barometer; all other units call it pressure.
  s += lead + (u.inches ? QStringLiteral("Reported barometer is ") : QStringLiteral("Reported pressure is ")) +
       pressure + QStringLiteral(".");
  return s;
}

QString station_sentence(const ProgramFolder& folder, const QString& station, const QString& uom,
                         double unlimited_vis, SentenceForm form) {
  // An empty station returns before any database is opened.
  if (station.isEmpty()) return {};
  Database db(folder);
  if (!db.ok()) return {};
  return station_sentence(db, station, uom, unlimited_vis, form);
}

QString station_sentence(Database& db, const QString& station, const QString& uom, double unlimited_vis,
                         SentenceForm form) {
  // Only the first four characters name the station, so for example a six-character station text
  // is looked up by its first four.
  const QString id = station.left(4);
  if (id.isEmpty()) return {};
  const std::optional<WeatherRow> row = WeatherTable(db).find(id);
  if (!row) return {};
  return weather_sentence(*row, get_stn_elev(db, id), uom, unlimited_vis, form);
}

}  // namespace sv
