// The outside planner's link: the start-up detection, the compatibility
// module (default and filled with weather), the compiler's start.
#include "navdb_fixture.h"
#include "planning/proflight/proflight_detect.h"
#include "planning/proflight/proflight_module.h"
#include "planning/proflight/proflight_weather.h"
#include "proflight_fixture.h"
#include "read_fault.h"
#include "shared/program_state.h"
#include "shared/text_file.h"

#include <QFile>
#include <QTest>

using namespace sv;

namespace {

QByteArray golden(const QString& name) { return test::read_file(test::fixture(QStringLiteral("planning/proflight/") + name)); }

}  // namespace

class TestProFlight : public QObject {
  Q_OBJECT
 private slots:
  void default_module_is_the_golden_file() {
    test::TestContext t;
    QCOMPARE(text::encode_1252(default_module_lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
             golden(QStringLiteral("default.mod")));
    QCOMPARE(default_module_lines().size(), 230);
  }

  void detection_data() {
    QTest::addColumn<QStringList>("mods");     // empty: FS Dir not set
    QTest::addColumn<QString>("stored");       // the module file's name on disk, empty for none
    QTest::addColumn<int>("answer");           // OK or Cancel to the question
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("goes_on");  // the start-up continues
    const QString mod = QStringLiteral("Skyvane98.mod");
    QTest::newRow("FS Dir empty") << QStringList{} << QString() << int(kOk) << 0 << false << true;
    QTest::newRow("Mod3 names it") << QStringList{"a.mod", "b.mod", mod} << mod << int(kOk) << 1 << false << true;
    QTest::newRow("named in another case") << QStringList{"skyvane98.mod"} << mod << int(kOk) << 0 << true << false;
    QTest::newRow("stored in another case") << QStringList{mod} << "SKYVANE98.MOD" << int(kOk) << 0 << true << false;
    QTest::newRow("file missing, Cancel") << QStringList{mod} << QString() << int(kCancel) << 0 << true << true;
    QTest::newRow("not selected, Cancel") << QStringList{"a.mod"} << mod << int(kCancel) << 0 << true << true;
  }
  void detection() {
    QFETCH(QStringList, mods);
    QFETCH(QString, stored);
    QFETCH(int, answer);
    QFETCH(int, mode);
    QFETCH(bool, asked);
    QFETCH(bool, goes_on);
    test::TestContext t;
    std::unique_ptr<test::PlannerFolder> planner;
    if (!mods.isEmpty()) planner = std::make_unique<test::PlannerFolder>(mods);
    if (planner && !stored.isEmpty()) test::write_file(planner->path("Modules/" + stored), "old module\r\n");
    t.box.answers = {answer};
    QCOMPARE(ProFlight_Detect(t.ctx), goes_on);
    QCOMPARE(t.state.ProFlightMode, int16_t(mode));
    if (planner) QCOMPARE(t.state.proflight.ProFlightDir, planner->path("ProATC"));
    if (!asked) {
      QCOMPARE(t.box.shown.size(), 0);
      QVERIFY(t.programs.started.isEmpty());
      if (planner) QCOMPARE(test::read_file(planner->path("Modules/" + stored)), QByteArray("old module\r\n"));
      return;
    }
    // The default module replaces whatever stood there, under its name as stored.
    const QString written = planner->path("Modules/" + (stored.isEmpty() ? QStringLiteral("Skyvane98.mod") : stored));
    QCOMPARE(test::read_file(written), golden("default.mod"));
    QCOMPARE(t.box.shown[0].text, QString(kProFlightDetected));
    QCOMPARE(t.box.shown[0].buttons, Buttons::OkCancel);
    if (answer == kOk) {
      QCOMPARE(t.programs.started.size(), 1);
      QCOMPARE(t.programs.started[0].program, planner->path("ProATC/ProFlightATC.exe"));
      QCOMPARE(t.programs.started[0].arguments, QStringList{"/O"});
      QVERIFY(!QFile::exists(t.folder.path(kProFlightMarker)));
    } else {
      QCOMPARE(t.box.texts().last(), QString(kProFlightDisabled));
      QVERIFY(t.programs.started.isEmpty());
      QCOMPARE(test::read_file(t.folder.path(kProFlightMarker)), QByteArray(kMarkerLine) + "\r\n");
    }
  }

  // Once FS Dir is known, a failure ends the detection quietly and the
  // start-up goes on: a missing module folder, or an ATC program that will not start.
  void detection_failures_are_quiet() {
    test::TestContext t;
    test::PlannerFolder planner({}, false);
    QVERIFY(ProFlight_Detect(t.ctx));
    QCOMPARE(t.box.shown.size(), 0);
    QVERIFY(!QFile::exists(t.folder.path(kProFlightMarker)));

    test::TestContext u;
    test::PlannerFolder other;
    u.programs.fail = QStringLiteral("no such program");
    QVERIFY(ProFlight_Detect(u.ctx));
    QCOMPARE(u.box.shown.size(), 1);
    QCOMPARE(u.state.ProFlightMode, int16_t(0));
  }

  // A read of the registry that fails is no answer: the start-up goes on with
  // a notice and writes nothing on its word, whichever of the reads it is.
  void a_registry_read_that_fails_writes_nothing_data() {
    QTest::addColumn<int>("nth");
    for (int nth = 1; nth <= 4; ++nth) QTest::addRow("read %d", nth) << nth;
  }
  void a_registry_read_that_fails_writes_nothing() {
    QFETCH(int, nth);
    test::TestContext t;
    test::PlannerFolder planner({"Skyvane98.mod"});
    test::write_file(planner.path("Modules/Skyvane98.mod"), "the pilot's module\r\n");
    const QByteArray registry = test::read_file(t.registry);
    std::optional<test::NthReadFault> read_fault(std::in_place, t.registry, nth);
    QVERIFY(ProFlight_Detect(t.ctx));
    read_fault.reset();
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY2(t.box.shown[0].text.startsWith("ProFlight 98's settings could not be read"), qPrintable(t.box.shown[0].text));
    QCOMPARE(t.state.ProFlightMode, int16_t(0));
    QCOMPARE(test::read_file(planner.path("Modules/Skyvane98.mod")), QByteArray("the pilot's module\r\n"));
    QVERIFY(!QFile::exists(t.folder.path(kProFlightMarker)));
    QVERIFY(t.programs.started.isEmpty());
    QCOMPARE(test::read_file(t.registry), registry);
  }

  // One argument, folder and title joined by commas; no shell ever sees it.
  void compiler_arguments() {
    test::TestContext t;
    Registry().set_value(kProFlightSection, "FS Dir", "/sim");
    t.state.PlanTitle = "plan.pfp";
    QString error;
    QVERIFY(ProFlight_Compile(t.ctx, &error));
    QCOMPARE(t.programs.started.size(), 1);
    QCOMPARE(t.programs.started[0].program, QString("/sim/ProFlight98/ProATC/proflightatc.exe"));
    QCOMPARE(t.programs.started[0].arguments, QStringList{"/c,/sim/ProFlight98/ProATC/,plan.pfp"});
    QCOMPARE(t.state.AdventureStarted, int16_t(1));

    t.state.AdventureStarted = 0;
    t.state.PlanTitle = "a,b.pfp";
    QVERIFY(!ProFlight_Compile(t.ctx, &error));
    QVERIFY(error.contains("comma"));
    QCOMPARE(t.programs.started.size(), 1);
    QCOMPARE(t.state.AdventureStarted, int16_t(0));
  }

  // A plan of 10 positions: the closest station's weather at each; a station
  // without a row is told once and keeps zeros (position 0 keeps them in the
  // module too), a calm wind turns 1 to 3, a base below the station is negative;
  // the positions after the plan carry the defaults.
  void weather_module_of_ten_positions() {
    test::TestContext t;
    test::PlannerFolder planner({"Skyvane98.mod"});
    QStringList lines{"A|47|-122|3000|120", "Alternate Section"};
    for (int n = 0; n < 10; ++n) lines.append(QStringLiteral("%1|%2").arg(40 + n).arg(-100 - n));
    t.state.proflight.ProFlightFpl = t.folder.path("KSEA.fpl");
    QVERIFY(text::write_lines(t.state.proflight.ProFlightFpl, lines));
    // Stations near positions 0 to 9; QAAA (position 0) has no weather row,
    // QFF has a three-letter identifier.
    const char* ids[] = {"QAAA", "QBBB", "QCCC", "QDDD", "QEEE", "QFF", "QGGG", "QHHH", "QIII", "QJJJ"};
    for (int n = 0; n < 10; ++n)
      t.state.stations.entries.append({QLatin1String(ids[n]), 40.0 + n, -100.0 - n, QStringLiteral("Town %1").arg(n),
                                       QStringLiteral("ST"), QStringLiteral("US")});
    {
      Database db(t.folder);
      QVERIFY(ensure_weather_schema(db));
      WeatherTable table(db);
      for (int n = 1; n < 10; ++n) {
        WeatherRow row;
        row.ID = QLatin1String(ids[n]);
        row.w0Dir = n == 2 ? 0 : 10 * n;
        row.Visibility = n == 3 ? 0.75 : 10 * n;
        row.cl1Base = n == 4 ? -200 : 1000 * n;
        QCOMPARE(table.add(row), Stored::Ok);
      }
    }
    QString error;
    QVERIFY2(ProFlight_Alternates(t.ctx, &error), qPrintable(error));
    QCOMPARE(t.box.texts(), QStringList{kProFlightWeatherMissing});
    QCOMPARE(t.state.proflight.AltStation[1], QString("QBBB-Town 1, ST"));
    QCOMPARE(test::read_file(planner.path("Modules/Skyvane98.mod")), golden("ten-positions.mod"));
  }
};

QTEST_GUILESS_MAIN(TestProFlight)
#include "tst_proflight.moc"
