// svdrive planner on the shipped data: centred at Atlanta, the ATL VOR
// right-picked and added, two VORs added through the go-to window; the
// go-to window's search and Go To.
#include "driver_run.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

// Opens the planner centred near Atlanta. Each slot appends its own steps after these arguments.
const QStringList kAtAtlanta = {"planner", "--lat", "33.64", "--lon", "-84.43"};

}  // namespace

// All slots share one home_, into which initTestCase imports the weather once.
class TstDrivePlanner : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // A QTemporaryDir that failed to create would leave every later drive without a folder.
    QVERIFY(home_.isValid());
    // The store loads with the stations that have weather.
    QCOMPARE(test::drive(home_, {"import-metar", home_.filePath(QStringLiteral("metar.txt"))}).status, 0);
  }

  void route_from_atlanta() {
    // The steps right-pick the object drawn as (ATL), add it, set altitude and speed, then add two
    // VORs by their exact go-to list names.
    const test::DriverRun run = test::drive(
        home_, kAtAtlanta + QStringList{"right=@(ATL)", "add", "alt=8000", "speed=250",
                                        "goto-add=Choo Choo        (GQO)", "goto-add=Nashville        (BNA)"});
    QCOMPARE(run.status, 0);
    QCOMPARE(test::starting(run.lines, QStringLiteral("buttons")), QStringList{"Add to plan, N1, N2"});
    QCOMPARE(test::starting(run.lines, QStringLiteral("route")), QStringList{"3 rows, 3 items"});
    // at marks the route header, and the next three lines are its rows. The ATL row keeps 0 and 0,
    // while the two go-to rows carry 8000 and 250.
    const int at = static_cast<int>(run.lines.indexOf(QStringLiteral("route 3 rows, 3 items")));
    QCOMPARE(run.lines.mid(at + 1, 3),
             (QStringList{"  Atlanta          (ATL) | 0 | 0 | 33.6292 -84.4350 0 0",
                          "  Choo Choo        (GQO) | 8000 | 250 | 34.9614 -85.1533 8000 250",
                          "  Nashville        (BNA) | 8000 | 250 | 36.1369 -86.6847 8000 250"}));
    // After the adds, the active waypoint is still ATL, and the target is ATL's position.
    QCOMPARE(test::starting(run.lines, QStringLiteral("FWAYP")), QStringList{"Atlanta          (ATL)"});
    QCOMPARE(test::starting(run.lines, QStringLiteral("target")), QStringList{"33.6292 -84.4350"});
  }

  void go_to_search() {
    // The searches run in this order: KATL is found and then used by goto, a quote and a percent
    // sign each find nothing, then Choo and next, then goto by full name and by lower-case ICAO.
    const test::DriverRun run =
        test::drive(home_, kAtAtlanta + QStringList{"find=KATL", "goto", "find=A\"B", "find=%", "find=Choo",
                                                    "next", "goto=Hartsfield Jackson Atla (KATL)", "goto=katl"});
    QCOMPARE(run.status, 0);
    QCOMPARE(test::starting(run.lines, QStringLiteral("found")),
             (QStringList{"Hartsfield Jackson Atla (KATL)", "Not Found", "Not Found", "Choo Choo        (GQO)",
                          "Schoolcraft Co   (ISQ)-V"}));  // Next goes on after the first match
    // The centre moves to KATL's position, while panfrom keeps the starting point 33.64, -84.43
    // shown to four places.
    QCOMPARE(test::starting(run.lines, QStringLiteral("centre")), QStringList{"33.6367 -84.4281"});
    QCOMPARE(test::starting(run.lines, QStringLiteral("panfrom")), QStringList{"33.6400 -84.4300"});
    QVERIFY(run.lines.contains(QStringLiteral("[Skyvane 98] Waypoint not loaded in memory.")));
  }

  // A step it cannot take ends the run with a message and status 2.
  void refuses_bad_steps_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("message");
    // Shared tail of the refusal. For example, right=1 gives "svdrive planner: right= takes X,Y in
    // planner units or @TEXT naming a drawn object".
    const QString press = QStringLiteral("= takes X,Y in planner units or @TEXT naming a drawn object");
    QTest::newRow("no drawn object of that name") << "right=@NOWHERE" << "svdrive planner: right" + press;
    QTest::newRow("one number") << "right=1" << "svdrive planner: right" + press;
    QTest::newRow("no numbers") << "left=a,b" << "svdrive planner: left" + press;
    QTest::newRow("unknown step") << "frobnicate" << "svdrive planner: unknown step frobnicate";
  }
  void refuses_bad_steps() {
    QFETCH(QString, step);
    QFETCH(QString, message);
    // Each row adds exactly one step after the Atlanta arguments, so the failing step is the only
    // one.
    const test::DriverRun run = test::drive(home_, kAtAtlanta + QStringList{step});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.lines.contains(message), qPrintable(run.lines.join(u'\n')));
  }

 private:
  QTemporaryDir home_;
};

QTEST_GUILESS_MAIN(TstDrivePlanner)
#include "tst_drive_planner.moc"
