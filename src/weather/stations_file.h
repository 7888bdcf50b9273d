#pragma once
// The shipped station list (NOAA's "nsd_cccc.txt": semicolon-separated, one
// station a line) turned into rows of the table "Stations".
#include <QByteArray>
#include <QList>
#include <QString>

namespace sv {

inline constexpr auto kStationsResource = ":/data/reference/stations-nsd_cccc.txt";

struct StationRow {
  QString ID;
  QString Latitude;   // "DDMMN": degrees, minutes, hemisphere (seconds dropped)
  QString Longitude;  // "DDDMME"
  QString Name;
  QString StateCode;
  QString Country;
  double Altitude = 0;  // metres; 0 where the list gives none
  bool Celcius = true;  // reports give Celsius everywhere
};

struct StationsFile {
  QList<StationRow> rows;
  int left_out = 0;  // lines without a readable identifier or position
};

StationsFile parse_stations_file(const QByteArray& bytes);

// "DD-MM[-SS]H" as "DDMMH" (latitude, two degree digits) or "DDDMMH"
// (longitude, three); empty when the text is not such a position.
QString station_position(const QString& text, bool longitude);

}  // namespace sv
