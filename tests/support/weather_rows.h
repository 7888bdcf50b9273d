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

// A station's row with two cloud layers, a westerly wind, a temperature (F)
// and a visibility: what the panels' weather lines read.
inline WeatherRow cloud_row(const char* id, int cover1, int base1, int cover2, int base2, int temp_f, double vis,
                            int wind_kts) {
  WeatherRow r;
  r.ID = QLatin1String(id);
  r.Cl1Coverage = cover1;
  r.cl1Base = base1;
  r.Cl2Coverage = cover2;
  r.cl2Base = base2;
  r.w0Spd = wind_kts;
  r.w0Dir = 270;
  r.t0Deg = temp_f;
  r.Visibility = vis;
  return r;
}

inline std::optional<WeatherRow> stored_row(const ProgramFolder& folder, const QString& id) {
  Database db(folder);
  return WeatherTable(db).find(id);
}

}  // namespace sv::test
