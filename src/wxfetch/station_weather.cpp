/*
 * Opens the database once to read a station's elevation and its Weather row, sorting the result
 * into found, not found or failed, and words the failure message.
 */
#include "wxfetch/station_weather.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "weather/stations_table.h"
#include "weather/weather_table.h"

namespace sv {

StationWeather read_station_weather(const ProgramFolder& folder, const QString& id) {
  StationWeather read;
  Database db(folder);
  if (!db.ok()) {
    read.outcome = StationWeather::Failed;
    read.error = db.error();
    return read;
  }
  // The elevation is read before WeatherTable opens, so the tables exist when find runs.
  read.elevation = get_stn_elev(db, id);  // makes the weather tables when missing
  WeatherTable table(db);
  if (std::optional<WeatherRow> row = table.find(id, &read.empty_fields)) {
    read.outcome = StationWeather::Found;
    read.row = std::move(*row);
  } else if (!table.error().isEmpty()) {
    read.outcome = StationWeather::Failed;
    read.error = table.error();
  }
  return read;
}

void show_read_failure(MessageBox& box, const QString& reason) {
  box.show(QStringLiteral("The weather database cannot be read: %1").arg(reason), QStringLiteral("Error!"), Buttons::Ok,
           {Icon::Exclamation});
}

}  // namespace sv
