/*
 * Implements the weather command. It opens the database in the program folder and makes sure the
 * weather schema exists. It then looks up the one named station and prints each weather field as a
 * name=value line.
 */
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/program.h"
#include "platform/database.h"
#include "shared/num.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"

namespace sv {

// One station's Weather row, a field a line in the table's order.
int drive_weather(Driven& d, const DriverArgs& args) {
  if (args.positional.size() != 1) return wrong_command_line(d, "weather: name one station");
  Database db(d.program.ctx().folder);
  QString error;
  if (!db.ok() || !ensure_weather_schema(db, &error)) {
    // The message comes from whichever step failed: the database's own error when it did not open,
    // otherwise the schema error.
    d.out << "weather: " << (db.ok() ? error : db.error()) << '\n';
    return 1;
  }
  const std::optional<WeatherRow> row = WeatherTable(db).find(args.positional[0]);
  if (!row) {
    d.out << "No weather for " << args.positional[0] << ".\n";
    return 1;
  }
  for (const WeatherField& f : weather_fields()) {
    const QVariant v = f.get(*row);
    // Int and double values go through num::str so numbers print in the program's number form;
    // anything else prints as its text.
    const bool is_number = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double;
    d.out << f.name << '=' << (is_number ? num::str(v.toDouble()) : v.toString()) << '\n';
  }
  return 0;
}

}  // namespace sv
