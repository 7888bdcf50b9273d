/*
 * Tests InfoPanel, which takes a right press over the EFIS drawing, picks the nearest drawn symbol
 * and fills Text3 to Text8 with its name, type word, frequency, heading, distance and index. The
 * panel also chooses the button letters shown for the pick. The fixture draws symbols at known
 * pixels and presses at given points, and its right() reports whether a pick happened. Weather
 * stations get a four-line brief built by weather_brief from stored rows, in the unit system set
 * by UOM. tune writes the OBS to the simulator at once and the radio frequency one second later on
 * the manual clock.
 */
#include "efis/info_panel.h"
#include "efis/weather_brief.h"
#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "pick_panel_fixture.h"
#include "weather_rows.h"

#include <QTest>

using namespace sv;

namespace {

// A panel over a drawing that left symbols at known places.
struct Panel : test::PickPanelFixture<InfoPanel> {
  // The pick fixture's position and these simulator values, with variation 345, are what the "201"
  // and "115" expected in by_type follow from.
  Panel() : PickPanelFixture(45.6, -122.6) {
    t.sim.lat = 47.5;
    t.sim.lon = -122.3;
    t.sim.magvar = 345;
  }
};

// The wind is fixed at 12, which is why every brief reads "Wind:12 kts".
WeatherRow row(const char* id, int cover1, int base1, int cover2, int base2, int temp_f, double vis) {
  return test::cloud_row(id, cover1, base1, cover2, base2, temp_f, vis, 12);
}

}  // namespace

