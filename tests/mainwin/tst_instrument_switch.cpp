/*
 * Checks how InstrumentSwitch moves the EFIS, map and GPS windows between floating and being
 * embedded in the simulator's main window. It runs the switch's commands and timers against a
 * recording window host and hooks that all write into one shared call list. Each test sets the
 * context's fields, parms and window flags, calls one command or starts one timer, and then
 * compares the call list, the message boxes shown and the state left behind. Host calls such as
 * the FS98MAIN lookup, embed, release, topmost and focus carry the window number the lookup
 * returned: 1 while the simulator runs, 0 otherwise.
 */
#include "mainwin/instrument_switch.h"
#include "platform/sim_window_host.h"
#include "test_context.h"

#include <QTest>

using namespace sv;

namespace {

// The switching on a recording host, with every window hook and the main
// window's state logged into the host's list, so that one list shows the order.
struct Switching {
  test::TestContext t;
  RecordingWindowHost host;
  // Declared after t and host, so the context and host it takes are already constructed.
  InstrumentSwitch sw{t.ctx, host};
  int main_state = 0;
  // A reference to the host's own list, so the hook labels added below land between the host's
  // calls in the order they happen.
  QStringList& log = host.calls;

  Switching() {
    Hooks& h = t.hooks;
    // Returns a closure that appends the fixed label; the labels are string literals, so they
    // outlive every closure.
    const auto logs = [this](const char* what) { return [this, what] { log << QLatin1String(what); }; };
    h.show_EFIS = logs("show EFIS");
    h.unload_EFIS = logs("unload EFIS");
    h.show_EFIS1 = logs("show EFIS1");
    h.unload_EFIS1 = logs("unload EFIS1");
    h.show_EFIS2 = logs("show EFIS2");
    h.show_Map = logs("show Map");
    h.unload_Map = logs("unload Map");
    h.unload_Map1 = logs("unload Map1");
    h.show_GPS2 = logs("show GPS2");
    h.unload_GPS2 = logs("unload GPS2");
    h.show_ATC_Set = logs("show ATC_Set");
    h.Command33 = logs("start gauge feed");
    h.stop_Timer3 = logs("stop Timer3");
    h.hide_Blank1 = logs("hide Blank1");
    h.unload_Blank1 = logs("unload Blank1");
    h.main_to_front = logs("main to front");
    // The main window state is kept here so the switch can read back what it set; the tests use 1
    // for minimised, 0 for normal and 2 for maximised.
    h.main_window_state = [this] { return main_state; };
    // Any state other than 1 is logged as restored.
    h.set_main_window_state = [this](int s) {
      main_state = s;
      log << (s == 1 ? QStringLiteral("main minimised") : QStringLiteral("main restored"));
    };
    h.efis_T_lit = [this](bool on) { log << QStringLiteral("EFIS T %1").arg(on ? "lit" : "unlit"); };
    h.efis_M_lit = [this](bool on) { log << QStringLiteral("EFIS M %1").arg(on ? "lit" : "unlit"); };
    h.map_T_lit = [this](bool on) { log << QStringLiteral("Map T %1").arg(on ? "lit" : "unlit"); };
    h.map_M_lit = [this](bool on) { log << QStringLiteral("Map M %1").arg(on ? "lit" : "unlit"); };
    // Text8 "1" passes the waypoints-loaded check, as the waits_for_the_waypoints test shows.
    // FWAYP "ATL" gives an active waypoint, so commands reach their window steps unless a test
    // clears these fields.
    t.zaz.set_text(Zaz::Text8, QStringLiteral("1"));
    t.zaz.set_text(Zaz::FWAYP, QStringLiteral("ATL"));
  }
  QStringList boxes() const { return t.box.texts(); }
};

}  // namespace

