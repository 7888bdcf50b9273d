// The outside planner's plans: coordinates, blocks and speeds, the files
// written, and the main window's Load in ProFlight mode.
#include "mainwin/plan_commands.h"
#include "planning/proflight/pfp_plan.h"
#include "planning/proflight/proflight_convert.h"
#include "proflight_fixture.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace sv;

namespace {

QStringList fixture_lines(const char* name) {
  return text::read_lines(test::fixture(QStringLiteral("planning/proflight/") + QLatin1String(name))).value_or(QStringList());
}

const AircraftSpeeds kSpeeds{70, 95.5, 80};

// ProFlight mode with the planner's plan KSEA.pfp (three blocks) in its folder; returns its path.
QString put_planner_plan(test::TestContext& t, const test::PlannerFolder& planner) {
  t.state.ProFlightMode = 1;
  const QString pfp = planner.path("ProATC/KSEA.pfp");
  test::write_file(pfp, test::read_file(test::fixture("planning/proflight/three-blocks.pfp")));
  return pfp;
}

}  // namespace

class TestProFlightConvert : public QObject {
  Q_OBJECT
 private slots:
  void coordinates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("latitude");
    QTest::addColumn<double>("value");  // NaN: not a coordinate
    const double none = qQNaN();
    QTest::newRow("north") << "N 47 26.90" << true << 47 + 26.9 / 60;
    QTest::newRow("south") << "S 33 56.40" << true << -(33 + 56.4 / 60);
    QTest::newRow("west") << "W 122 18.50" << false << -(122 + 18.5 / 60);
    QTest::newRow("W on a latitude") << "W 10 30" << true << 10.5;
    QTest::newRow("one digit and a stop") << "N 4. 30.00" << true << 4.5;
    QTest::newRow("two digits and a stop") << "N 47. 30.00" << true << 47.5;
    QTest::newRow("no blank after the degrees") << "N 47" << true << none;
    QTest::newRow("degrees not a number") << "N 4x 10.00" << true << none;
    QTest::newRow("minutes of 60") << "N 47 60.00" << true << none;
  }
  void coordinates() {
    QFETCH(QString, text);
    QFETCH(bool, latitude);
    QFETCH(double, value);
    const auto read = pfp_coordinate(text, latitude);
    QCOMPARE(bool(read), !qIsNaN(value));
    if (!read) return;
    QVERIFY2(qAbs(*read - value) < 1e-12, qPrintable(QString::number(*read, 'g', 17)));
  }

  // Three blocks: two plan points (the second raised 2000 feet and named by
  // its own name line) and three positions.
  void blocks_become_points_and_positions() {
    QString error;
    const auto plan = convert_pfp_lines(fixture_lines("three-blocks.pfp"), kSpeeds, &error);
    QVERIFY2(plan, qPrintable(error));
    QCOMPARE(plan_file_lines(*plan), (QStringList{"KSEA Seattle Tacoma Intl|47.4483333333333|-122.308333333333|433|70",
                                                  "OLM Olympia|46.9716666666667|-122.901666666667|8000|70",
                                                  "Alternate Section", "47.4483333333333|-122.308333333333",
                                                  "46.9716666666667|-122.901666666667", "45.5883333333333|-122.596666666667"}));
  }

  void top_of_climb_and_descent_choose_the_speed() {
    QString error;
    const auto plan = convert_pfp_lines(fixture_lines("toc-tod.pfp"), kSpeeds, &error);
    QVERIFY2(plan, qPrintable(error));
    QStringList speeds;
    for (const PlanPoint& p : plan->points) speeds.append(p.name + u' ' + p.spd);
    QCOMPARE(speeds, (QStringList{"KSEA 70", "TOC 70", "OLM 95.5", "TOD 95.5", "BTG Battle Ground 80"}));
    // Without TOC the descent speed still begins after TOD; before it the climb speed.
    QStringList lines = fixture_lines("toc-tod.pfp");
    lines.replace(lines.indexOf("TOC,CLB,N 47 10.00,W 122 30.00,8000,0"), "WPT,CLB,N 47 10.00,W 122 30.00,8000,0");
    speeds.clear();
    const auto without_toc = convert_pfp_lines(lines, kSpeeds, &error);
    QVERIFY(without_toc);
    for (const PlanPoint& p : without_toc->points) speeds.append(p.spd);
    QCOMPARE(speeds, (QStringList{"70", "70", "70", "95.5", "80"}));
  }

  void plans_that_cannot_be_converted_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("why");  // empty: the plan converts
    QTest::newRow("line 9 not a number") << "3" << "three" << "line 9 is not a number";
    QTest::newRow("lower case closes no block") << "Uncontrolled" << "uncontrolled" << "fewer than two waypoints";
    QTest::newRow("trailing blank closes no block") << "Uncontrolled" << "Uncontrolled " << "fewer than two waypoints";
    QTest::newRow("short comma list") << "OLM,VOR,N 46 58.30,W 122 54.10,6000,113.4" << "OLM,VOR,N 46 58.30"
                                      << "no comma list";
    QTest::newRow("altitude") << " 433 " << "high" << "altitude that is not a number";
    QTest::newRow("five fields convert") << "OLM,VOR,N 46 58.30,W 122 54.10,6000,113.4"
                                         << "OLM,VOR,N 46 58.30,W 122 54.10,6000" << "";
    // Every position written is on the globe: the points', and the last block's, which is only a position.
    QTest::newRow("longitude beyond 180") << "W 122 18.50" << "W 12222 18.50" << "longitude \"W 12222 18.50\"";
    QTest::newRow("latitude beyond 90 in a comma list") << "OLM,VOR,N 46 58.30,W 122 54.10,6000,113.4"
                                                        << "OLM,VOR,N 90 00.01,W 122 54.10,6000,113.4"
                                                        << "latitude \"N 90 00.01\"";
    QTest::newRow("last position beyond 180") << "W 122 35.80" << "E 180 00.01" << "longitude \"E 180 00.01\"";
    QTest::newRow("a longitude of 180 converts") << "W 122 35.80" << "W 180 00.00" << "";
    // The point before the last climbs 2000 feet, to a whole number a plan's Load reads back.
    // The refusal quotes the altitude as the file writes it.
    QTest::newRow("too high to climb 2000 feet") << "OLM,VOR,N 46 58.30,W 122 54.10,6000,113.4"
                                                 << "OLM,VOR,N 46 58.30,W 122 54.10,2147481648,113.4"
                                                 << "altitude \"2147481648\", too high to hold 2000 feet more";
    QTest::newRow("too high, with decimals") << "OLM,VOR,N 46 58.30,W 122 54.10,6000,113.4"
                                             << "OLM,VOR,N 46 58.30,W 122 54.10, 2147483000.0 ,113.4"
                                             << "altitude \"2147483000.0\", too high";
    QTest::newRow("high enough to climb 2000 feet") << "OLM,VOR,N 46 58.30,W 122 54.10,6000,113.4"
                                                    << "OLM,VOR,N 46 58.30,W 122 54.10,2147481647,113.4" << "";
  }
  void plans_that_cannot_be_converted() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, why);
    QStringList lines = fixture_lines("three-blocks.pfp");
    const qsizetype at = lines.indexOf(from);
    QVERIFY(at >= 0);
    lines[at] = to;
    if (why.startsWith(u"fewer")) lines.removeAll(QStringLiteral("Controlled"));
    QString error;
    const auto plan = convert_pfp_lines(lines, kSpeeds, &error);
    if (why.isEmpty()) {
      QVERIFY2(plan, qPrintable(error));
      QCOMPARE(plan->points.value(1).name, QString("OLM Olympia"));
      return;
    }
    QVERIFY(!plan);
    QVERIFY2(error.contains(why), qPrintable(error));
  }

  // The Load in ProFlight mode: the planner's plan is converted, its second
  // line (alone) becomes "1", and the converted plan is the route. The
  // planner's database is only read: no byte of it changes, no file joins it.
  void load_converts_and_loads() {
    test::TestContext t;
    test::PlannerFolder planner({"Skyvane98.mod"});
    planner.put_database();
    const QString mdb = planner.path("PF98Data.mdb");
    const QByteArray mdb_bytes = test::read_file(mdb);
    t.state.ProFlightMode = 1;
    t.state.proflight.ProFlightDir = planner.path("ProATC");
    const QString pfp = planner.path("ProATC/KSEA.pfp");
    QByteArray bytes = test::read_file(test::fixture("planning/proflight/three-blocks.pfp"));
    bytes.replace("KSEA to KPDX\r\n", "KSEA to KPDX\n");  // a line ending of another kind stays as it was
    test::write_file(pfp, bytes);
    t.files.answers = {pfp};
    t.box.answers = {kNo};  // no adventure
    QVERIFY(load_plan(t.ctx, true));
    QCOMPARE(t.files.asked[0].folder, planner.path("ProATC"));
    QCOMPARE(t.files.asked[0].filter, QString(kProFlightPlanFilter));
    QCOMPARE(t.state.PlanTitle, QString("KSEA.pfp"));
    QCOMPARE(t.state.proflight.ProFlightFpl, t.folder.path("KSEA.fpl"));
    QCOMPARE(t.box.texts(), QStringList{kCompileQuestion});
    QCOMPARE(t.zaz.WaypLst(), (QStringList{"KSEA Seattle Tacoma Intl", "OLM Olympia"}));
    QCOMPARE(t.zaz.SpdLst(), (QStringList{"70", "70"}));  // the speeds of the lowest Flight ID's aircraft
    QCOMPARE(test::read_file(pfp), QByteArray(bytes).replace("\r\n0\r\n", "\r\n1\r\n"));
    QVERIFY(test::read_file(t.folder.path("KSEA.fpl")).contains("Alternate Section\r\n"));
    QCOMPARE(test::read_file(mdb), mdb_bytes);
    QVERIFY(!QFileInfo::exists(mdb + "-wal"));
    QVERIFY(!QFileInfo::exists(mdb + "-shm"));
  }

  // An existing plan file of that name is replaced only after a Yes; an
  // adventure without weather is refused with its message; with weather the
  // module is written and the compiler started.
  void existing_plan_and_adventure() {
    test::TestContext t;
    test::PlannerFolder planner({"Skyvane98.mod"});
    planner.put_database();
    const QString pfp = put_planner_plan(t, planner);
    t.put("KSEA.fpl", "MINE|1|2|3|4\r\n");

    t.files.answers = {pfp};
    t.box.answers = {kNo};
    QVERIFY(!load_plan(t.ctx));
    QCOMPARE(t.files.asked[0].filter, QString(kPlanOrProFlightFilter));
    QCOMPARE(test::read_file(t.folder.path("KSEA.fpl")), QByteArray("MINE|1|2|3|4\r\n"));
    QVERIFY(test::read_file(pfp).startsWith("ProFlight 98 Flight Plan\r\n0\r\n"));

    t.box.shown.clear();
    t.files.answers = {pfp};
    t.box.answers = {kYes, kYes};
    QVERIFY(load_plan(t.ctx));
    QCOMPARE(t.box.texts().mid(1), (QStringList{kCompileQuestion, kNoWeatherForAdventure}));
    QVERIFY(t.programs.started.isEmpty());

    t.box.shown.clear();
    t.zaz.set_text(Zaz::Text3, "KSEA-Seattle, WA");
    t.files.answers = {pfp};
    t.box.answers = {kYes, kYes};
    QVERIFY(load_plan(t.ctx));
    QCOMPARE(t.programs.started.size(), 1);
    QCOMPARE(t.programs.started[0].arguments, QStringList{"/c," + planner.path("ProATC") + "/,KSEA.pfp"});
    QCOMPARE(t.state.AdventureStarted, int16_t(1));
    QVERIFY(test::read_file(planner.path("Modules/Skyvane98.mod")).contains("     gVis="));
  }

  // What failed is told; the route stays as it was.
  void a_failed_conversion_is_told() {
    test::TestContext t;
    test::PlannerFolder planner;
    t.files.answers = {put_planner_plan(t, planner)};
    QVERIFY(!load_plan(t.ctx));
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY2(t.box.shown[0].text.contains("PF98Data.mdb is missing"), qPrintable(t.box.shown[0].text));
    QCOMPARE(t.zaz.RouteRows(), 0);
  }

  // A position off the globe converts nothing: no plan file is written, the
  // planner's plan keeps its second line, the route stays as it was.
  void a_position_off_the_globe_converts_nothing() {
    test::TestContext t;
    test::PlannerFolder planner({"Skyvane98.mod"});
    planner.put_database();
    const QString pfp = put_planner_plan(t, planner);
    QByteArray bytes = test::read_file(pfp);
    QVERIFY(bytes.contains("\r\nW 122 18.50\r\n"));
    bytes.replace("\r\nW 122 18.50\r\n", "\r\nW 12222 18.50\r\n");
    test::write_file(pfp, bytes);
    t.files.answers = {pfp};
    QVERIFY(!load_plan(t.ctx));
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY2(t.box.shown[0].text.contains("the longitude \"W 12222 18.50\", beyond 180 degrees"),
             qPrintable(t.box.shown[0].text));
    QVERIFY(!t.folder.exists("KSEA.fpl"));
    QCOMPARE(test::read_file(pfp), bytes);
    QCOMPARE(t.zaz.RouteRows(), 0);
  }

  // A .pfp that cannot be marked as converted (read-only) leaves the plan
  // file as it was, or none where there was none.
  void a_conversion_failing_half_way_is_taken_back() {
    test::TestContext t;
    test::PlannerFolder planner({"Skyvane98.mod"});
    planner.put_database();
    const QString pfp = put_planner_plan(t, planner);
    const QByteArray bytes = test::read_file(pfp);
    QVERIFY(QFile::setPermissions(pfp, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    for (const bool existed : {false, true}) {
      if (existed) t.put("KSEA.fpl", "MINE|1|2|3|4\r\n");
      t.box.shown.clear();
      t.files.answers = {pfp};
      t.box.answers = {kYes};
      QVERIFY(!load_plan(t.ctx, true));
      QVERIFY2(t.box.texts().last().contains("read-only"), qPrintable(t.box.texts().join('|')));
      QCOMPARE(QFileInfo::exists(t.folder.path("KSEA.fpl")), existed);
      if (existed) QCOMPARE(test::read_file(t.folder.path("KSEA.fpl")), QByteArray("MINE|1|2|3|4\r\n"));
      QCOMPARE(test::read_file(pfp), bytes);
    }
  }

  // A plan file that cannot take the converted plan (a folder of its name)
  // takes the mark on the .pfp back; the folder and what it holds stay.
  void a_plan_file_refusing_its_place_takes_the_mark_back() {
    test::TestContext t;
    test::PlannerFolder planner({"Skyvane98.mod"});
    planner.put_database();
    const QString pfp = put_planner_plan(t, planner);
    const QByteArray bytes = test::read_file(pfp);
    QVERIFY(QDir(t.folder.dir()).mkdir("KSEA.fpl"));
    t.put("KSEA.fpl/inside", "MINE");
    t.files.answers = {pfp};
    t.box.answers = {kYes};
    QVERIFY(!load_plan(t.ctx, true));
    QVERIFY2(t.box.texts().last().contains("cannot be replaced"), qPrintable(t.box.texts().join('|')));
    QCOMPARE(test::read_file(pfp), bytes);
    QCOMPARE(test::read_file(t.folder.path("KSEA.fpl/inside")), QByteArray("MINE"));
    // No temporary file stays behind.
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(t.folder.dir()).entryList({"KSEA*"}, all), QStringList{"KSEA.fpl"});
    QCOMPARE(QDir(planner.path("ProATC")).entryList(all), QStringList{"KSEA.pfp"});
  }
};

QTEST_GUILESS_MAIN(TestProFlightConvert)
#include "tst_proflight_convert.moc"
