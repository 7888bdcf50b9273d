// The go-to window's logic: the name rule, Find and Next on the shared WPS
// cursor (also after another window's search), texts the pattern must not
// misread, Go To on the last store entry of the name and Add to Plan of
// every entry, with the not-loaded message and nothing moved when it shows.
#include "../planning/navdb_fixture.h"
#include "maps/goto_point.h"
#include "maps/map_planner.h"
#include "planning/plan_editor.h"
#include "test_context.h"

#include <QTest>

using namespace sv;

namespace {

struct GoTo {
  test::TestContext t;
  MapPlanner planner{t.ctx, {[] {}, [] {}, [] {}, [] {}}};
  GotoPoint go{t.ctx, planner};

  GoTo() {
    t.sim.lat = 33.6;
    t.sim.lon = -84.4;
    planner.load();
  }
  void run(const QString& text, void (GotoPoint::*action)()) {
    go.set_text(text);
    (go.*action)();
  }
};

}  // namespace

class TstGotoPoint : public QObject {
  Q_OBJECT
 private slots:
  void point_name_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("as found") << "Choo Choo        (GQO)" << "Choo Choo        (GQO)";
    QTest::newRow("after Next") << "Choo Choo        (GQO)-V" << "Choo Choo        (GQO)";
    QTest::newRow("a hyphen in the name") << "Wilkes-Barre" << "Wilkes-Bar";
    QTest::newRow("lone hyphen") << "-" << "";
    QTest::newRow("empty") << "" << "";
  }
  void point_name() {
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(GotoPoint::point_name(text), name);
  }

  void find_and_next() {
    GoTo g;
    test::put_wps(g.t.folder, {test::wps("LAX", "V", 33, -118, 113.6), test::wps("KLAX", "A", 33, -118),
                               test::wps("LAXON", "W", 34, -118), test::wps("A\"B", "W", 35, -118)});
    QVERIFY(!g.go.find_enabled() && !g.go.next_enabled());
    g.run(QStringLiteral("lax"), &GotoPoint::Command1_Click);
    QCOMPARE(g.go.text(), QStringLiteral("LAX"));  // the name alone
    QVERIFY(g.go.find_enabled() && g.go.next_enabled());
    g.go.Command2_Click();
    QCOMPARE(g.go.text(), QStringLiteral("KLAX-A"));
    g.go.Command2_Click();
    QCOMPARE(g.go.text(), QStringLiteral("LAXON-W"));
    g.go.Command2_Click();
    QCOMPARE(g.go.text(), QStringLiteral("Not Found"));

    // Next continues the last search of any window on the shared cursor.
    PlanEditor editor(g.t.ctx);
    editor.set_text(PlanEditor::FWP, QStringLiteral("A"));
    editor.find();
    QCOMPARE(editor.text(PlanEditor::FWAYP), QStringLiteral("LAX-V"));
    g.go.Command2_Click();
    QCOMPARE(g.go.text(), QStringLiteral("KLAX-A"));

    // Texts the engine's pattern would misread neither fail nor match everything.
    g.run(QStringLiteral("A\"B"), &GotoPoint::Command1_Click);
    QCOMPARE(g.go.text(), QStringLiteral("A\"B"));
    g.run(QStringLiteral("%"), &GotoPoint::Command1_Click);
    QCOMPARE(g.go.text(), QStringLiteral("Not Found"));
    QVERIFY(g.t.box.shown.isEmpty());
  }

  void go_to() {
    GoTo g;
    g.t.state.waypoints.append("V", "Twice (TWO)", "110.00", 35, -85);
    g.t.state.waypoints.append("A", "Twice (TWO)", "", 36, -86);
    g.t.state.waypoints.append("C", "Station", "KXYZ", 37, -87);
    g.run(QStringLiteral("Twice (TWO)-V"), &GotoPoint::Command3_Click);
    QCOMPARE(g.planner.state().PlannerCentreLat, 36.0);  // the later entry
    QCOMPARE(g.planner.state().PanFromLat, 33.6);
    g.run(QStringLiteral("Station"), &GotoPoint::Command3_Click);  // weather stations are store entries
    QCOMPARE(g.planner.state().PlannerCentreLon, -87.0);

    const int redraws = g.planner.redraw_calls();
    g.t.sim.lat = 0;  // no position: quietly nothing
    g.run(QStringLiteral("Twice (TWO)"), &GotoPoint::Command3_Click);
    QCOMPARE(g.planner.state().PlannerCentreLat, 37.0);
    QCOMPARE(g.planner.redraw_calls(), redraws);
    QVERIFY(g.t.box.shown.isEmpty());

    g.run(QStringLiteral("twice (two)"), &GotoPoint::Command3_Click);
    QCOMPARE(g.t.box.texts(), QStringList{"Waypoint not loaded in memory."});
  }

  void add_to_plan() {
    GoTo g;
    const int first = g.t.state.waypoints.append("V", "Twice (TWO)", "110.00", 35, -85);
    g.t.state.waypoints.append("V", "Other (OTH)", "111.00", 35.5, -85.5);
    g.t.state.waypoints.append("A", "Twice (TWO)", "", 36, -86);
    g.t.state.leg.set_target(33, -84);
    g.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("Old"));

    // A name no entry bears, in another case, or too short to cut: the
    // message, and the leg's origin stays.
    for (const char* text : {"twice (two)", "-", "Nowhere-V"}) {
      g.run(QLatin1String(text), &GotoPoint::Command4_Click);
      QCOMPARE(g.t.box.texts().value(0), QStringLiteral("Waypoint not loaded in memory."));
      g.t.box.shown.clear();
      QCOMPARE(g.t.state.leg.PrevWpt.lat, 0.0);
      QCOMPARE(g.t.state.route.RouteCount, 0);
    }

    g.planner.Text13 = QStringLiteral("8000");
    g.run(QStringLiteral("Twice (TWO)"), &GotoPoint::Command4_Click);
    QCOMPARE(g.t.zaz.WaypLst(), (QStringList{"Twice (TWO)", "Twice (TWO)"}));
    QCOMPARE(g.t.state.route.RouteLat[0], g.t.state.waypoints.WaypPos[first][0]);
    QCOMPARE(g.t.state.route.RouteLat[1], 36.0);
    QCOMPARE(g.t.zaz.AltLst(), (QStringList{"8000", "8000"}));
    QCOMPARE(g.t.zaz.text(Zaz::FWAYP), QStringLiteral("Twice (TWO)"));
    QCOMPARE(g.t.state.leg.PrevWpt.lat, 33.0);
    QCOMPARE(g.t.state.leg.PrevName, QStringLiteral("Old"));
    QVERIFY(g.t.box.shown.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TstGotoPoint)
#include "tst_goto_point.moc"
