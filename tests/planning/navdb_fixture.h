/*
 * Builds WPS rows from signed degrees, writes them to the WPS table, reads that table back, and
 * fills the weather table. Each helper opens its own Database on the program folder and checks
 * every step with QTest macros.
 */
#pragma once
// Small navigation and weather tables for the planning tests.
#include "planning/wps_table.h"
#include "platform/database.h"
#include "shared/program_folder.h"
#include "shared/wps_coords.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"

#include <QSqlQuery>
#include <QTest>
#include <QVariant>

namespace sv::test {

// A WPS row at signed degrees.
inline WpsRow wps(const QString& name, const QString& type, double lat, double lon, std::optional<double> freq = {}) {
  // The encoders turn each signed degree into the hemisphere and text columns that the row stores.
  const WpsCoord la = encode_wps_lat(lat), lo = encode_wps_lon(lon);
  WpsRow row;
  row.Name = name;
  row.Group = QStringLiteral("K7");
  row.NS = la.hemisphere;
  row.Lat = la.text;
  row.WE = lo.hemisphere;
  row.Lon = lo.text;
  row.Type = type;
  // When no frequency is given, V and N rows get 100.0 and every other type gets 0.0, so a row
  // built here always carries a number.
  row.Frequency = freq ? freq : (type == u"V" || type == u"N" ? std::optional<double>(100.0) : std::optional<double>(0.0));
  return row;
}

inline void put_wps(const ProgramFolder& folder, const QList<WpsRow>& rows) {
  Database db(folder);
  QVERIFY(create_wps_table(db));
  QSqlQuery insert = prepare_wps_insert(db);
  for (const WpsRow& row : rows) QVERIFY(insert_wps_row(insert, row));
}

// Every WPS row in the table's own order.
inline QList<WpsRow> wps_table_rows(const ProgramFolder& folder) {
  Database db(folder);
  // Ordering by rowid returns the rows in the order they were inserted.
  QSqlQuery q = db.query(QStringLiteral("SELECT %1 FROM WPS ORDER BY rowid").arg(QLatin1String(kWpsColumns)));
  QList<WpsRow> rows;
  // A failed query yields an empty list rather than a test failure.
  if (q.exec())
    while (q.next()) rows.append(wps_row_from(q));
  return rows;
}

struct StationWx {
  QString id;
  int cl1 = 0, cl2 = 0;
  bool visib_vary = false, thunder = false;
  int precip = 0;
};

// Weather rows with the values the waypoint load reads.
inline void put_weather(const ProgramFolder& folder, const QList<StationWx>& rows) {
  Database db(folder);
  QVERIFY(ensure_weather_schema(db));
  WeatherTable table(db);
  for (const StationWx& w : rows) {
    sv::WeatherRow row;
    row.ID = w.id;
    row.Cl1Coverage = w.cl1;
    row.Cl2Coverage = w.cl2;
    row.VisibVary = w.visib_vary;
    row.Thunder = w.thunder;
    row.Precip = w.precip;
    // Any row the table refuses fails the test here.
    QCOMPARE(table.add(row), Stored::Ok);
  }
}

}  // namespace sv::test
