#pragma once
// Small navigation and weather tables for the planning tests.
#include "planning/wps_table.h"
#include "platform/database.h"
#include "shared/program_folder.h"
#include "shared/wps_coords.h"

#include <QSqlQuery>
#include <QTest>
#include <QVariant>

namespace sv::test {

// A WPS row at signed degrees.
inline WpsRow wps(const QString& name, const QString& type, double lat, double lon, std::optional<double> freq = {}) {
  const WpsCoord la = encode_wps_lat(lat), lo = encode_wps_lon(lon);
  WpsRow row;
  row.Name = name;
  row.Group = QStringLiteral("K7");
  row.NS = la.hemisphere;
  row.Lat = la.text;
  row.WE = lo.hemisphere;
  row.Lon = lo.text;
  row.Type = type;
  row.Frequency = freq ? freq : (type == u"V" || type == u"N" ? std::optional<double>(100.0) : std::optional<double>(0.0));
  return row;
}

inline void put_wps(const ProgramFolder& folder, const QList<WpsRow>& rows) {
  Database db(folder);
  QVERIFY(create_wps_table(db));
  QSqlQuery insert = prepare_wps_insert(db);
  for (const WpsRow& row : rows) QVERIFY(insert_wps_row(insert, row));
}

struct WeatherRow {
  QString id;
  int cl1 = 0, cl2 = 0;
  bool visib_vary = false, thunder = false;
  int precip = 0;
};

// The Weather columns the waypoint load reads.
inline void put_weather(const ProgramFolder& folder, const QList<WeatherRow>& rows) {
  Database db(folder);
  QVERIFY(db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS Weather (ID TEXT, Cl1Coverage INTEGER, Cl2Coverage "
                                 "INTEGER, VisibVary INTEGER, Thunder INTEGER, Precip INTEGER)")));
  QSqlQuery q = db.query(QStringLiteral("INSERT INTO Weather (ID, Cl1Coverage, Cl2Coverage, VisibVary, Thunder, Precip) "
                                        "VALUES (?, ?, ?, ?, ?, ?)"));
  for (const WeatherRow& w : rows) {
    q.addBindValue(w.id);
    q.addBindValue(w.cl1);
    q.addBindValue(w.cl2);
    q.addBindValue(w.visib_vary ? -1 : 0);
    q.addBindValue(w.thunder ? -1 : 0);
    q.addBindValue(w.precip);
    QVERIFY(q.exec());
  }
}

}  // namespace sv::test