class TestInstrumentSwitch : public QObject {
  Q_OBJECT
 private slots:
  // In both rows the main window is minimised and the map is unloaded because Label14 says it is
  // in use. Then the command's EFIS is shown (Command29 shows EFIS1, Command31 shows EFIS2),
  // embedded in the window the lookup found, and that window gets focus.
  void inside_the_simulator_data() {
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("sim_running");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("Special EFIS") << true << true << QStringList{"main minimised",   "unload Map",       "show EFIS1",
                                                                 "find FS98MAIN: 1", "embed EFIS1 in 1", "hide Blank1",
                                                                 "main minimised",   "focus 1"};
    QTest::newRow("Panel EFIS, no simulator")
        << false << false << QStringList{"main minimised",   "unload Map",  "show EFIS2",     "find FS98MAIN: 0",
                                         "embed EFIS2 in 0", "hide Blank1", "main minimised", "focus 0"};
  }
  void inside_the_simulator() {
    QFETCH(bool, special);
    QFETCH(bool, sim_running);
    QFETCH(QStringList, steps);
    Switching s;
    s.host.sim_running = sim_running;
    // Label14 names the window in use; after the switch it must read "efis".
    s.t.zaz.set_text(Zaz::Label14, QStringLiteral("map"));
    // Above 30000, so the position fix resets it to 0, as in fix_positions_keeps_30000.
    s.t.state.parms.ETOP = 30001;
    if (special) s.sw.Command29_Click();
    else s.sw.Command31_Click();
    QCOMPARE(s.log, steps);
    QCOMPARE(s.t.zaz.text(Zaz::Label14), QStringLiteral("efis"));
    // SimWnd keeps the looked-up window number: 1 with the simulator running, 0 without.
    QCOMPARE(s.t.state.windows.SimWnd, int16_t(sim_running ? 1 : 0));
    QCOMPARE(*s.t.state.parms.ETOP, 0);
  }

  // Text8 "0" means the waypoints are not loaded, so the switch only shows the notice; with Cancel
  // chosen, no hook or host call follows.
  void inside_the_simulator_waits_for_the_waypoints() {
    Switching s;
    s.t.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
    s.t.box.answers = {kCancel};
    s.sw.Command29_Click();
    QCOMPARE(s.boxes(), QStringList{"Waypoints are not yet loaded. We will now load waypoints."});
    QVERIFY(s.log.isEmpty());
  }

  // Values above 30000 in ETOP, MLFT and GTOP become 0, while 30000, -5 and an unset MTOP stay as
  // they were; E2_TOP at 40000 is also left as it is.
  void fix_positions_keeps_30000() {
    Parms p;
    p.ETOP = 30001;
    p.ELFT = 30000;
    p.MLFT = 30001;
    p.GTOP = 45000;
    p.GLFT = -5;
    p.E2_TOP = 40000;
    fix_positions(p);
    QCOMPARE(*p.ETOP, 0);
    QCOMPARE(*p.ELFT, 30000);
    QVERIFY(!p.MTOP);
    QCOMPARE(p.MLFT, 0);
    QCOMPARE(p.GTOP, 0);
    QCOMPARE(p.GLFT, -5);
    QCOMPARE(*p.E2_TOP, 40000);
  }

  // The first toggle embeds the open floating EFIS (EfisOpen 1) in window 1, takes it off topmost,
  // unlights its T lamp and sets Attached to 1. The second toggle releases it, puts it back on
  // top, lights the lamp and sets Attached to 0.
  void attach_twice_ends_floating_on_top() {
    Switching s;
    s.host.sim_running = true;
    s.t.state.windows.EfisOpen = 1;
    s.sw.toggle_attach();
    QCOMPARE(s.t.state.windows.Attached, int16_t(1));
    s.sw.toggle_attach();
    QCOMPARE(s.log, (QStringList{"find FS98MAIN: 1", "embed EFIS in 1", "topmost EFIS off", "EFIS T unlit",
                                 "find FS98MAIN: 1", "release EFIS", "topmost EFIS on", "EFIS T lit"}));
    QCOMPARE(s.t.state.windows.Attached, int16_t(0));
    QVERIFY(s.t.state.windows.TopmostState);
  }