class TestInfoPanel : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives the type letter, the word for Text6, the frequency for Text3 and the letters of
  // the buttons left visible. A weather station shows none.
  void by_type_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("buttons");
    QTest::newRow("VOR") << "V"
                         << "VOR"
                         << "113.40"
                         << "S12";
    QTest::newRow("waypoint") << "W"
                              << "WAYPOINT"
                              << "N/A"
                              << "S";
    QTest::newRow("NDB") << "N"
                         << "NDB"
                         << "379"
                         << "SA";
    QTest::newRow("airport") << "A"
                             << "AIRPORT"
                             << "N/A"
                             << "S";
    QTest::newRow("weather station") << "C"
                                     << "WX STATION"
                                     << "N/A"
                                     << "";
  }
  void by_type() {
    QFETCH(QString, type);
    QFETCH(QString, word);
    QFETCH(QString, frequency);
    QFETCH(QString, buttons);
    Panel p;
    // Symbols without a frequency take "KSEA" as their third field instead. The returned index is
    // what Text8 must hold.
    const int i = p.symbol(qPrintable(type), QStringLiteral("SEATTLE"),
                           frequency == u"N/A" ? QStringLiteral("KSEA") : frequency, 50, 50);
    // The press lands far from the symbol at 50,50, yet picks it, since it is the only symbol
    // drawn.
    QVERIFY(p.right(10, 10));
    QCOMPARE(p.panel.Text7, QStringLiteral("SEATTLE"));
    QCOMPARE(p.panel.Text6, word);
    QCOMPARE(p.panel.Text3, frequency);
    QCOMPARE(p.panel.Text5, QStringLiteral("201"));
    QCOMPARE(p.panel.Text4, QStringLiteral("115"));
    QCOMPARE(p.panel.Text8, i);
    QCOMPARE(p.buttons(), buttons);
  }

  // The press at 50,50 is 10 pixels from both FIRST and SECOND, and the one drawn first wins. The
  // press at 61,49 is nearer SECOND. Even 500,500 still picks FAR, so no distance limit applies
  // here.
  void nearest_and_ties() {
    Panel p;
    p.symbol("W", QStringLiteral("FIRST"), {}, 40, 50);
    p.symbol("W", QStringLiteral("SECOND"), {}, 60, 50);
    p.symbol("W", QStringLiteral("FAR"), {}, 90, 90);
    QVERIFY(p.right(50, 50));
    QCOMPARE(p.panel.Text7, QStringLiteral("FIRST"));
    QVERIFY(p.right(61, 49));
    QCOMPARE(p.panel.Text7, QStringLiteral("SECOND"));
    QVERIFY(p.right(500, 500));
    QCOMPARE(p.panel.Text7, QStringLiteral("FAR"));
  }

  void presses_that_do_not_pick() {
    Panel p;
    QVERIFY(!p.right(50, 50));  // nothing drawn: nothing changes
    QCOMPARE(p.panel.Text8, 0);
    p.symbol("V", QStringLiteral("VOR"), QStringLiteral("113.40"), 50, 50);
    QVERIFY(!p.right(50, 50, true));  // the "P" or "F" item lit
    QVERIFY(p.right(50, 50));
    QCOMPARE(p.buttons(), QStringLiteral("S12"));
    // A left press returns false and drops the buttons from "S12" to "S", keeping the picked name.
    QVERIFY(!p.panel.Form_MouseDown(false, 50, 50, false));  // a left press hides the radio buttons only
    QCOMPARE(p.buttons(), QStringLiteral("S"));
    QCOMPARE(p.panel.Text7, QStringLiteral("VOR"));
  }

  void a_vor_after_a_station_shows_its_buttons_again() {
    Panel p;
    // ZZZZ has no stored row, so only the first weather line is shown, reading "Not Found". A
    // later VOR pick hides all four lines and brings back "S12".
    p.symbol("C", QStringLiteral("STATION"), QStringLiteral("ZZZZ"), 20, 20);
    p.symbol("V", QStringLiteral("VOR"), QStringLiteral("113.40"), 50, 50);
    p.symbol("W", QStringLiteral("FIX"), {}, 80, 80);
    QVERIFY(p.right(20, 20));
    QCOMPARE(p.buttons(), QString());
    QCOMPARE(p.panel.weather[0], QStringLiteral("Not Found"));
    QCOMPARE(p.panel.weather_shown, (std::array<bool, 4>{true, false, false, false}));
    QVERIFY(p.right(50, 50));
    QCOMPARE(p.buttons(), QStringLiteral("S12"));
    QCOMPARE(p.panel.weather_shown, (std::array<bool, 4>{}));
    QVERIFY(p.right(80, 80));
    QCOMPARE(p.buttons(), QStringLiteral("S"));
  }

  void weather_brief_from_the_database() {
    Panel p;
    p.t.state.parms.UOM = QStringLiteral("U");
    QVERIFY(test::store_rows(p.t.folder, {row("KATL", 3, 4026, 0, 0, 59, 10)}));
    // The lower-case ident still finds the stored "KATL" row. Its base of 4026 minus the station's
    // 1026 gives 3000.
    p.symbol("C", QStringLiteral("ATLANTA"), QStringLiteral("katl"), 50, 50);
    QVERIFY(p.right(50, 50));
    // Heights above the station's ground: Atlanta stands at 1026 feet.
    QCOMPARE(p.panel.weather,
             (std::array<QString, 4>{"C1: SCT @ 3000", "C2: None", "Wind:12 kts @ 270", "Temp:59 Vis:10 mi"}));
    QCOMPARE(p.panel.weather_shown, (std::array<bool, 4>{true, true, true, true}));
    QVERIFY(!p.panel.shown[InfoPanel::kSend]);
  }

  void brief_lines_data() {
    QTest::addColumn<QString>("uom");
    QTest::addColumn<int>("elevation");
    QTest::addColumn<int>("cover1");
    QTest::addColumn<int>("base1");
    QTest::addColumn<int>("cover2");
    QTest::addColumn<int>("base2");
    QTest::addColumn<double>("vis");
    QTest::addColumn<QStringList>("lines");
    // Cover 0 reads "clear." on the first line but "None" on the second. Temperature 59 °F appears
    // as 15 in the metric rows.
    QTest::newRow("clear, feet and miles")
        << "U" << 0 << 0 << 0 << 0 << 0 << 10.0
        << QStringList{"C1: clear.", "C2: None", "Wind:12 kts @ 270", "Temp:59 Vis:10 mi"};
    QTest::newRow("F: metres and km") << "F" << 0 << 5 << 3000 << 8 << 9000 << 10.0
                                      << QStringList{"C1: BKN @ 914", "C2: OVC @ 2744", "Wind:12 kts @ 270",
                                                     "Temp:15 Vis:16 km"};
    // Visibility 99 is first held to UnlimitedVis 50 miles, then converted: 50 × 1.609 is about 80
    // km.
    QTest::newRow("M, visibility held to the limit")
        << "M" << 0 << 8 << 1000 << 2 << 2000 << 99.0
        << QStringList{"C1: OVC @ 304", "C2: SCT @ 609", "Wind:12 kts @ 270", "Temp:15 Vis:80 km"};
    // Bases are not clamped: 1000 − 1026 gives −26. Cover 9 leaves a bare "C2:", and 3.5 miles
    // shows as 3.
    QTest::newRow("base below the station")
        << "U" << 1026 << 4 << 1000 << 9 << 5000 << 3.5
        << QStringList{"C1: BKN @ -26", "C2:", "Wind:12 kts @ 270", "Temp:59 Vis:3 mi"};
  }
  void brief_lines() {
    QFETCH(QString, uom);
    QFETCH(int, elevation);
    QFETCH(int, cover1);
    QFETCH(int, base1);
    QFETCH(int, cover2);
    QFETCH(int, base2);
    QFETCH(double, vis);
    QFETCH(QStringList, lines);
    Parms parms;
    parms.UOM = uom;
    parms.UnlimitedVis = 50;
    const WeatherBrief b = weather_brief(row("X", cover1, base1, cover2, base2, 59, vis), elevation, parms);
    QCOMPARE(QStringList(b.begin(), b.end()), lines);
  }

  void send_to_gps_lock() {
    Panel p;
    p.check_send_to_gps_lock(QStringLiteral("KSEA"));
  }

  void tuning_data() {
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QStringList>("at_once");
    QTest::addColumn<QStringList>("later");
    // Text3 holds the frequency and Text5 the heading. The radio frequency is written as its
    // digits read in hexadecimal: 113.40 gives 0x1340, which is 4928, and 379 gives 0x0379, which
    // is 889. The ADF has no OBS write, and any unreadable field writes nothing.
    QTest::newRow("N1") << "113.40"
                        << "201" << 1 << QStringList{"upd_Nav1OBS(201)"}
                        << QStringList{"upd_Nav1OBS(201)", "upd_nav1(4928)"};
    QTest::newRow("N2 with an edited heading")
        << "108.05"
        << " 90 " << 2 << QStringList{"upd_Nav2OBS(90)"} << QStringList{"upd_Nav2OBS(90)", "upd_nav2(2053)"};
    QTest::newRow("ADF 379") << "379"
                             << "201" << 3 << QStringList{"upd_adf(889)"} << QStringList{"upd_adf(889)"};
    QTest::newRow("N/A") << "N/A"
                         << "201" << 1 << QStringList{} << QStringList{};
    QTest::newRow("frequency not a number") << "11x"
                                            << "201" << 1 << QStringList{} << QStringList{};
    QTest::newRow("heading not a number") << "113.40"
                                          << "" << 1 << QStringList{} << QStringList{};
  }
  void tuning() {
    QFETCH(QString, frequency);
    QFETCH(QString, heading);
    QFETCH(int, radio);
    QFETCH(QStringList, at_once);
    QFETCH(QStringList, later);
    Panel p;
    p.panel.Text3 = frequency;
    p.panel.Text5 = heading;
    p.panel.tune(radio);
    QCOMPARE(p.t.sim.writes(), at_once);
    p.t.clock.advance(1000);
    QCOMPARE(p.t.sim.writes(), later);
  }

  void a_reloaded_store_forgets_the_pick() {
    QTemporaryDir home;
    Program program(home.path(), std::make_unique<ManualClock>(), std::make_unique<ScriptedMessageBox>());
    Context& ctx = program.ctx();
    InfoPanel panel(ctx);
    ctx.state.waypoints.append(QStringLiteral("W"), QStringLiteral("FIX"), {}, 1, 1);
    // The pick works from the display's hit list, not waypoint coordinates: waypoint 1 is
    // registered at pixel 50,50.
    ctx.state.display.add_hit(50, 50, 1);
    QVERIFY(panel.Form_MouseDown(true, 50, 50, false));
    // Text8 at "0" marks the store as not loaded. forget_pick then empties the hit list, so
    // Command15_Click sets no FWAYP and a later press picks nothing.
    ctx.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
    panel.forget_pick();
    QCOMPARE(ctx.state.display.HitCount, 0);
    panel.Command15_Click();
    QVERIFY(ctx.zaz.text(Zaz::FWAYP).isEmpty());
    QVERIFY(!panel.Form_MouseDown(true, 50, 50, false));
  }
};

QTEST_GUILESS_MAIN(TestInfoPanel)
#include "tst_info_panel.moc"
