#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/program.h"
#include "platform/database.h"
#include "shared/num.h"
#include "weather/station_list_fill.h"
#include "weather/weather_schema.h"

namespace sv {

// The station list the weather in the database gives, a station a line:
// id, latitude, longitude, name, state code, country, tab-separated.
int drive_stations(Driven& d, const DriverArgs&) {
  Database db(d.program.ctx().folder);
  QString error;
  if (!db.ok() || !ensure_weather_schema(db, &error)) {
    d.out << "stations: " << (db.ok() ? error : db.error()) << '\n';
    return 1;
  }
  // A database whose pages cannot be read is an error, never an empty list.
  const std::optional<QList<StationRec>> stations = read_select_stations(db, &error);
  if (!error.isEmpty()) {
    d.out << "stations: " << error << '\n';
    return 1;
  }
  for (const StationRec& s : stations.value_or(QList<StationRec>{}))
    d.out << s.ID << '\t' << num::str(s.Lat) << '\t' << num::str(s.Lon) << '\t' << s.Name << '\t' << s.StateCode
          << '\t' << s.Country << '\n';
  return 0;
}

}  // namespace sv