  // Only the map row (Label14 "map", Attached 0) gets past the lookup. An empty Label14, EfisOpen
  // 2, or an Attached value of 5 leave nothing but the lookup in the list.
  void attach_acts_on_the_window_in_use_data() {
    QTest::addColumn<QString>("in_use");
    QTest::addColumn<int>("efis_open");
    QTest::addColumn<int>("attached");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("the map") << "map" << 0 << 0
                             << QStringList{"find FS98MAIN: 0", "embed Map in 0", "topmost Map off", "Map T unlit"};
    QTest::newRow("floating EFIS closed") << "" << 0 << 0 << QStringList{"find FS98MAIN: 0"};
    QTest::newRow("Special EFIS open") << "efis" << 2 << 0 << QStringList{"find FS98MAIN: 0"};
    QTest::newRow("neither 0 nor 1") << "efis" << 1 << 5 << QStringList{"find FS98MAIN: 0"};
  }
  void attach_acts_on_the_window_in_use() {
    QFETCH(QString, in_use);
    QFETCH(int, efis_open);
    QFETCH(int, attached);
    QFETCH(QStringList, steps);
    Switching s;
    s.t.zaz.set_text(Zaz::Label14, in_use);
    s.t.state.windows.EfisOpen = static_cast<int16_t>(efis_open);
    s.t.state.windows.Attached = static_cast<int16_t>(attached);
    s.sw.toggle_attach();
    QCOMPARE(s.log, steps);
  }

