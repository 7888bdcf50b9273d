// The moving map's label bar, its status lines and the map chooser.
#include "maps/map_bar.h"
#include "maps/map_select.h"
#include "shared/hooks.h"
#include "test_context.h"

#include <QTest>

using namespace sv;

namespace {

// A MapBar whose three callbacks are recorded: redraws counts redraw requests, heights keeps each
// height asked for and topmost each topmost setting, both in call order, so tests read last() for
// the latest. The constructor calls load(), so every test starts from a loaded bar.
struct Bar {
  test::TestContext t;
  int redraws = 0;
  QList<int> heights;
  QList<bool> topmost;
  // Members are built in declaration order, so t and the recorders exist before bar takes t.ctx
  // and its lambdas capture this.
  MapBar bar{t.ctx, {[this] { ++redraws; }, [this](int h) { heights << h; }, [this](bool on) { topmost << on; }}};
  Bar() { bar.load(); }
  // Captions of the lit items in item order, space-separated, leaving out the zoom buttons kPlus
  // and kMinus; a freshly loaded bar gives "V T".
  QString lit() const {
    QString out;
    for (int i = 0; i < MapBar::kItemCount; ++i)
      if (bar.lit(static_cast<MapBar::Item>(i)) && i != MapBar::kPlus && i != MapBar::kMinus)
        out += MapBar::caption(static_cast<MapBar::Item>(i)) + u' ';
    return out.trimmed();
  }
};

}  // namespace

class TstMapBar : public QObject {
  Q_OBJECT
 private slots:
  // After load, V and T are lit, zoom is 3 and load asked once for topmost on. Clicking C switches
  // the overlay, yet after unload the display state again shows V and not C.
  void load_and_unload() {
    Bar b;
    QCOMPARE(b.lit(), QStringLiteral("V T"));
    QCOMPARE(b.t.state.display.Zoom, 3);
    QCOMPARE(b.topmost, QList<bool>{true});
    QVERIFY(b.t.state.windows.TopmostState);
    b.bar.Label7_Click(MapBar::kC);
    b.bar.unload();
    QVERIFY(b.t.state.display.Show_V);
    QVERIFY(!b.t.state.display.Show_C);
  }

  // Plus steps by one from 3 to 10, then by tens to 100, and stops; minus walks the same ladder
  // back to 3. Four of the 36 clicks change nothing, yet 36 redraws are counted, so a click at
  // either bound still asks for one.
  void zoom_walks_both_ways() {
    Bar b;
    QList<int> up, down;
    for (int k = 0; k < 18; ++k) {
      b.bar.Label7_Click(MapBar::kPlus);
      up << b.t.state.display.Zoom;
    }
    QCOMPARE(up, (QList<int>{4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100}));
    for (int k = 0; k < 18; ++k) {
      b.bar.Label7_Click(MapBar::kMinus);
      down << b.t.state.display.Zoom;
    }
    QCOMPARE(down, (QList<int>{90, 80, 70, 60, 50, 40, 30, 20, 10, 9, 8, 7, 6, 5, 4, 3, 3, 3}));
    QCOMPARE(b.redraws, 36);
  }

  void overlays_are_one_choice() {
    Bar b;
    b.bar.Label7_Click(MapBar::kV);  // the lit item: nothing, no drawing
    QCOMPARE(b.redraws, 0);
    QVERIFY(b.t.state.display.Show_V);
    b.bar.Label7_Click(MapBar::kN);
    QCOMPARE(b.lit(), QStringLiteral("N T"));
    QVERIFY(b.t.state.display.Show_N && !b.t.state.display.Show_V);
    QVERIFY(b.heights.isEmpty());  // A, V, N, W keep the height
    b.bar.Label7_Click(MapBar::kC);
    QCOMPARE(b.lit(), QStringLiteral("C T"));
    QVERIFY(b.t.state.display.Show_C && !b.t.state.display.Show_N);
    b.bar.Label7_Click(MapBar::kP);
    QCOMPARE(b.lit(), QStringLiteral("P T"));
    QVERIFY(b.t.state.display.Show_P && !b.t.state.display.Show_C);
    QCOMPARE(b.heights, (QList<int>{kMapHeightTwips, kMapHeightTwips}));  // the panel closes
    // One redraw for each of the three switches; the first click, on the already lit V, cost none.
    QCOMPARE(b.redraws, 3);
  }

