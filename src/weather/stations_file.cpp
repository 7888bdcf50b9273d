/*
 * Decodes the shipped station list as Windows-1252 and splits each non-blank line on semicolons. A
 * line is kept only when its identifier and both positions read. Positions go from "DD-MM[-SS]H"
 * to the compact hemisphere form, and every other line is counted in `left_out`.
 */
#include "weather/stations_file.h"

#include "shared/num.h"
#include "shared/text_file.h"

#include <QRegularExpression>

namespace sv {

QString station_position(const QString& text, bool longitude) {
  static const QRegularExpression lat(QStringLiteral("^(\\d{1,2})-(\\d{2})(?:-\\d{1,2})?([NS])$"));
  static const QRegularExpression lon(QStringLiteral("^(\\d{1,3})-(\\d{2})(?:-\\d{1,2})?([EW])$"));
  const QRegularExpressionMatch m = (longitude ? lon : lat).match(text.trimmed());
  if (!m.hasMatch()) return {};
  // Degrees are zero-padded and seconds dropped: "5-07-30N" as a latitude gives "05" + "07" + "N"
  // = "0507N".
  return m.captured(1).rightJustified(longitude ? 3 : 2, u'0') + m.captured(2) + m.captured(3);
}

StationsFile parse_stations_file(const QByteArray& bytes) {
  StationsFile out;
  for (const QString& line : text::split_lines(text::decode_1252(bytes))) {
    if (line.trimmed().isEmpty()) continue;
    const QStringList f = line.split(u';');
    StationRow row;
    // With fewer than 9 fields the identifier stays empty, so the line is counted out below; this
    // also keeps the reads of fields 3 to 5 within the list.
    if (f.size() >= 9) {
      row.ID = f[0].trimmed();
      row.Latitude = station_position(f[7], false);
      row.Longitude = station_position(f[8], true);
    }
    if (row.ID.isEmpty() || row.Latitude.isEmpty() || row.Longitude.isEmpty()) {
      ++out.left_out;
      continue;
    }
    row.Name = f[3].trimmed();
    row.StateCode = f[4].trimmed();
    row.Country = f[5].trimmed();
    // A line of 12 fields lacks the two upper-air position fields, so its
    // elevation stands two places earlier.
    const qsizetype elevation_field = f.size() == 12 ? 9 : 11;
    // A 12-field line takes field 9; any other takes field 11, and a line of 10 or 11 fields has
    // no such field, so its Altitude stays 0, as does an unreadable number.
    if (elevation_field < f.size()) row.Altitude = num::parse(f[elevation_field]).value_or(0.0);
    out.rows.append(row);
  }
  return out;
}

}  // namespace sv
