// The weather tables in the database: first-run creation with the shipped
// stations, the look-ups by station and the engine behaviours callers rely on.
#include "platform/database.h"
#include "test_context.h"
#include "weather/stations_file.h"
#include "weather/stations_table.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"

#include <QTest>

using namespace sv;

namespace {

// INSERT OR REPLACE lets an id be put again, overwriting the earlier row. Latitude, longitude and
// Celcius are fixed, so only the id and altitude vary.
void put_station(Database& db, const QString& id, double altitude) {
  QSqlQuery q = db.query(QStringLiteral("INSERT OR REPLACE INTO Stations (ID, Latitude, Longitude, Altitude, Celcius) "
                                        "VALUES (?, '0000N', '00000E', ?, -1)"));
  q.addBindValue(id);
  q.addBindValue(altitude);
  QVERIFY(q.exec());
}

// The row holds only an id, an observation, one temperature and a precipitation code of 0, which
// is enough for the table to store it.
WeatherRow row(const QString& id, int t0) {
  WeatherRow r;
  r.ID = id;
  r.Observation = QStringLiteral("METAR");
  r.t0Deg = t0;
  r.Precip = 0;
  return r;
}

}  // namespace

class TestWeatherDb : public QObject {
  Q_OBJECT
 private slots:
  // The station count is taken as a floor, not an exact number. Celcius = -1 is counted as 1 by
  // SUM, so comparing the two counts shows that every shipped station has it set.
  void first_run_creates_tables_with_the_shipped_stations() {
    test::TestContext t;
    Database db(t.folder);
    QVERIFY(db.ok());
    QString error;
    QVERIFY2(ensure_weather_schema(db, &error), qPrintable(error));
    QVERIFY(db.has_table(QStringLiteral("weather")));  // names compare without regard to case
    QVERIFY(db.has_table(QStringLiteral("SELECTSTATIONS")));

    QSqlQuery q = db.query(QStringLiteral(
        "SELECT COUNT(*), SUM(Celcius = -1) FROM Stations"));
    QVERIFY(q.exec() && q.next());
    QVERIFY(q.value(0).toInt() > 6690);  // only lines without a readable position are left out
    QCOMPARE(q.value(0).toInt(), q.value(1).toInt());

    QSqlQuery katl = db.query(QStringLiteral(
        "SELECT Latitude, Longitude, Name, \"State Code\", Country, Altitude FROM Stations WHERE ID = ?"));
    // The id is bound in lower case and still finds the station, so Stations ids compare without
    // regard to case.
    katl.addBindValue(QStringLiteral("katl"));
    QVERIFY(katl.exec() && katl.next());
    QCOMPARE(katl.value(0).toString(), QStringLiteral("3339N"));
    QCOMPARE(katl.value(1).toString(), QStringLiteral("08426W"));
    QCOMPARE(katl.value(2).toString(), QStringLiteral("HARTSFIELD-JACKSON ATLANTA"));
    QCOMPARE(katl.value(3).toString(), QStringLiteral("GA"));
    QCOMPARE(katl.value(4).toString(), QStringLiteral("United States"));
    QCOMPARE(katl.value(5).toDouble(), 313.0);
  }

  // The first Database is closed at the end of its block before the folder is opened again.
  // ensure_weather_schema must then leave the trimmed Stations table and the one Weather row as
  // they are.
  void existing_tables_are_never_rewritten() {
    test::TestContext t;
    {
      Database db(t.folder);
      QVERIFY(ensure_weather_schema(db));
      QVERIFY(db.exec(QStringLiteral("DELETE FROM Stations WHERE ID <> 'KATL'")));
      QCOMPARE(WeatherTable(db).add(row(QStringLiteral("KATL"), 20)), Stored::Ok);
    }
    Database db(t.folder);
    QVERIFY(ensure_weather_schema(db));
    QSqlQuery q = db.query(QStringLiteral("SELECT COUNT(*) FROM Stations"));
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(WeatherTable(db).count(), 1);
  }