  // Rows for Command28. With Spec_GPS "2", the gauge feed starts without any simulator check, but
  // only once FWAYP names a waypoint. An open GPS (GpsOpen 1) asks kCloseGpsQuestion; on Yes it
  // stops Timer3 and unloads GPS2, or unloads Blank1 when Spec_GPS is "1". With no simulator,
  // kSimNotDetected is shown. Spec_GPS "0" floats GPS2 on top and "1" embeds it. ATCon -1 needs at
  // least two route rows before the ATC set-up opens.
  void gps_command_data() {
    QTest::addColumn<QString>("fwayp");
    QTest::addColumn<QString>("spec_gps");
    QTest::addColumn<int>("gps_open");
    QTest::addColumn<int>("atc_on");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("sim_running");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("steps");
    const QStringList none;
    const QString no_wp = QLatin1String(kNoActiveWaypoint);
    const QString close = QLatin1String(kCloseGpsQuestion);
    QTest::newRow("no waypoint before the gauge feed")
        << ""
        << "2" << 0 << 0 << 0 << true << QList<int>{} << QStringList{no_wp} << QStringList{"find FS98MAIN: 1"};
    QTest::newRow("gauge feed") << "ATL"
                                << "2" << 0 << 0 << 0 << false << QList<int>{} << none
                                << QStringList{"find FS98MAIN: 0", "start gauge feed"};
    QTest::newRow("open GPS, answer No") << "ATL"
                                         << "0" << 1 << 0 << 0 << true << QList<int>{kNo} << QStringList{close}
                                         << QStringList{"find FS98MAIN: 1"};
    QTest::newRow("open GPS, answer Yes") << "ATL"
                                          << "0" << 1 << 0 << 0 << true << QList<int>{kYes} << QStringList{close}
                                          << QStringList{"find FS98MAIN: 1", "stop Timer3", "unload GPS2"};
    QTest::newRow("open GPS inside, answer Yes") << "ATL"
                                                 << "1" << 1 << 0 << 0 << true << QList<int>{kYes} << QStringList{close}
                                                 << QStringList{"find FS98MAIN: 1", "stop Timer3", "unload Blank1"};
    QTest::newRow("no simulator") << "ATL"
                                  << "0" << 0 << 0 << 0 << false << QList<int>{} << QStringList{kSimNotDetected}
                                  << QStringList{"find FS98MAIN: 0"};
    QTest::newRow("floating GPS") << "ATL"
                                  << "0" << 0 << 0 << 0 << true << QList<int>{} << none
                                  << QStringList{"find FS98MAIN: 1", "show GPS2",   "main minimised",
                                                 "release GPS2",     "hide Blank1", "topmost GPS2 on"};
    QTest::newRow("GPS inside the simulator")
        << "ATL"
        << "1" << 0 << 0 << 0 << true << QList<int>{} << none
        << QStringList{"find FS98MAIN: 1", "show GPS2", "embed GPS2 in 1", "hide Blank1", "main minimised", "focus 1"};
    QTest::newRow("career, plan too small")
        << "ATL"
        << "0" << 0 << -1 << 1 << true << QList<int>{} << QStringList{kPlanTooSmall} << QStringList{"find FS98MAIN: 1"};
    QTest::newRow("career flight") << "ATL"
                                   << "0" << 0 << -1 << 2 << true << QList<int>{} << none
                                   << QStringList{"find FS98MAIN: 1", "show ATC_Set", "main minimised"};
  }
  void gps_command() {
    QFETCH(QString, fwayp);
    QFETCH(QString, spec_gps);
    QFETCH(int, gps_open);
    QFETCH(int, atc_on);
    QFETCH(int, rows);
    QFETCH(bool, sim_running);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, steps);
    Switching s;
    s.host.sim_running = sim_running;
    s.t.zaz.set_text(Zaz::FWAYP, fwayp);
    // Fills the route list with rows P0, P1 and so on; only the career rows use it, where one row
    // is too few and two are enough.
    for (int i = 0; i < rows; ++i) s.t.zaz.insert_row(i, QStringLiteral("P%1").arg(i), QString(), QString());
    s.t.state.parms.Spec_GPS = spec_gps;
    s.t.state.parms.ATCon = static_cast<int16_t>(atc_on);
    s.t.state.windows.GpsOpen = static_cast<int16_t>(gps_open);
    // Set to -1 so the test can see that only a Yes to closing the GPS resets it to 0.
    s.t.state.windows.AtcActive = -1;
    s.t.box.answers = answers;
    s.sw.Command28_Click();
    QCOMPARE(s.boxes(), messages);
    QCOMPARE(s.log, steps);
    const bool closed = answers == QList<int>{kYes};
    QCOMPARE(s.t.state.windows.AtcActive, int16_t(closed ? 0 : -1));
    // Showing GPS2 also marks it open.
    if (steps.contains(QStringLiteral("show GPS2"))) QCOMPARE(s.t.state.windows.GpsOpen, int16_t(1));
    // Starting a career flight checks Auto Switch.
    if (steps.contains(QStringLiteral("show ATC_Set"))) QCOMPARE(s.t.zaz.check(Zaz::AutSwitch), 1);
  }

  // While Timer10 runs, Command4 only warns that the gauge feed is running and logs nothing. Once
  // Timer10 stops, Command4 and then Command6 together log unload Map1, show EFIS, unload EFIS1
  // and show Map in that order, and GTOP above 30000 is reset to 0.
  void efis_and_map_commands() {
    Switching s;
    s.t.hooks.Timer10_enabled = [] { return true; };
    s.sw.Command4_Click();
    QCOMPARE(s.boxes(), QStringList{kGaugeFeedRuns});
    QVERIFY(s.log.isEmpty());
    s.t.hooks.Timer10_enabled = [] { return false; };
    s.t.state.windows.PlannerOpen = QStringLiteral("1");
    s.t.state.windows.PanelEfisOpen = 1;
    s.t.state.parms.GTOP = 30001;
    s.sw.Command4_Click();
    s.sw.Command6_Click();
    QCOMPARE(s.log, (QStringList{"unload Map1", "show EFIS", "unload EFIS1", "show Map"}));
    QCOMPARE(s.t.state.parms.GTOP, 0);
  }

  // Spec_Efis picks which EFIS open_efis shows: 0 the floating EFIS, 1 EFIS1, 2 EFIS2. In each
  // case the main window is minimised first and Label14 ends as "efis".
  void efis_picture_opens_the_kind_chosen_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("floating") << 0 << "show EFIS";
    QTest::newRow("Special") << 1 << "show EFIS1";
    QTest::newRow("Panel") << 2 << "show EFIS2";
  }
  void efis_picture_opens_the_kind_chosen() {
    QFETCH(int, kind);
    QFETCH(QString, shown);
    Switching s;
    s.t.state.parms.Spec_Efis = static_cast<int16_t>(kind);
    s.sw.open_efis();
    QCOMPARE(s.log.first(), QStringLiteral("main minimised"));
    QVERIFY(s.log.contains(shown));
    QCOMPARE(s.t.zaz.text(Zaz::Label14), QStringLiteral("efis"));
  }

  // Timer2 acts after its delay in one of three ways. With AutoAct "True" it brings window 1 to
  // the front. Otherwise it sends an activation message. With SimWnd 0 it looks the window up
  // again first.
  void focus_returns_after_the_delay_data() {
    QTest::addColumn<QString>("auto_act");
    QTest::addColumn<int>("sim_wnd");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("to the front") << "True" << 1 << QStringList{"front 1"};
    QTest::newRow("activation message") << "False" << 1 << QStringList{"activate 1"};
    QTest::newRow("looked up again") << "True" << 0 << QStringList{"find FS98MAIN: 1", "front 1"};
  }
  void focus_returns_after_the_delay() {
    QFETCH(QString, auto_act);
    QFETCH(int, sim_wnd);
    QFETCH(QStringList, steps);
    Switching s;
    s.host.sim_running = true;
    s.t.state.parms.AutoAct = auto_act;
    s.t.state.windows.SimWnd = static_cast<int16_t>(sim_wnd);
    s.sw.Timer2().start(400);
    // One millisecond short of the 400 ms delay, nothing may have happened yet.
    s.t.clock.advance(399);
    QVERIFY(s.log.isEmpty());
    // These 5000 ms hold twelve more 400 ms periods, yet each row expects a single set of steps,
    // so the timer does not repeat.
    s.t.clock.advance(5000);
    QCOMPARE(s.log, steps);
  }

  // Timer4 swaps the main window with the instrument named in Label14. A minimised main window is
  // restored, brought forward and the instrument's M lamp lit. A normal one has its M lamp unlit
  // and is then minimised. A maximised one is left alone. With GPS open and no instrument named, a
  // normal main window is restored and raised with no lamp change.
  void window_swap_data() {
    QTest::addColumn<QString>("in_use");
    QTest::addColumn<int>("main_state");
    QTest::addColumn<int>("gps_open");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("EFIS, main minimised")
        << "efis" << 1 << 0 << QStringList{"main restored", "main to front", "EFIS M lit"};
    QTest::newRow("EFIS, main normal") << "efis" << 0 << 0 << QStringList{"EFIS M unlit", "main minimised"};
    QTest::newRow("map, main minimised") << "map" << 1 << 0
                                         << QStringList{"main restored", "main to front", "Map M lit"};
    QTest::newRow("maximised: nothing") << "efis" << 2 << 0 << QStringList{};
    QTest::newRow("GPS open") << "" << 0 << 1 << QStringList{"main restored", "main to front"};
  }
  void window_swap() {
    QFETCH(QString, in_use);
    QFETCH(int, main_state);
    QFETCH(int, gps_open);
    QFETCH(QStringList, steps);
    Switching s;
    s.t.zaz.set_text(Zaz::Label14, in_use);
    s.main_state = main_state;
    s.t.state.windows.GpsOpen = static_cast<int16_t>(gps_open);
    // Like Timer2, it acts once in the 5000 ms.
    s.sw.Timer4().start(500);
    s.t.clock.advance(5000);
    QCOMPARE(s.log, steps);
  }

  // Image1 acts only when Label18 shows kJetCaption. Spec_GPS "0" then shows GPS2 floating.
  // Spec_GPS "1" unloads EFIS and the map, embeds GPS2 in window 1, and only after that shows it
  // and gives focus.
  void career_jet_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spec_gps");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("not the jet caption") << "Not Conected"
                                         << "0" << QStringList{};
    QTest::newRow("floating GPS") << kJetCaption << "0"
                                  << QStringList{"find FS98MAIN: 1", "show GPS2", "main minimised"};
    QTest::newRow("GPS inside") << kJetCaption << "1"
                                << QStringList{"find FS98MAIN: 1", "unload EFIS",    "unload Map", "embed GPS2 in 1",
                                               "hide Blank1",      "main minimised", "show GPS2",  "focus 1"};
  }
  void career_jet() {
    QFETCH(QString, caption);
    QFETCH(QString, spec_gps);
    QFETCH(QStringList, steps);
    Switching s;
    s.host.sim_running = true;
    s.t.zaz.set_text(Zaz::Label18, caption);
    s.t.state.parms.Spec_GPS = spec_gps;
    s.sw.Image1_Click();
    QCOMPARE(s.log, steps);
  }
};

QTEST_GUILESS_MAIN(TestInstrumentSwitch)
#include "tst_instrument_switch.moc"
