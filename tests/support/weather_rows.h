#pragma once
// Weather rows put straight into a test program folder's database (for tests
// that link the weather library).
#include "platform/database.h"
#include "shared/program_folder.h"
#include "weather/weather_row.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"

#include <QList>

namespace sv::test {

inline bool store_rows(const ProgramFolder& folder, const QList<WeatherRow>& rows) {
  Database db(folder);
  if (!ensure_weather_schema(db)) return false;
  WeatherTable table(db);
  for (const WeatherRow& row : rows)
    if (table.add(row) != Stored::Ok) return false;
  return true;
}

inline std::optional<WeatherRow> stored_row(const ProgramFolder& folder, const QString& id) {
  Database db(folder);
  return WeatherTable(db).find(id);
}

}  // namespace sv::test
