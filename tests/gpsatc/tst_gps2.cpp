// The GPS window's logic: its load in each mode, the GPS-mode lines and
// weather, the unload, and the pilot's clicks of the menu and the lines.
#include "atc_fixture.h"
#include "shared/program_state.h"
#include "weather_rows.h"

#include <QTest>

using namespace sv;
using test::AtcFixture;

namespace {

// A GPS-mode window over the main window's read-outs, KATL's weather in the database.
struct GpsFixture {
  // The context is declared before host and gps because gps is built from t.ctx, and members are
  // initialised in declaration order.
  test::TestContext t;
  RecordingWindowHost host;
  GpsAtc gps{t.ctx, host};
  QStringList built;  // every weather sentence built

  // The report text lands in Label23 and decides whether the weather line scrolls after the load;
  // the default is an ordinary station report that does.
  explicit GpsFixture(const QString& report = QStringLiteral("KATL report")) {
    WeatherRow r;
    r.ID = QStringLiteral("KATL");
    r.Cl1Coverage = 3;
    r.cl1Base = 3850;
    r.Visibility = 10;
    r.Pressure = 1013.2;
    // KATL's row is stored in the test folder's database so the load can find weather for the
    // station named in Text3.
    test::store_rows(t.folder, {r});
    t.state.parms.UOM = QStringLiteral("U");
    t.zaz.set_lists({"GQO", "BNA", "KORD"}, {"17000", "33000", "2000"}, {"280", "0.78", "180"});
    t.zaz.set_text(Zaz::FWAYP, QStringLiteral("KATL"));
    t.zaz.set_text(Zaz::Hdg, QStringLiteral("45"));
    t.zaz.set_text(Zaz::Dist, QStringLiteral("12"));
    t.zaz.set_text(Zaz::HRS, QStringLiteral("1"));
    t.zaz.set_text(Zaz::MIN, QStringLiteral("5"));
    t.zaz.set_text(Zaz::WindSpd, QStringLiteral("9"));
    t.zaz.set_text(Zaz::WindDir, QStringLiteral("330"));
    t.zaz.set_text(Zaz::TAS, QStringLiteral("250"));
    t.zaz.set_text(Zaz::Text3, QStringLiteral("KATL-HARTSFIELD-JACKSON ATLANTA, GA"));
    t.zaz.set_text(Zaz::Label23, report);
    // Opening comes last because the load reads every read-out set above.
    gps.open();
  }
  // gps.window() is null once the window is closed, so this is only valid while the window is
  // open.
  Gps2& window() { return *gps.window(); }
  const QString& line(GpsLabels::Id id) { return window().labels().caption(id); }
};

}  // namespace

class TestGps2 : public QObject {
  Q_OBJECT
 private slots:
  void gps_lines_repeat_the_readouts() {
    GpsFixture f;
    QCOMPARE(f.line(GpsLabels::Label1), QStringLiteral("KATL"));
    QCOMPARE(f.line(GpsLabels::Label2), QStringLiteral("Heading: 45   Distance: 12   ETA: 01:05"));
    QCOMPARE(f.line(GpsLabels::Label3), QStringLiteral("Winds: 9 Ks.  at 330   GndSpd: 250 Ks."));
    QCOMPARE(f.line(GpsLabels::Label4), QStringLiteral("Station: KATL-HARTSFIELD-JACKSON ATLANTA, GA"));
    QVERIFY(f.t.state.WxReportText.startsWith(u"Current Weather for: KATL..............."));
    QVERIFY(!f.window().labels().visible(GpsLabels::Label9));
    f.t.zaz.set_text(Zaz::Hdg, QStringLiteral("50"));
    f.t.zaz.set_text(Zaz::HRS, QString());
    // One Timer1 period rebuilds the lines from the read-outs, so the new heading appears, and an
    // empty HRS leaves ":05" with nothing before the colon.
    f.t.clock.advance(Gps2::kTimer1Ms);
    QCOMPARE(f.line(GpsLabels::Label2), QStringLiteral("Heading: 50   Distance: 12   ETA: :05"));
  }

