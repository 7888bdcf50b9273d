#pragma once
// One station's Weather row with the station's elevation, read in one opening
// of the database for a report. A database that cannot be read is told apart
// from a station that has no row, so a report can leave its target as it was
// and say why.
#include <QString>
#include <QStringList>

#include "weather/weather_row.h"

namespace sv {

class MessageBox;
class ProgramFolder;

struct StationWeather {
  enum Outcome { Found, NotFound, Failed };
  Outcome outcome = NotFound;
  WeatherRow row;
  QStringList empty_fields;  // the row's fields that hold no value
  int elevation = 0;         // whole feet; 0 for a station the Stations table lacks
  QString error;      // why the database could not be read
};

// The row found as [ID] = "id" finds it (letter case aside; the identifier is a bound value).
StationWeather read_station_weather(const ProgramFolder& folder, const QString& id);

// The message of a report that found no row.
inline constexpr auto kStationNotFound = "ICAO Station Weather not Found";

// Tells the user that the weather database could not be read, and why.
void show_read_failure(MessageBox& box, const QString& reason);

}  // namespace sv
