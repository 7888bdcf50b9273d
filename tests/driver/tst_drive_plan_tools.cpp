// svdrive generate-plan, proflight-detect and convert-pfp on program folders
// of their own: the shipped navigation data, and an outside planner's folder.
#include "../planning/proflight_fixture.h"
#include "driver_run.h"
#include "planning/proflight/proflight_detect.h"
#include "shared/text_file.h"
#include "test_context.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sv;

// Each slot runs svdrive in a QTemporaryDir of its own, while every run of the class shares the
// one registry folder held in registry_.
class TestDrivePlanTools : public QObject {
  Q_OBJECT
 private slots:
  // Points the test registry at registry_ before any slot runs, so each later drive reads and
  // writes that folder and not the real one.
  void initTestCase() { test::use_test_registry(registry_.path()); }

  // The shipped weather first (the store is built only with weather loaded),
  // then KATL to KORD over VORs with the default step; the store is loaded
  // after the question, answered OK and Yes.
  void generates_a_plan_from_the_shipped_store() {
    QTemporaryDir home;
    // This import has to succeed first. Without it, generate-plan would have no store to build the
    // plan from.
    QCOMPARE(test::drive(home, {"import-metar", "metar.txt"}).status, 0);
    // --yes answers the load question. The altitude 33000 and speed 0.78 given here come back as
    // the last two columns of the destination row.
    const test::DriverRun run = test::drive(home, {"--yes", "generate-plan", "(KATL)", "(KORD)", "--alt", "33000", "--speed", "0.78"});
    QVERIFY2(run.status == 0, qPrintable(run.lines.join(u'\n')));
    // indexOf gives -1 when the header is absent. Checking for above zero also makes sure some
    // output comes before it.
    const qsizetype rows = run.lines.indexOf(QStringLiteral("plan 9 rows, saved 0"));
    QVERIFY2(rows > 0, qPrintable(run.lines.join(u'\n')));
    // rows + 1 to rows + 9 are the nine plan rows. The origin comes first and keeps 0 for altitude
    // and 0 for speed.
    QCOMPARE(run.lines[rows + 1], QStringLiteral("  Hartsfield Jackson Atla (KATL) | 33.6366666666667 | -84.4280555555556 | 0 | 0"));
    QVERIFY(run.lines[rows + 2].startsWith(QLatin1String("  Choo Choo        (GQO) |")));
    // The ninth row is the destination, so seven VOR rows lie between it and the origin, starting
    // with GQO.
    QVERIFY(run.lines[rows + 9].startsWith(QLatin1String("  Chicago O'Hare Internat (KORD) |")));
    QVERIFY(run.lines[rows + 9].endsWith(QLatin1String("| 33000 | 0.78")));

    // A name with no match stops the run with status 1, and the last line reports the failed
    // search.
    const test::DriverRun missing = test::drive(home, {"generate-plan", "(KATL)", "NOWHERE"});
    QCOMPARE(missing.status, 1);
    QCOMPARE(missing.lines.last(), QStringLiteral("found Not Found"));
  }