  void weather_scrolls_ten_seconds_after_the_load_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("a station report") << "KATL report" << true;
    QTest::newRow("no weather") << "No weather loaded..." << false;
    QTest::newRow("today's weather") << "Todays Weather..." << false;
  }
  void weather_scrolls_ten_seconds_after_the_load() {
    QFETCH(QString, report);
    QFETCH(bool, scrolls);
    GpsFixture f(report);
    f.t.clock.advance(Gps2::kWeatherDelayMs - 10);
    QVERIFY(f.window().labels().visible(GpsLabels::Label4));
    f.t.clock.advance(10);
    QCOMPARE(f.window().labels().visible(GpsLabels::Label5), scrolls);
    QCOMPARE(f.window().labels().visible(GpsLabels::Label4), !scrolls);
    // The weather line starts with the scroll's lead blanks, then the sentence.
    if (scrolls) QVERIFY(f.line(GpsLabels::Label5).startsWith(scroll_lead() + QStringLiteral("Current")));
    // Once only: the weather line ends and line 4 stays.
    f.t.clock.advance(60000);
    // Sixty seconds later the scroll has ended and has not restarted.
    QVERIFY(f.window().labels().visible(GpsLabels::Label4));
    QVERIFY(!f.window().labels().visible(GpsLabels::Label5));
  }

  // A right click steps forward and stops at the last waypoint. A left click steps back past the
  // first waypoint to the FWAYP read-out and stops there.
  void line_one_walks_the_route() {
    GpsFixture f;
    Gps2& w = f.window();
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
      w.Label1_MouseDown(kGpsRight);
      seen << f.line(GpsLabels::Label1);
    }
    for (int i = 0; i < 4; ++i) {
      w.Label1_MouseDown(kGpsLeft);
      seen << f.line(GpsLabels::Label1);
    }
    // The trace: right ×4 gives GQO, BNA, KORD, KORD; left ×4 gives BNA, GQO, KATL, KATL.
    QCOMPARE(seen, (QStringList{"GQO", "BNA", "KORD", "KORD", "BNA", "GQO", "KATL", "KATL"}));
    // With no route lists, a right click falls back to FWAYP and leaves the index at -1.
    f.t.zaz.set_lists({}, {}, {});
    w.Label1_MouseDown(kGpsRight);
    QCOMPARE(f.line(GpsLabels::Label1), QStringLiteral("KATL"));
    QCOMPARE(f.t.state.atc.GpsListIndex, int16_t(-1));
  }

  // Without an offered vector the selector cycles through three captions and wraps to the first;
  // with one it cycles through four.
  void selector_cycle_data() {
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("three before the pattern")
        << false << QStringList{"Current Level Winds", "Distance to Waypoint", "Weather Report", "Current Level Winds"};
    QTest::newRow("four after it") << true
                                   << QStringList{"Current Level Winds", "Distance to Waypoint",
                                                  "Request Heading Vector", "Weather Report"};
  }
  void selector_cycle() {
    QFETCH(bool, offered);
    QFETCH(QStringList, captions);
    AtcFixture f;
    // AtcVectorOffered uses -1 for yes and 0 for no.
    f.atc().AtcVectorOffered = offered ? -1 : 0;
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
      f.window().Label4_MouseUp(kGpsRight);
      seen << f.labels().caption(GpsLabels::Label4);
    }
    QCOMPARE(seen, captions);
    // Cycling the caption with right clicks never sends a request.
    QCOMPARE(f.atc().AtcRequest, int16_t(0));
  }

  void request_refused_while_busy() {
    AtcFixture f;
    // The reply label still waits.
    f.window().Label4_MouseUp(kGpsLeft);
    QCOMPARE(f.atc().AtcRequest, int16_t(0));
    QVERIFY(f.labels().visible(GpsLabels::Label4));
    f.window().Label3_MouseUp();
    f.labels().set_caption(GpsLabels::Label1, QStringLiteral("abc"));
    f.gps.scroll().start(AtcScroll::kScrollMs);
    f.window().Label4_MouseUp(kGpsLeft);
    QCOMPARE(f.atc().AtcRequest, int16_t(0));
    // A heading vector costs a misc error.
    f.gps.scroll().Timer3().stop();
    f.labels().set_caption(GpsLabels::Label4, QStringLiteral("Request Heading Vector"));
    f.window().Label4_MouseUp(kGpsLeft);
    QCOMPARE(f.atc().AtcRequest, int16_t(1));
    // The heading vector request is sent, and it adds one misc error.
    QCOMPARE(f.t.state.ratings.MiscRating, int16_t(1));
  }

  // Ground speed 44 costs one misc error and 45 does not; an empty read-out also costs nothing.
  void landing_request_data() {
    QTest::addColumn<QString>("ground_speed");
    QTest::addColumn<int>("misc");
    QTest::newRow("44 kt") << "44" << 1;
    QTest::newRow("45 kt") << "45" << 0;
    QTest::newRow("no read-out") << "" << 0;
  }
  void landing_request() {
    QFETCH(QString, ground_speed);
    QFETCH(int, misc);
    AtcFixture f;
    // From state 9, a landing request moves the dialogue to state 11, hides Label2 and sets
    // AtcLandingAsked.
    f.atc().AtcState = 9;
    f.labels().set_caption(GpsLabels::Label2, QStringLiteral("Request Landing Clearance"));
    f.labels().set_visible(GpsLabels::Label2, true);
    f.t.zaz.set_text(Zaz::TAS, ground_speed);
    f.window().Label2_MouseUp();
    QVERIFY(!f.labels().visible(GpsLabels::Label2));
    QCOMPARE(int(f.t.state.ratings.MiscRating), misc);
    QCOMPARE(f.atc().AtcState, int16_t(11));
    QCOMPARE(f.atc().AtcLandingAsked, int16_t(1));
  }

  // X 40000 does not fit in 16 bits and is stored as 0, while y -1200 is kept.
  void reopens_where_it_closed_data() {
    QTest::addColumn<QPoint>("closed_at");
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<bool>("writes");
    // Even when writing the settings fails, the position is kept in memory and used on reopen.
    QTest::newRow("on the screen") << QPoint(4500, 1200) << QPoint(4500, 1200) << true;
    QTest::newRow("beyond 16 bits") << QPoint(40000, -1200) << QPoint(0, -1200) << true;
    QTest::newRow("settings not written") << QPoint(300, 600) << QPoint(300, 600) << false;
  }
  void reopens_where_it_closed() {
    QFETCH(QPoint, closed_at);
    QFETCH(QPoint, stored);
    QFETCH(bool, writes);
    GpsFixture f;
    int written = 0;
    // The hook counts the writes; closing must write the settings exactly once.
    f.t.hooks.write_parms = [&] {
      ++written;
      return writes;
    };
    f.window().position = closed_at;
    // Label13 is the menu's close item; it drops the window and clears GpsOpen.
    f.window().menu_Click(GpsLabels::Label13);
    QVERIFY(!f.gps.window());
    QCOMPARE(f.t.state.windows.GpsOpen, int16_t(0));
    QCOMPARE(written, 1);
    QCOMPARE(QPoint(f.t.state.parms.GLFT, f.t.state.parms.GTOP), stored);
    // Reopening places the window at the stored GLFT/GTOP.
    f.gps.open();
    QCOMPARE(f.window().position, stored);
  }

  // A right click on the title strip toggles the Frame1 menu, and Label6 pauses.
  void menu_and_pause() {
    AtcFixture f;
    Gps2& w = f.window();
    QCOMPARE(f.labels().caption(GpsLabels::Label12), QStringLiteral("A/P Update"));
    w.Picture1_MouseUp(kGpsRight);
    QVERIFY(f.labels().visible(GpsLabels::Frame1));
    w.menu_Click(GpsLabels::Label6);
    QVERIFY(f.labels().paused());
    // While paused, a second right click leaves the menu open, and the host has recorded exactly
    // one call.
    w.Picture1_MouseUp(kGpsRight);
    QVERIFY2(f.labels().visible(GpsLabels::Frame1), "no menu toggle while paused");
    QCOMPARE(f.host.calls.size(), 1);
    // EFIS and Map do nothing in ATC mode.
    w.menu_MouseDown(GpsLabels::Label11);
    QCOMPARE(f.labels()[GpsLabels::Label11].back, kGpsBlack);
  }

  // Where a click hands the keyboard back: the Special GPS's edges give the
  // simulator window the focus; every other return follows AutoAct.
  void focus_goes_back_to_the_simulator_data() {
    QTest::addColumn<QString>("spec_gps");
    QTest::addColumn<QString>("auto_act");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("calls");
    const auto row = [](const char* tag, const char* spec_gps, const char* auto_act, const char* click,
                        const QStringList& calls) {
      QTest::newRow(tag) << QString(QLatin1String(spec_gps)) << QString(QLatin1String(auto_act))
                         << QString(QLatin1String(click)) << calls;
    };
    // Under the Special GPS, the edge and the title strip give focus to window 1 whatever AutoAct
    // says.
    row("Special GPS, window edge", "1", "False", "edge", {"focus 1"});
    row("Special GPS, title strip", "1", "True", "title", {"focus 1"});
    row("Special GPS, picture, True", "1", "True", "picture", {"front 1"});
    row("Special GPS, reply, False", "1", "False", "reply", {"activate 1"});
    // Under the Special GPS, the weather line makes no host call at all.
    row("Special GPS, weather line", "1", "True", "weather", {});
    row("floating, window edge, True", "0", "True", "edge", {"front 1"});
    row("floating, title strip, False", "0", "False", "title", {"activate 1"});
    row("floating, weather line, False", "0", "False", "weather", {"activate 1"});
  }
  void focus_goes_back_to_the_simulator() {
    QFETCH(QString, spec_gps);
    QFETCH(QString, auto_act);
    QFETCH(QString, click);
    QFETCH(QStringList, calls);
    AtcFixture f;
    f.t.state.parms.Spec_GPS = spec_gps;
    f.t.state.parms.AutoAct = auto_act;
    // SimWnd 1 is the number that appears in each expected call.
    f.t.state.windows.SimWnd = 1;
    Gps2& w = f.window();
    if (click == u"edge") w.Background_MouseUp();
    else if (click == u"title") w.Picture1_MouseUp(kGpsLeft);
    else if (click == u"picture") w.Image1_MouseUp();
    else if (click == u"reply") w.Label3_MouseUp();
    else if (click == u"weather") w.Label5_MouseUp();
    QCOMPARE(f.host.calls, calls);
  }

  // A/P Update toggles the UPDHDG check and colours Label12 bright when on and dark when off.
  void ap_update_switches_the_coupling() {
    AtcFixture f;
    Zaz& zaz = f.t.zaz;
    zaz.set_text(Zaz::Label16, QStringLiteral("No"));
    zaz.set_text(Zaz::Label17, QStringLiteral("No"));
    f.window().menu_MouseUp(GpsLabels::Label12);
    QCOMPARE(zaz.check(Zaz::UPDHDG), 1);
    // Switching on writes "Yes" into Label17; switching off leaves Label16 and Label17 as they
    // were.
    QCOMPARE(zaz.text(Zaz::Label17), QStringLiteral("Yes"));
    QCOMPARE(f.labels()[GpsLabels::Label12].fore, kGpsBright);
    f.window().menu_MouseUp(GpsLabels::Label12);
    QCOMPARE(zaz.check(Zaz::UPDHDG), 0);
    QCOMPARE(zaz.text(Zaz::Label16), QStringLiteral("No"));
    QCOMPARE(zaz.text(Zaz::Label17), QStringLiteral("Yes"));
    QCOMPARE(f.labels()[GpsLabels::Label12].fore, kGpsDark);
    // With no waypoint, the click shows one message box and the coupling stays off.
    zaz.set_text(Zaz::FWAYP, QString());
    f.window().menu_MouseUp(GpsLabels::Label12);
    QCOMPARE(f.t.box.shown.size(), 1);
    QCOMPARE(zaz.check(Zaz::UPDHDG), 0);
  }

  void second_flight_starts_afresh() {
    AtcFixture f;
    f.t.state.ratings = {3, 2, 1, 4, 0};
    f.atc().AtcVectorOffered = -1;
    f.atc().AtcLandingAsked = 1;
    f.gps.close();
    f.gps.open();
    QCOMPARE(f.t.state.ratings.MiscRating, int16_t(0));
    QCOMPARE(f.atc().AtcVectorOffered, int16_t(0));
    QCOMPARE(f.atc().AtcLandingAsked, int16_t(0));
    QCOMPARE(f.labels().caption(GpsLabels::Label3), QLatin1String(kContactTower));
    QCOMPARE(f.t.state.windows.AtcActive, int16_t(-1));
  }
};

QTEST_GUILESS_MAIN(TestGps2)
#include "tst_gps2.moc"