  void station_elevation_in_feet() {
    test::TestContext t;
    Database db(t.folder);
    QVERIFY(ensure_weather_schema(db));
    // A negative altitude and an id that is never put test rounding and the not-found case. Any id
    // with no station gives 0.
    put_station(db, QStringLiteral("ZZHI"), 100);
    put_station(db, QStringLiteral("ZZLO"), -10);
    put_station(db, QStringLiteral("ZZMI"), 1609);
    QCOMPARE(get_stn_elev(db, QStringLiteral("ZZHI")), 328);
    QCOMPARE(get_stn_elev(db, QStringLiteral("ZZLO")), -33);  // rounds down
    QCOMPARE(get_stn_elev(db, QStringLiteral("ZZMI")), 5279);
    QCOMPARE(get_stn_elev(db, QStringLiteral("QQQQ")), 0);
    // The id is bound as a value, so its quotes are matched literally and no row is found.
    QCOMPARE(get_stn_elev(db, QStringLiteral("Z\" OR \"1\" = \"1")), 0);  // a quote is part of the identifier
    QCOMPARE(get_stn_elev(t.folder, QStringLiteral("KATL")), 1026);     // opens the database itself
  }

  // The second "KATL" is refused in either case. find is also case-insensitive, and an id holding
  // both kinds of quote is stored and found as written.
  void one_row_per_station() {
    test::TestContext t;
    Database db(t.folder);
    QVERIFY(ensure_weather_schema(db));
    WeatherTable weather(db);
    QCOMPARE(weather.add(row(QStringLiteral("KATL"), 20)), Stored::Ok);
    QCOMPARE(weather.add(row(QStringLiteral("KATL"), 21)), Stored::DuplicateKey);
    QCOMPARE(weather.add(row(QStringLiteral("katl"), 22)), Stored::DuplicateKey);
    const QString quoted = QStringLiteral("K\"1'");
    QCOMPARE(weather.add(row(quoted, 5)), Stored::Ok);
    QCOMPARE(weather.count(), 2);
    QCOMPARE(weather.find(QStringLiteral("Katl"))->t0Deg, 20);
    QCOMPARE(weather.find(quoted)->t0Deg, 5);
    QVERIFY(!weather.find(QStringLiteral("EGLL")));  // no current record
    QVERIFY(weather.remove(QStringLiteral("KATL")));
    QCOMPARE(weather.count(), 1);
  }