  void detects_the_outside_planner() {
    QTemporaryDir home;
    // This planner folder is made with only other.mod. Answering cancel gives mode 0 and the
    // ProFlt.key line, and start-up carries on.
    test::PlannerFolder planner({"other.mod"});
    const test::DriverRun run = test::drive(home, {"proflight-detect", "--answer", "cancel"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.lines, (QStringList{"[Skyvane 98] " + QString(kProFlightDetected),
                                     "[Skyvane 98] You have elected to disable ProFlight mode for Skyvane 98.  To "
                                     "reactivate ProFlight mode, you will need to delete the 'ProFlt.key' file from "
                                     "your Skyvane 98 root directory.",
                                     "mode 0", "module " + planner.path("Modules/Skyvane98.mod"), "ProFlt.key",
                                     "the start-up goes on"}));
    // A second, fresh home gets no answer option. mid(2) skips the first two lines and checks the
    // module, the planner started with [/O], and the end of the program.
    QTemporaryDir other;
    const test::DriverRun ok = test::drive(other, {"proflight-detect"});
    QCOMPARE(ok.lines.mid(2), (QStringList{"module " + planner.path("Modules/Skyvane98.mod"),
                                           "start " + planner.path("ProATC/ProFlightATC.exe") + " [/O]",
                                           "the program ends"}));
  }

  // The Load of a planner plan: the plan file, the planner plan's line 2, the
  // route; its ending is known in any letter case.
  void converts_a_planner_plan_data() {
    QTest::addColumn<QString>("name");
    // The two rows differ only in the letter case of the .pfp ending, and both must convert the
    // same way.
    QTest::newRow("lower case") << "KSEA.pfp";
    QTest::newRow("upper case") << "KSEA.PFP";
  }
  void converts_a_planner_plan() {
    QFETCH(QString, name);
    QTemporaryDir home;
    test::PlannerFolder planner({"Skyvane98.mod"});
    // Besides the module, the planner folder gets its database, which the conversion reads the
    // airport rows from.
    planner.put_database();
    // The shared three-block fixture is copied into the planner's ProATC folder under this row's
    // name.
    const QString pfp = test::write_file(planner.path("ProATC/" + name),
                                         test::read_file(test::fixture("planning/proflight/three-blocks.pfp")));
    const test::DriverRun run = test::drive(home, {"convert-pfp", pfp});
    QVERIFY2(run.status == 0, qPrintable(run.lines.join(u'\n')));
    // In both rows the converted plan is written to KSEA.fpl in home, whatever the case of the
    // source ending.
    const qsizetype wrote = run.lines.indexOf("wrote " + home.filePath("KSEA.fpl"));
    QVERIFY2(wrote > 0, qPrintable(run.lines.join(u'\n')));
    QCOMPARE(run.lines.mid(wrote + 1, 2), (QStringList{"  KSEA Seattle Tacoma Intl|47.4483333333333|-122.308333333333|433|70",
                                                       "  OLM Olympia|46.9716666666667|-122.901666666667|8000|70"}));
    QVERIFY(run.lines.contains("line 2 of " + name + ": 1"));
    // Everything after the route header must be exactly these two rows, so no further output may
    // follow them.
    QCOMPARE(run.lines.mid(run.lines.indexOf("route 2 rows") + 1),
             (QStringList{"  KSEA Seattle Tacoma Intl | 433 | 70", "  OLM Olympia | 8000 | 70"}));
  }

  // Yes to the compiler's question compiles an adventure only with weather
  // loaded: with --weather the module is written and the compiler started.
  void compiles_an_adventure_with_the_weather_given_data() {
    // The rows differ only in whether --weather metar.txt is passed alongside the yes answer.
    QTest::addColumn<bool>("weather");
    QTest::newRow("weather imported") << true;
    QTest::newRow("no weather") << false;
  }
  void compiles_an_adventure_with_the_weather_given() {
    QFETCH(bool, weather);
    QTemporaryDir home;
    test::PlannerFolder planner({"Skyvane98.mod"});
    planner.put_database();
    const QString pfp = test::write_file(planner.path("ProATC/KSEA.pfp"),
                                         test::read_file(test::fixture("planning/proflight/three-blocks.pfp")));
    QStringList args{"convert-pfp", pfp, "--answer", "yes"};
    if (weather) args << "--weather" << "metar.txt";
    const test::DriverRun run = test::drive(home, args);
    QVERIFY2(run.status == 0, qPrintable(run.lines.join(u'\n')));
    const QString refused = QStringLiteral("[Skyvane 98] Weather has not been loaded.  A ProFlight adventure can not be "
                                           "compiled until weather has been completely loaded into Skyvane 98. Please "
                                           "load weather and try again.");
    // The refusal shows exactly when no weather was given, and the module line shows exactly when
    // it was.
    QCOMPARE(run.lines.contains(refused), !weather);
    QCOMPARE(run.lines.contains("module " + planner.path("Modules/Skyvane98.mod")), weather);
    // Only with weather is the compiler started, with /c, the ProATC folder and the plan name.
    // Without weather no start line appears at all.
    QCOMPARE(test::starting(run.lines, "start"),
             weather ? QStringList{planner.path("ProATC/proflightatc.exe") + " [/c," + planner.path("ProATC/") +
                                   ",KSEA.pfp]"}
                     : QStringList{});
    // The route is listed in both rows, so the conversion itself goes ahead even when the compile
    // is refused.
    QVERIFY(run.lines.contains("route 2 rows"));
  }

 private:
  // Lives as long as the test object, so the registry set in initTestCase stays valid through
  // every slot.
  QTemporaryDir registry_;
};

QTEST_GUILESS_MAIN(TestDrivePlanTools)
#include "tst_drive_plan_tools.moc"
