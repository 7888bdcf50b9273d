// The moving map's information panel: picking, the type table, the weather
// lines of a picked station, the radio buttons and Send To GPS Lock.
#include "maps/map_panel.h"
#include "maps/map_weather_lines.h"
#include "shared/parms.h"
#include "pick_panel_fixture.h"
#include "weather_rows.h"

#include <QTest>

using namespace sv;

namespace {

// The aircraft sits at 40 N 75 W, one degree south of the point given to the fixture, which
// matches the 60 nm by_type expects.
struct Panel : test::PickPanelFixture<MapPanel> {
  Panel() : PickPanelFixture(41, -75) {
    t.sim.lat = 40;
    t.sim.lon = -75;
  }
};

// Every row carries the same trailing 10, which each expected wind line reads as 10 kts.
WeatherRow row(const char* id, int cover1, int base1, int cover2, int base2, int temp_f, double vis) {
  return test::cloud_row(id, cover1, base1, cover2, base2, temp_f, vis, 10);
}

}  // namespace

class TstMapPanel : public QObject {
  Q_OBJECT
 private slots:
  // Beyond the S that every type shows, a VOR adds 1 and 2 and an NDB adds A; the frequency text
  // is shown as stored, "N/A" included.
  void by_type_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("buttons");
    QTest::newRow("VOR") << "V" << "VOR" << "113.40" << "S12";
    QTest::newRow("NDB") << "N" << "NDB" << "379" << "SA";
    QTest::newRow("waypoint") << "W" << "WAYPOINT" << "N/A" << "S";
    QTest::newRow("airport") << "A" << "AIRPORT" << "N/A" << "S";
  }
  void by_type() {
    QFETCH(QString, type);
    QFETCH(QString, word);
    QFETCH(QString, frequency);
    QFETCH(QString, buttons);
    Panel p;
    // Drawn at 60, 60 and picked at 0, 0.
    const int i = p.symbol(type.toLatin1().constData(), QStringLiteral("NAME"), QStringLiteral("%1").arg(frequency),
                           60, 60);
    QVERIFY(p.right(0, 0));  // far from everything: still the nearest
    QCOMPARE(p.panel.Text7, QStringLiteral("NAME"));
    QCOMPARE(p.panel.Text6, word);
    QCOMPARE(p.panel.Text3, frequency);
    QCOMPARE(p.panel.Text5, QStringLiteral("0"));
    QCOMPARE(p.panel.Text4, QStringLiteral("60"));
    QCOMPARE(p.panel.Text8, i);
    QCOMPARE(p.buttons(), buttons);
  }

  // Two symbols 10 units from (50, 50) tie, and the first drawn wins. With P lit a right-click
  // picks nothing and Text8 keeps the old pick, yet the radio buttons are hidden; Form_MouseDown
  // answers the same way.
  void picking_rules() {
    Panel p;
    QVERIFY(!p.right(50, 50));  // nothing drawn: the panel does not open
    p.panel.Command15_Click();  // nor does Send act without a pick
    QVERIFY(p.t.zaz.text(Zaz::FWAYP).isEmpty());
    QCOMPARE(p.t.state.leg.ActiveLat, 0.0);

    const int first = p.symbol("V", QStringLiteral("FIRST"), QStringLiteral("113.40"), 40, 50);
    p.symbol("N", QStringLiteral("SECOND"), QStringLiteral("379"), 60, 50);
    QVERIFY(p.right(50, 50));  // a tie: the row drawn first
    QCOMPARE(p.panel.Text8, first);
    QVERIFY(!p.right(60, 50, true));  // "P" lit: nothing picked
    QCOMPARE(p.panel.Text8, first);
    QCOMPARE(p.buttons(), QStringLiteral("S"));  // the radio buttons were hidden
    QVERIFY(!p.panel.Form_MouseDown(false, 60, 50, false));
  }

  // tune reads Text3 at each press, not the picked entry's frequency: 117.95 goes out as 0x1795 =
  // 6037 on NAV2, while "abc" and "N/A" send nothing, for NAV1 and ADF alike.
  void radio_buttons_tune_the_text_as_it_reads() {
    Panel p;
    p.symbol("V", QStringLiteral("VOR"), QStringLiteral("113.40"), 50, 50);
    QVERIFY(p.right(50, 50));
    p.panel.tune(1);
    p.panel.Text3 = QStringLiteral("117.95");  // edited by the user
    p.panel.tune(2);
    p.panel.Text3 = QStringLiteral("abc");
    p.panel.tune(1);
    p.panel.Text3 = QStringLiteral("N/A");
    p.panel.tune(3);
    QCOMPARE(p.t.sim.writes(), (QStringList{"upd_nav1(4928)", "upd_nav2(6037)"}));
  }

  void send_to_gps_lock() {
    Panel p;
    p.check_send_to_gps_lock(QStringLiteral("KCLT"));
  }

  // The cover base of 20748 ft less Charlotte's 748 ft gives the 20000 shown, so heights come from
  // the picked station, not the one named in Text3. A weather station pick hides Send.
  void station_weather_from_the_database() {
    Panel p;
    p.t.state.parms.UOM = QStringLiteral("U");
    // The closest station is Atlanta (1026 ft); the picked one is Charlotte (748 ft).
    p.t.zaz.set_text(Zaz::Text3, QStringLiteral("KATL-ATLANTA, GA"));
    QVERIFY(test::store_rows(p.t.folder, {row("KCLT", 3, 20748, 0, 0, 59, 10)}));
    p.symbol("V", QStringLiteral("VOR"), QStringLiteral("113.40"), 10, 10);
    p.symbol("C", QStringLiteral("CHARLOTTE"), QStringLiteral("KCLT"), 50, 50);
    p.symbol("C", QStringLiteral("NOWHERE"), QStringLiteral("ZZZZ"), 90, 90);
    QVERIFY(p.right(50, 50));
    QCOMPARE(p.panel.Text6, QStringLiteral("WX STATION"));
    QCOMPARE(p.panel.Text3, QStringLiteral("N/A"));
    QCOMPARE(p.panel.weather,
             (std::array<QString, 4>{"C1: SCT @ 20000", "C2: None", "Wind:10 kts @ 270", "Temp:59 Vis:10 mi"}));
    QCOMPARE(p.panel.weather_shown, (std::array<bool, 4>{true, true, true, true}));
    QVERIFY(!p.panel.shown[MapPanel::kSend]);

    // No row: "Not Found" alone, and Send keeps what the last pick left.
    QVERIFY(p.right(10, 10));
    QVERIFY(p.panel.shown[MapPanel::kSend]);
    // The VOR pick showed Send, and the station without a row leaves it showing.
    QVERIFY(p.right(90, 90));
    QCOMPARE(p.panel.weather[0], QStringLiteral("Not Found"));
    QCOMPARE(p.panel.weather_shown, (std::array<bool, 4>{true, false, false, false}));
    QVERIFY(p.panel.shown[MapPanel::kSend]);
  }

  // Each 3500 ft base less the 500 passed below gives 3000 ft, or 914 m (3000 × 0.3048). M and F
  // turn 59 F into 15 C and 10 mi into 16 km, F keeping heights in feet. 30 F is −1.1 C, floored
  // to −2. Visibility stops at UnlimitedVis 50, while a 300 ft base gives −200 unclamped. Cover 0
  // reads "clear." first but "None" second.
  void weather_lines_data() {
    QTest::addColumn<QString>("uom");
    QTest::addColumn<int>("cover1");
    QTest::addColumn<int>("base1");
    QTest::addColumn<int>("cover2");
    QTest::addColumn<int>("temp");
    QTest::addColumn<double>("vis");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("U") << "U" << 3 << 3500 << 0 << 59 << 10.0
                       << QStringList{"C1: SCT @ 3000", "C2: None", "Wind:10 kts @ 270", "Temp:59 Vis:10 mi"};
    QTest::newRow("M") << "M" << 3 << 3500 << 0 << 59 << 10.0
                       << QStringList{"C1: SCT @ 914", "C2: None", "Wind:10 kts @ 270", "Temp:15 Vis:16 km"};
    // Metric with heights in feet: the heights stay in feet.
    QTest::newRow("F") << "F" << 5 << 3500 << 8 << 59 << 10.0
                       << QStringList{"C1: BKN @ 3000", "C2: OVC @ 3000", "Wind:10 kts @ 270", "Temp:15 Vis:16 km"};
    QTest::newRow("clear, negative temperature floored") << "M" << 0 << 0 << 2 << 30 << 10.0
                       << QStringList{"C1: clear.", "C2: SCT @ 914", "Wind:10 kts @ 270", "Temp:-2 Vis:16 km"};
    QTest::newRow("visibility clamped") << "U" << 8 << 300 << 0 << 59 << 80.0
                       << QStringList{"C1: OVC @ -200", "C2: None", "Wind:10 kts @ 270", "Temp:59 Vis:50 mi"};
  }
  void weather_lines() {
    QFETCH(QString, uom);
    QFETCH(int, cover1);
    QFETCH(int, base1);
    QFETCH(int, cover2);
    QFETCH(int, temp);
    QFETCH(double, vis);
    QFETCH(QStringList, lines);
    Parms parms;
    parms.UOM = uom;
    parms.UnlimitedVis = 50;
    const MapWeatherLines got = map_weather_lines(row("X", cover1, base1, cover2, 3500, temp, vis), 500, parms);
    QCOMPARE(QStringList(got.begin(), got.end()), lines);
  }
};

QTEST_GUILESS_MAIN(TstMapPanel)
#include "tst_map_panel.moc"
