// The driver's weather commands on the shipped sample: import, one station's
// row, the station list.
#include "driver_run.h"
#include "weather/weather_row.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sv;

using test::drive;
using Run = test::DriverRun;

class TestDriveWeather : public QObject {
  Q_OBJECT
 private slots:
  void import_then_read() {
    QTemporaryDir home;
    const Run imported = drive(home, {"import-metar", "metar.txt"});
    QCOMPARE(imported.status, 0);
    QVERIFY(imported.lines.filter(QRegularExpression(QStringLiteral("^Done Processing \\d+ stations\\.$"))).size() == 1);
    QVERIFY(imported.lines.filter(QRegularExpression(QStringLiteral("^StationCount=\\d+$"))).size() == 1);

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

    const Run list = drive(home, {"stations"});
    QCOMPARE(list.status, 0);
    const QStringList katl = list.lines.filter(QStringLiteral("KATL\t"));
    QCOMPARE(katl.size(), 1);
    const QStringList f = katl[0].split(u'\t');
    QCOMPARE(f.size(), 6);
    QVERIFY(std::abs(f[1].toDouble() - 33.65) < 0.02);
    QVERIFY(std::abs(f[2].toDouble() + 84.43) < 0.02);
    QCOMPARE(f.mid(3), (QStringList{"HARTSFIELD-JACKSON ATLANTA", "GA", "United States"}));

    QCOMPARE(drive(home, {"weather", "QQQQ"}).status, 1);
  }

  void missing_file_fails() {
    QTemporaryDir home;
    const Run r = drive(home, {"import-metar", "nothere.txt"});
    QCOMPARE(r.status, 1);
    QVERIFY(r.lines.join(u'\n').contains(QStringLiteral("File not found")));
  }
};

QTEST_GUILESS_MAIN(TestDriveWeather)
#include "tst_drive_weather.moc"
