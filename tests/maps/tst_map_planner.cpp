// The map planner's window logic: its load and unload, the bar (zoom steps,
// the overlay choice, "Show Names" and how often each redraws), the picking
// and the information frame, the radio buttons, "Add to plan" and the
// frame's drag.
#include "maps/map_planner.h"
#include "test_context.h"

#include <QTest>

using namespace sv;

namespace {

struct Planner {
  test::TestContext t;
  int repaints = 0, restores = 0, goto_unloads = 0;
  MapPlanner planner{t.ctx, {[this] { ++repaints; }, [this] { ++restores; }, [] {}, [this] { ++goto_unloads; }}};

  Planner() {
    t.sim.lat = 40;
    t.sim.lon = -75;
  }
  int add(const char* type, const char* name, double lat, double lon, const char* freq = "") {
    return t.state.waypoints.append(QLatin1String(type), QLatin1String(name), QLatin1String(freq), lat, lon);
  }
  // Where entry i is drawn now, planner units.
  QPointF at(int i) const {
    for (const HitRow& r : planner.state().hits())
      if (r.index == i) return {r.x, r.y};
    return {-1, -1};
  }
  void click(int item) {
    planner.Label7_MouseDown(item);
    planner.Label7_MouseUp(item);
    planner.Label7_Click(item);
  }
  QStringList buttons() const {
    static const char* const kNames[] = {"Add", "N1", "N2", "ADF"};
    QStringList out;
    for (int b = 0; b < PlannerFrame::kButtonCount; ++b)
      if (planner.frame().shown[b]) out << QLatin1String(kNames[b]);
    return out;
  }
};

}  // namespace

class TstMapPlanner : public QObject {
  Q_OBJECT
 private slots:
  void load_and_unload_data() {
    QTest::addColumn<QString>("auto_act");
    QTest::addColumn<bool>("on_top");
    QTest::newRow("AutoAct True") << "True" << true;
    QTest::newRow("AutoAct False") << "False" << false;
  }
  void load_and_unload() {
    QFETCH(QString, auto_act);
    QFETCH(bool, on_top);
    Planner p;
    p.t.state.parms.AutoAct = auto_act;
    p.t.state.windows.Attached = 1;
    p.t.state.display.Zoom = 50;
    p.t.state.display.Show_C = true;
    p.t.zaz.set_text(Zaz::Label14, QStringLiteral("map"));
    p.planner.load();
    const PlannerState& s = p.planner.state();
    QCOMPARE(s.PlannerCentreLat, 40.0);
    QCOMPARE(s.PlannerCentreLon, -75.0);
    QCOMPARE(s.PanFromLat, 0.0);
    QCOMPARE(p.t.state.windows.PlannerOpen, QStringLiteral("1"));
    QCOMPARE(p.t.state.windows.Attached, int16_t(0));
    QCOMPARE(p.t.state.windows.TopmostState, on_top);
    QCOMPARE(p.t.state.display.Zoom, 3);
    QVERIFY(p.t.state.display.Show_V && !p.t.state.display.Show_C);
    QCOMPARE(p.repaints, 1);
    QCOMPARE(p.t.zaz.text(Zaz::Label14), QStringLiteral("map"));  // the load leaves it

    p.t.state.parms.Wind = 0;
    p.planner.unload();
    QCOMPARE(p.t.state.windows.PlannerOpen, QStringLiteral("0"));
    QCOMPARE(p.t.zaz.text(Zaz::Label14), QString());  // whatever window had set it
    QCOMPARE(p.t.state.parms.WindText, QStringLiteral("False"));
    QCOMPARE(p.goto_unloads, 1);
  }