  // The round trip keeps a fractional visibility, a pressure with nine decimal places, a
  // quarter-unit turbulence, the timestamp, and an empty precipitation code. A Thunder that was
  // never set reads back as false.
  void row_round_trip() {
    test::TestContext t;
    Database db(t.folder);
    QVERIFY(ensure_weather_schema(db));
    WeatherRow r = row(QStringLiteral("EGLL"), 12);
    r.Visibility = 2.5;
    r.Pressure = 1016.593294954;
    r.VisibVary = true;
    r.Upd_Ts = QDateTime(QDate(2026, 12, 12), QTime(18, 50, 0));
    r.w3Turb = 17.25;
    r.Precip.reset();  // a row without a code reads back without one
    WeatherTable weather(db);
    QCOMPARE(weather.add(r), Stored::Ok);
    const WeatherRow back = *weather.find(QStringLiteral("EGLL"));
    QCOMPARE(back.Visibility, 2.5);
    QCOMPARE(back.Pressure, 1016.593294954);
    QVERIFY(back.VisibVary);
    QVERIFY(!back.Thunder);
    QCOMPARE(back.Upd_Ts, r.Upd_Ts);
    QCOMPARE(back.w3Turb, 17.25);
    QVERIFY(!back.Precip);
    QSqlQuery q = db.query(QStringLiteral("SELECT VisibVary, Thunder FROM Weather"));
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toInt(), -1);  // yes/no as the database keeps it
    QCOMPARE(q.value(1).toInt(), 0);
  }

  // Integers written straight to the table are clamped on reading. Values past ±2000000000,
  // including 9e300 and 1e12, read as the nearest bound, text reads as 0, and untouched columns
  // keep their values.
  void whole_numbers_read_back_within_range() {
    test::TestContext t;
    Database db(t.folder);
    QVERIFY(ensure_weather_schema(db));
    WeatherTable weather(db);
    QCOMPARE(weather.add(row(QStringLiteral("EGLL"), 12)), Stored::Ok);
    QVERIFY(db.exec(QStringLiteral(
        "UPDATE Weather SET cl2Base = 2147483647, w2Dir = -2147483648, t1Deg = 9e300, Precip = 1e12, w1Spd = 'x'")));
    const WeatherRow back = *weather.find(QStringLiteral("EGLL"));
    QCOMPARE(back.cl2Base, 2000000000);
    QCOMPARE(back.w2Dir, -2000000000);
    QCOMPARE(back.t1Deg, 2000000000);
    QCOMPARE(*back.Precip, 2000000000);
    QCOMPARE(back.w1Spd, 0);
    QCOMPARE(back.t0Deg, 12);
  }

  // A position is stored as degrees and minutes plus the hemisphere, with any seconds dropped.
  // Latitude degrees are padded to two digits and longitude degrees to three. A wrong or missing
  // hemisphere, three-digit latitude degrees or an empty text gives an empty string.
  void station_positions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("longitude");
    QTest::addColumn<QString>("stored");
    QTest::newRow("lat") << "09-25S" << false << "0925S";
    QTest::newRow("lat with seconds") << "48-56-26N" << false << "4856N";
    QTest::newRow("one degree digit") << "7-18S" << false << "0718S";
    QTest::newRow("lon") << "160-03E" << true << "16003E";
    QTest::newRow("two-digit lon") << "84-26W" << true << "08426W";
    QTest::newRow("lon with seconds") << "097-54-10W" << true << "09754W";
    QTest::newRow("lat with an east mark") << "35-21E" << false << "";
    QTest::newRow("no hemisphere") << "37-37-02" << false << "";
    QTest::newRow("three-digit lat") << "090-39-59W" << false << "";
    QTest::newRow("empty") << "" << true << "";
  }
  void station_positions() {
    QFETCH(QString, text);
    QFETCH(bool, longitude);
    QFETCH(QString, stored);
    QCOMPARE(station_position(text, longitude), stored);
  }

  // The fields are split on ';' and CRLF endings are accepted. KBJN, whose latitude has no
  // hemisphere, and the garbage line are left out. That gives three rows and two left out.
  void station_lines() {
    const StationsFile f = parse_stations_file(
        "AGGH;91;520;Honiara / Henderson;;Solomon Islands;5;09-25S;160-03E;;;8;9;P\r\n"
        "K96D;--;---;Walhalla Municipal Airport;ND;United States;4;48-56-26N;097-54-10W;290;;\r\n"
        "KXYZ;--;---;No Elevation;TX;United States;4;27-11-44N;090-01-37W;;;;;;\r\n"
        "KBJN;--;---;Broken;NV;United States;4;37-37-02;116-15-51W;;;1;;\r\n"
        "garbage\r\n");
    QCOMPARE(f.rows.size(), 3);
    QCOMPARE(f.left_out, 2);
    // With fourteen fields, the altitude is the twelfth field, 8. The empty fifth field gives an
    // empty state code.
    QCOMPARE(f.rows[0].Altitude, 8.0);
    QCOMPARE(f.rows[0].StateCode, QString());
    QCOMPARE(f.rows[1].Altitude, 290.0);  // twelve fields: no upper-air position
    // Empty altitude fields read as 0, and the row still has Celcius set.
    QCOMPARE(f.rows[2].Altitude, 0.0);
    QVERIFY(f.rows[2].Celcius);
  }
};

QTEST_GUILESS_MAIN(TestWeatherDb)
#include "tst_weather_db.moc"
