// The driver's weather commands on the shipped sample: import, one station's
// row, the station list.
#include "driver_run.h"
#include "platform/database.h"
#include "test_context.h"
#include "weather/weather_row.h"

#include <QFile>
#include <QScopeGuard>

#include <QTemporaryDir>
#include <QTest>

using namespace sv;

using test::drive;
using Run = test::DriverRun;

// Each slot works in its own temporary home. The first slot imports the sample and then reads it
// back through weather and stations.
class TestDriveWeather : public QObject {
  Q_OBJECT
 private slots:
  void import_then_read() {
    QTemporaryDir home;
    const Run imported = drive(home, {"import-metar", "metar.txt"});
    QCOMPARE(imported.status, 0);
    // Exactly one "Done Processing" line and one StationCount line must appear, whatever the
    // counts are.
    QVERIFY(imported.lines.filter(QRegularExpression(QStringLiteral("^Done Processing \\d+ stations\\.$"))).size() == 1);
    QVERIFY(imported.lines.filter(QRegularExpression(QStringLiteral("^StationCount=\\d+$"))).size() == 1);
    // The twelve report stations listed here are absent from the station table and are named in
    // this order.
    QVERIFY(imported.lines.contains(QStringLiteral("Reports of stations the station table lacks: 12 (KPOV KFCI ESUT "
                                                   "LSZL KGXF CZSM SPJC SCAT BIBD SCVM SEQM LTFG)")));

    // Each output line is NAME=value. The names, in order and in number, must match
    // weather_fields() exactly.
    const Run row = drive(home, {"weather", "katl"});
    QCOMPARE(row.status, 0);
    QStringList names;
    for (const QString& line : row.lines) names.append(line.section(u'=', 0, 0));
    QStringList fields;
    for (const WeatherField& f : weather_fields()) fields.append(QLatin1String(f.name));
    QCOMPARE(names, fields);
    QVERIFY(row.lines.contains(QStringLiteral("ID=KATL")));
    QVERIFY(row.lines.contains(QStringLiteral("t0Deg=78")));  // 26 C in the sample
    QVERIFY(row.lines.contains(QStringLiteral("w3Top=81026")));  // 80000 ft above 313 m

    // Each station is one tab-separated line: ICAO, latitude, longitude, name, state and country.
    const Run list = drive(home, {"stations"});
    QCOMPARE(list.status, 0);
    const QStringList katl = list.lines.filter(QStringLiteral("KATL\t"));
    QCOMPARE(katl.size(), 1);
    const QStringList f = katl[0].split(u'\t');
    QCOMPARE(f.size(), 6);
    // Latitude and longitude are compared within 0.02 degrees, not as exact text.
    QVERIFY(std::abs(f[1].toDouble() - 33.65) < 0.02);
    QVERIFY(std::abs(f[2].toDouble() + 84.43) < 0.02);
    QCOMPARE(f.mid(3), (QStringList{"HARTSFIELD-JACKSON ATLANTA", "GA", "United States"}));

    QCOMPARE(drive(home, {"weather", "QQQQ"}).status, 1);
  }

  // A program folder that cannot be written (a shared install): what reads
  // works on the weather there is; an import says why it stops.
  void a_read_only_folder_reads_and_refuses_imports() {
    QTemporaryDir home;
    QCOMPARE(drive(home, {"import-metar", "metar.txt"}).status, 0);
    // The database bytes are kept so the end of the slot can show the refused import left them
    // untouched.
    const QByteArray database = test::read_file(home.filePath(QLatin1String(kDatabaseFile)));
    const QFile::Permissions was = QFile::permissions(home.path());
    // Owner read and execute only, so nothing in the folder can be created or replaced.
    QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::ExeOwner));
    // The guard gives back the original permissions when the slot ends, even after a failed check,
    // so QTemporaryDir can remove the folder.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(home.path(), was); });

    QCOMPARE(drive(home, {"stations"}).lines.filter(QStringLiteral("KATL\t")).size(), 1);
    QVERIFY(drive(home, {"weather", "KATL"}).lines.contains(QStringLiteral("ID=KATL")));
    // Loading waypoints still reports every waypoint loaded, even though the folder cannot be
    // written.
    const Run waypoints = drive(home, {"load-waypoints"});
    QCOMPARE(waypoints.status, 0);
    QVERIFY(waypoints.lines.contains(QStringLiteral("status All waypoints loaded.")));

    const Run refused = drive(home, {"import-metar", "metar.txt"});
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.lines.join(u' ').contains(QStringLiteral("cannot be written")), qPrintable(refused.lines.join(u'\n')));
    // The refused import must leave the database identical byte for byte.
    QCOMPARE(test::read_file(home.filePath(QLatin1String(kDatabaseFile))), database);
  }

  void missing_file_fails() {
    QTemporaryDir home;
    // A named file that does not exist gives status 1 and a "File not found" message.
    const Run r = drive(home, {"import-metar", "nothere.txt"});
    QCOMPARE(r.status, 1);
    QVERIFY(r.lines.join(u'\n').contains(QStringLiteral("File not found")));
  }
};

QTEST_GUILESS_MAIN(TestDriveWeather)
#include "tst_drive_weather.moc"