  void zoom_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("to");
    QTest::newRow("9 in") << 9 << int(MapPlanner::kPlus) << 10;
    QTest::newRow("10 in") << 10 << int(MapPlanner::kPlus) << 20;
    QTest::newRow("20 out") << 20 << int(MapPlanner::kMinus) << 10;
    QTest::newRow("10 out") << 10 << int(MapPlanner::kMinus) << 9;
    QTest::newRow("3 out stays") << 3 << int(MapPlanner::kMinus) << 3;
    QTest::newRow("100 in stays") << 100 << int(MapPlanner::kPlus) << 100;
  }
  void zoom() {
    QFETCH(int, from);
    QFETCH(int, item);
    QFETCH(int, to);
    Planner p;
    p.planner.load();
    p.t.state.display.Zoom = from;
    const int before = p.planner.redraw_calls();
    p.click(item);
    QCOMPARE(p.t.state.display.Zoom, to);
    QCOMPARE(p.planner.redraw_calls() - before, 4);  // press, release and two of the step's own
  }

  void overlay_choice() {
    Planner p;
    const int ndb = p.add("N", "Beacon", 40, -75, "379");
    p.planner.load();
    // The lit overlay: nothing at all from the click itself.
    int before = p.planner.redraw_calls();
    p.planner.Label7_Click(MapPlanner::kV);
    QCOMPARE(p.planner.redraw_calls(), before);

    p.planner.Label7_Click(MapPlanner::kN);
    QVERIFY(p.planner.lit(MapPlanner::kN) && !p.planner.lit(MapPlanner::kV));
    QVERIFY(p.t.state.display.Show_N && !p.t.state.display.Show_V);
    QCOMPARE(p.planner.redraw_calls() - before, 2);
    QCOMPARE(p.planner.state().hits().front().index, ndb);

    // Another window left the airport overlay on: its dim item switches it off.
    p.t.state.display.Show_A = true;
    p.planner.Label7_Click(MapPlanner::kA);
    QVERIFY(p.planner.lit(MapPlanner::kA) && !p.t.state.display.Show_A && !p.t.state.display.Show_N);
    QCOMPARE(p.planner.state().PlannerHitCount(), 0);

    before = p.planner.redraw_calls();
    p.planner.Label12_Click();
    QVERIFY(!p.planner.state().names_lit);
    QCOMPARE(p.planner.redraw_calls() - before, 1);
  }

  void right_press_fills_the_frame_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("VOR") << "V" << "VOR" << "116.90" << QStringList{"Add", "N1", "N2"};
    QTest::newRow("NDB") << "N" << "NDB" << "379" << QStringList{"Add", "ADF"};
    QTest::newRow("waypoint") << "W" << "WAYPOINT" << "N/A" << QStringList{"Add"};
    QTest::newRow("airport") << "A" << "AIRPORT" << "N/A" << QStringList{"Add"};
  }
  void right_press_fills_the_frame() {
    QFETCH(QString, type);
    QFETCH(QString, word);
    QFETCH(QString, frequency);
    QFETCH(QStringList, buttons);
    Planner p;
    const int i = p.t.state.waypoints.append(type, QStringLiteral("Object"), frequency, 41, -75);
    p.planner.load();
    p.t.state.display.Show_V = type == u"V";
    p.t.state.display.Show_N = type == u"N";
    p.t.state.display.Show_W = type == u"W";
    p.t.state.display.Show_A = type == u"A";
    p.planner.redraw_map();
    const int before = p.planner.redraw_calls();
    p.planner.frame().Form_MouseDown(true, 150, 100);
    const PlannerFrame& f = p.planner.frame();
    QCOMPARE(f.Text7, QStringLiteral("Object"));
    QCOMPARE(f.Text6, word);
    QCOMPARE(f.Text3, frequency);
    QCOMPARE(f.Text5, QStringLiteral("0"));
    QCOMPARE(f.Text4, QStringLiteral("60"));
    QCOMPARE(f.Text8, i);
    QCOMPARE(p.buttons(), buttons);
    QCOMPARE(p.planner.redraw_calls() - before, 1);
    QCOMPARE(p.restores, 0);
  }

  void picking_edges() {
    Planner p;
    p.planner.load();
    // Nothing drawn: the frame keeps its (empty) fields, the planner redraws.
    p.planner.frame().Form_MouseDown(true, 150, 150);
    QCOMPARE(p.planner.frame().Text8, 0);
    QVERIFY(p.buttons().isEmpty());
    // A left press with nothing drawn: the centre stays, the position read is kept.
    p.t.sim.lat = 41;
    int before = p.planner.redraw_calls();
    p.planner.frame().Form_MouseDown(false, 10, 10);
    QCOMPARE(p.planner.state().PlannerCentreLat, 40.0);
    QCOMPARE(p.planner.state().PanFromLat, 41.0);
    QCOMPARE(p.planner.redraw_calls() - before, 1);

    // Two objects at the same place: the one drawn first.
    const int first = p.add("V", "First (FST)", 40.5, -75, "110.00");
    p.add("V", "Second (SND)", 40.5, -75, "111.00");
    p.planner.redraw_map();
    p.planner.frame().Form_MouseDown(true, 150, 150);
    QCOMPARE(p.planner.frame().Text8, first);
    QCOMPARE(p.buttons(), (QStringList{"Add", "N1", "N2"}));

    // A left press hides the radios; with the link at latitude 0 it stops there.
    p.t.sim.lat = 0;
    before = p.planner.redraw_calls();
    p.planner.frame().Form_MouseDown(false, 150, 150);
    QCOMPARE(p.buttons(), QStringList{"Add"});
    QCOMPARE(p.planner.frame().Text7, QStringLiteral("First (FST)"));
    QCOMPARE(p.planner.state().PanFromLat, 0.0);
    QCOMPARE(p.planner.state().PlannerCentreLat, 40.0);
    QCOMPARE(p.planner.redraw_calls(), before);

    // With a position the left press recentres on the pick.
    p.t.sim.lat = 39;
    const QPointF where = p.at(first);
    p.planner.frame().Form_MouseDown(false, where.x(), where.y());
    QCOMPARE(p.planner.state().PlannerCentreLat, 40.5);
    QCOMPARE(p.planner.state().PanFromLat, 39.0);
    QCOMPARE(p.planner.scene().plane_top, 150 + 15 * 1.5 - 7);  // the aircraft where it is

    // While a map window is attached a right press brings the planner back.
    p.t.state.windows.Attached = 1;
    p.planner.frame().Form_MouseDown(true, 150, 150);
    QCOMPARE(p.restores, 1);
  }

  void tuning_data() {
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("NAV1 113.40") << "113.40" << 1 << QStringList{"upd_nav1(4928)"};
    QTest::newRow("ADF 379") << "379" << 3 << QStringList{"upd_adf(889)"};
    QTest::newRow("N/A") << "N/A" << 1 << QStringList{};
    QTest::newRow("not a number") << "11x" << 2 << QStringList{};
  }
  void tuning() {
    QFETCH(QString, frequency);
    QFETCH(int, radio);
    QFETCH(QStringList, sent);
    Planner p;
    p.planner.load();
    p.planner.frame().Text3 = frequency;
    p.t.sim.clear();
    const int before = p.planner.redraw_calls();
    p.planner.frame().tune(radio);
    QCOMPARE(p.t.sim.writes(), sent);
    QCOMPARE(p.planner.redraw_calls() - before, 1);  // redrawn either way
  }

  void add_to_plan() {
    Planner p;
    const int vor = p.add("V", "Atlanta (ATL)", 33.63, -84.43, "116.90");
    p.t.sim.lat = 33.6;
    p.t.sim.lon = -84.4;
    p.planner.load();
    p.planner.frame().Form_MouseDown(true, 150, 150);
    QCOMPARE(p.planner.frame().Text8, vor);
    p.planner.Text13 = QStringLiteral("6000");
    p.planner.Text14 = QStringLiteral("250");
    const int before = p.planner.redraw_calls();
    p.planner.Command15_Click();
    QCOMPARE(p.t.zaz.WaypLst(), QStringList{"Atlanta (ATL)"});
    QCOMPARE(p.t.zaz.text(Zaz::FWAYP), QStringLiteral("Atlanta (ATL)"));
    QCOMPARE(p.t.state.route.RouteAlt[0], 6000.0);
    QCOMPARE(p.planner.redraw_calls() - before, 1);

    p.planner.Text13 = QStringLiteral("abc");
    p.planner.Command15_Click();  // refused with a message, redrawn all the same
    QCOMPARE(p.t.box.texts(), QStringList{"Invalid entry."});
    QCOMPARE(p.t.state.route.RouteCount, 1);
    QCOMPARE(p.planner.redraw_calls() - before, 2);
  }

  void drag_the_frame() {
    Planner p;
    p.add("V", "One (ONE)", 40, -75, "110.00");
    p.planner.load();
    const int repaints = p.repaints;
    PlannerFrame& f = p.planner.frame();
    f.Label5_MouseDown(100.4, 30);
    QVERIFY(p.planner.state().FrameDragging);
    f.Label5_MouseMove(40, 45);
    f.Label5_MouseMove(40, 45);  // the frame moved under the pointer: the same point moves it again
    QCOMPARE(f.left, PlannerFrame::kLeftTwips - 120);
    QCOMPARE(f.top, 30);
    QCOMPARE(p.repaints, repaints);  // no drawing while dragged
    p.t.state.waypoints.append("V", "Two (TWO)", "", 40, -75);
    f.Label5_MouseUp();
    QVERIFY(!p.planner.state().FrameDragging);
    QCOMPARE(p.repaints, repaints + 1);
    QCOMPARE(p.planner.state().PlannerHitCount(), 2);
    f.Label5_MouseMove(0, 0);  // not dragged: nothing
    QCOMPARE(f.left, PlannerFrame::kLeftTwips - 120);

    // Dragged far past the edges, the frame keeps some of its strip inside.
    f.Label5_MouseDown(0, 0);
    f.Label5_MouseMove(90000, 90000);
    QCOMPARE(f.left, 603 * 15 - 600);
    QCOMPARE(f.top, 421 * 15 - 600);
    f.Label5_MouseMove(-90000, -90000);
    QCOMPARE(f.left, 600 - PlannerFrame::kWidthTwips);
    QCOMPARE(f.top, 0);
  }
};

QTEST_GUILESS_MAIN(TstMapPlanner)
#include "tst_map_planner.moc"
