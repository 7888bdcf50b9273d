#pragma once
// The Atlanta row of the report examples: layer 1 scattered 2500 ft and layer
// 2 broken 10000 ft above a station at 1010 ft, 10 knots from 270, 59 F,
// 7 miles, 1013.25 mb.
#include <QFile>
#include <QTemporaryDir>

#include "platform/database.h"
#include "shared/program_folder.h"
#include "weather/weather_row.h"
#include "weather_rows.h"

namespace sv::test {

inline WeatherRow katl_row(const QString& id = QStringLiteral("KATL")) {
  WeatherRow r;
  r.ID = id;
  r.Cl1Coverage = 3;
  r.cl1Base = 3510;
  r.Cl2Coverage = 7;
  r.cl2Base = 11010;
  r.w0Spd = 10;
  r.w0Dir = 270;
  r.t0Deg = 59;
  r.Visibility = 7;
  r.Pressure = 1013.25;
  return r;
}

// Puts a database with the weather tables into the folder: it is made once
// per test program and copied, as filling Stations from the shipped list is
// the slow part of a fixture.
inline bool seed_database(const ProgramFolder& folder) {
  static QTemporaryDir dir;
  static const bool made = [] {
    Database db(dir.filePath(QLatin1String(kDatabaseFile)));
    return ensure_weather_schema(db);
  }();
  return made && QFile::copy(dir.filePath(QLatin1String(kDatabaseFile)), folder.path(QLatin1String(kDatabaseFile)));
}

// Stores the rows and sets the station's Stations altitude (metres); 308 m is 1010 ft.
inline bool store_with_altitude(const ProgramFolder& folder, const QList<WeatherRow>& rows, const QString& id,
                                double metres) {
  if (!seed_database(folder) || !store_rows(folder, rows)) return false;
  Database db(folder);
  QSqlQuery q = db.query(QStringLiteral("UPDATE Stations SET Altitude = ? WHERE ID = ?"));
  q.addBindValue(metres);
  q.addBindValue(id);
  return q.exec();
}

}  // namespace sv::test