  // Without a waypoint in FWAYP, AP shows one message and leaves UPDHDG unchecked and itself
  // unlit; with KCLT there and Label16 reading "No", it lights and checks AutSwitch.
  void ap_needs_a_waypoint() {
    Bar b;
    b.bar.Label7_Click(MapBar::kAP);
    QCOMPARE(b.t.box.shown.size(), 1);
    QCOMPARE(b.t.zaz.check(Zaz::UPDHDG), 0);
    QVERIFY(!b.bar.lit(MapBar::kAP));
    b.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("KCLT"));
    b.t.zaz.set_text(Zaz::Label16, QStringLiteral("No"));
    b.bar.Label7_Click(MapBar::kAP);
    QVERIFY(b.bar.lit(MapBar::kAP));
    QCOMPARE(b.t.zaz.check(Zaz::AutSwitch), 1);
  }

  // T turns topmost off and is ignored while Attached is nonzero. Label10's small mode forces
  // topmost on and the small height and ignores T; leaving it restores the full height, with
  // topmost following the unlit T.
  void topmost_item() {
    Bar b;
    b.bar.Label7_Click(MapBar::kT);
    QCOMPARE(b.topmost.last(), false);
    QVERIFY(!b.bar.lit(MapBar::kT));
    b.t.state.windows.Attached = 1;  // ignored while attached
    b.bar.Label7_Click(MapBar::kT);
    QVERIFY(!b.bar.lit(MapBar::kT));
    b.t.state.windows.Attached = 0;
    b.bar.Label10_Click();  // small mode: topmost, and "T" ignored
    QCOMPARE(b.topmost.last(), true);
    QCOMPARE(b.heights.last(), kMapSmallHeightTwips);
    QVERIFY(b.bar.copies_shown());
    b.bar.Label7_Click(MapBar::kT);
    QVERIFY(!b.bar.lit(MapBar::kT));
    b.bar.Label10_Click();  // leaving it: not topmost again, as "T" is unlit
    QCOMPARE(b.topmost.last(), false);
    QCOMPARE(b.heights.last(), kMapHeightTwips);
    QVERIFY(!b.bar.copies_shown());

    // Only one of the two presses on T reaches toggle_attach, and swaps sums the milliseconds of
    // every Timer4 arming in this block.
    int attached = 0, reports = 0, swaps = 0;
    b.t.hooks.toggle_attach = [&] { ++attached; };
    b.t.hooks.Show_Station_Report = [&] { ++reports; };
    b.t.hooks.arm_Timer4 = [&](int ms) { swaps += ms; };
    b.bar.Label7_MouseDown(MapBar::kT, true);
    b.bar.Label7_MouseDown(MapBar::kT, false);
    b.bar.Label7_MouseUp(MapBar::kC, true);
    b.bar.Label11_MouseUp();
    QCOMPARE(attached, 1);
    QCOMPARE(reports, 1);
    QCOMPARE(swaps, 500);
  }

  void status_lines() {
    test::TestContext t;
    QVERIFY(!map_status_lines(t.zaz));  // no waypoint: the lines keep their texts
    t.zaz.set_text(Zaz::FWAYP, QStringLiteral("KCLT"));
    t.zaz.set_text(Zaz::Hdg, QStringLiteral("45"));
    t.zaz.set_text(Zaz::Dist, QStringLiteral("198"));
    t.zaz.set_text(Zaz::HRS, QStringLiteral("1"));
    t.zaz.set_text(Zaz::MIN, QStringLiteral("5"));
    t.zaz.set_text(Zaz::WindSpd, QStringLiteral("12"));
    t.zaz.set_text(Zaz::WindDir, QStringLiteral("270"));
    t.zaz.set_text(Zaz::TAS, QStringLiteral("180"));
    t.zaz.set_text(Zaz::Text3, QStringLiteral("KATL-ATLANTA, GA"));
    const auto lines = map_status_lines(t.zaz);
    QCOMPARE(lines->first, QStringLiteral("H:45 D:198 ETA:1:5"));
    QCOMPARE(lines->second, QStringLiteral("W:12@270 GS:180 WX:KATL-ATLANTA, GA"));
    Bar b;
    b.bar.Label8_Click();
    QVERIFY(b.bar.status_shown() && b.bar.lit(MapBar::kI));
    b.bar.Label8_Click();
    QVERIFY(!b.bar.status_shown() && !b.bar.lit(MapBar::kI));
  }

  // Command1 is refused while Timer10_enabled reports true: one message, no hook, false. In the
  // last list Command6 sees Label14 as "map" though the test set "efis", so Command1 sets it
  // before that call.
  void chooser() {
    test::TestContext t;
    QStringList calls;
    bool feed = true;
    t.hooks.Timer10_enabled = [&] { return feed; };
    t.hooks.set_main_window_state = [&](int s) { calls << QStringLiteral("main %1").arg(s); };
    t.hooks.unload_EFIS = [&] { calls << "unload EFIS"; };
    t.hooks.unload_Map1 = [&] { calls << "unload planner"; };
    t.hooks.show_Map1 = [&] { calls << "planner"; };
    t.hooks.Command6 = [&] { calls << "map " + t.zaz.text(Zaz::Label14); };
    t.hooks.stop_Timer3 = [&] { calls << "stop Timer3"; };
    MapSelect select(t.ctx);
    t.zaz.set_text(Zaz::Label14, QStringLiteral("efis"));
    QVERIFY(!select.Command1_Click());  // the gauge feed runs: refused
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY(t.box.shown[0].text.startsWith(u"Data for the GPS Gauge is currently activated."));
    QVERIFY(calls.isEmpty());
    select.Command2_Click();  // the planner is not refused
    QCOMPARE(calls, (QStringList{"unload EFIS", "stop Timer3", "planner"}));
    calls.clear();
    feed = false;
    t.state.windows.PlannerOpen = QStringLiteral("1");
    QVERIFY(select.Command1_Click());
    QCOMPARE(calls, (QStringList{"main 1", "unload EFIS", "unload planner", "map map"}));
  }
};

QTEST_GUILESS_MAIN(TstMapBar)
#include "tst_map_bar.moc"
