// The gauge feed's sender on a recording feed and simulated time: the
// deviations, the click answers, the four lines, the weather marquee and the
// start and stop of the feed.
#include "gauge/feed_block.h"
#include "gauge/sender/feed_port.h"
#include "gauge/sender/gauge_feed.h"
#include "gauge/sender/gauge_sentence.h"
#include "test_context.h"
#include "weather_rows.h"

#include <QTest>

using sv::GaugeFeed;
using sv::Zaz;

// Lets sentence_data hold whole WeatherRow values as a test column.
Q_DECLARE_METATYPE(sv::WeatherRow)

namespace {

// A FeedPort that keeps slot values in a plain array, which tests preset and read directly. It
// also logs every write as text in the order sent, so tests check both end state and sequence.
class RecordingFeed final : public sv::FeedPort {
 public:
  std::array<int32_t, SV_FEED_SLOTS> area{};
  QStringList sent;  // "slot 5 = -20", "line 1 #00ff00 KATL"
  // Set to 0 to make the next start fail.
  int16_t start_result = 1;
  int stops = 0;

  int16_t SVstart() override {
    // A start zeroes every slot before reporting its result.
    area = {};
    return start_result;
  }
  void SVstop() override { ++stops; }
  void SVputint(int32_t slot, int32_t value) override {
    area[slot] = value;
    sent << QStringLiteral("slot %1 = %2").arg(slot).arg(value);
  }
  int16_t SVGetint(int32_t slot) override { return int16_t(area[slot]); }
  void SVputstring(int32_t line, uint32_t colour, int32_t length, const char* text) override {
    // Only kGreen and kRed get names, and other colours log as ?. The text is taken to exactly
    // length bytes.
    sent << QStringLiteral("line %1 %2 %3")
                .arg(line)
                .arg(colour == GaugeFeed::kGreen ? "green" : colour == GaugeFeed::kRed ? "red" : "?")
                .arg(QString::fromLatin1(text, length));
  }
  QStringList slot_writes() const { return sent.filter(QStringLiteral("slot ")); }
  QStringList line_writes() const { return sent.filter(QStringLiteral("line ")); }
};

struct Feed {
  sv::test::TestContext t;
  RecordingFeed port;
  GaugeFeed feed{t.ctx, port};

  Feed() {
    // Spec_GPS 2 keeps the timers running. Heading read-out and simulator heading both at 90 make
    // the course deviation 0, and a hold of 0 makes the altitude deviation 0.
    feed.install_hooks();
    t.state.parms.Spec_GPS = QStringLiteral("2");
    t.zaz.set_text(Zaz::Hdg, QStringLiteral("90"));
    t.zaz.set_text(Zaz::AltHld, QStringLiteral("0"));
    t.sim.hdg = 90;
  }
  void route(const QStringList& names) { t.zaz.set_lists(names, names, names); }
};

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Cover 5 reads as broken and 8 as overcast. Pressure 1013.2 shows as 29.92 in U.S. units and 1013
// otherwise.
sv::WeatherRow example_row() {
  sv::WeatherRow r;
  r.ID = QStringLiteral("KABC");
  r.Cl1Coverage = 5;
  r.cl1Base = 2500;
  r.Cl2Coverage = 8;
  r.cl2Base = 6000;
  r.w0Spd = 10;
  r.w0Dir = 270;
  r.t0Deg = 59;
  r.Visibility = 10;
  r.Pressure = 1013.2;
  return r;
}

}  // namespace

// Drives GaugeFeed through its timers, clicks and hooks; t.clock.advance fires every timer that
// falls due.
class GaugeFeedTest : public QObject {
  Q_OBJECT
 private slots:
  void course_deviation_data() {
    QTest::addColumn<double>("true_heading");
    QTest::addColumn<double>("variation");
    QTest::addColumn<QString>("bearing");
    QTest::addColumn<int>("slot5");
    // Deviation is the bearing less the magnetic heading, which is true heading minus variation.
    // 100 - 10 = 90 gives +10, 100 - 350 wraps to 110 for -10, and 5 - 15 wraps to 350, for -10
    // against 340. The rows expect a 190-degree gap held at -90 and a 200-degree one wrapped to
    // -160.
    QTest::newRow("left across north") << 10.0 << 0.0 << "350" << -20;
    QTest::newRow("right across north") << 350.0 << 0.0 << "10" << 20;
    QTest::newRow("held at -90") << 200.0 << 0.0 << "10" << -90;
    QTest::newRow("wrap not held") << 80.0 << 0.0 << "280" << -160;
    QTest::newRow("east variation") << 100.0 << 10.0 << "100" << 10;
    QTest::newRow("west variation") << 100.0 << 350.0 << "100" << -10;
    QTest::newRow("variation past north") << 5.0 << 15.0 << "340" << -10;
  }
  void course_deviation() {
    QFETCH(double, true_heading);
    QFETCH(double, variation);
    QFETCH(QString, bearing);
    QFETCH(int, slot5);
    Feed f;
    f.t.sim.hdg = true_heading;
    f.t.sim.magvar = variation;
    f.t.zaz.set_text(Zaz::Hdg, bearing);
    f.feed.Timer10_Timer();
    QCOMPARE(f.port.area[SV_CourseDev], slot5);
  }

  void altitude_deviation_data() {
    QTest::addColumn<double>("altitude");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("slot6");  // 777: kept from before
    // A non-zero hold writes the gap, held within ±85: 3000 ft below gives -85. A gap that rounds
    // to zero, 3999.6 against 4000, leaves the preset 777 untouched.
    QTest::newRow("above, half to even") << 5000.0 << "4000" << 44;
    QTest::newRow("below, held at -85") << 1000.0 << "4000" << -85;
    QTest::newRow("far above, held at 85") << 9000.0 << "4000" << 85;
    QTest::newRow("no altitude entered") << 3000.0 << "0" << 0;
    QTest::newRow("on the ground, none entered") << 0.0 << "0" << 0;
    QTest::newRow("on altitude") << 4000.0 << "4000" << 777;
    QTest::newRow("on altitude after rounding") << 3999.6 << "4000" << 777;
  }
  void altitude_deviation() {
    QFETCH(double, altitude);
    QFETCH(QString, entered);
    QFETCH(int, slot6);
    Feed f;
    f.port.area[SV_AltDev] = 777;
    f.t.sim.alt = altitude;
    f.t.zaz.set_text(Zaz::AltHld, entered);
    f.feed.Timer10_Timer();
    QCOMPARE(f.port.area[SV_AltDev], slot6);
  }

  // A read-out that is no number ends the tick where it is read.
  void unreadable_readouts_end_the_tick_data() {
    QTest::addColumn<QString>("hdg");
    QTest::addColumn<QString>("alt_hld");
    QTest::addColumn<QStringList>("writes");
    // A full tick writes slot 5, clears the click request in slot 1, writes slot 7 = 1 for the
    // BlueMarker set here, then slot 6. Heading 40000 is past the 16-bit range and counts as
    // unreadable.
    const QStringList all{"slot 5 = 0", "slot 1 = 0", "slot 7 = 1", "slot 6 = 0"};
    QTest::newRow("both read") << "90" << "0" << all;
    QTest::newRow("heading empty") << "" << "0" << QStringList();
    QTest::newRow("heading text") << "abc" << "0" << QStringList();
    QTest::newRow("heading past 16 bits") << "40000" << "0" << QStringList();
    // The heading reads but the hold does not, so the tick stops after slot 5, before the request
    // is cleared.
    QTest::newRow("altitude text") << "90" << "4,000 ft" << QStringList{"slot 5 = 0"};
  }
  void unreadable_readouts_end_the_tick() {
    QFETCH(QString, hdg);
    QFETCH(QString, alt_hld);
    QFETCH(QStringList, writes);
    Feed f;
    f.t.state.windows.BlueMarker = 1;
    f.port.area[SV_NextWpRequest] = 1;
    f.t.zaz.set_text(Zaz::Hdg, hdg);
    f.t.zaz.set_text(Zaz::AltHld, alt_hld);
    f.feed.Timer10_Timer();
    QCOMPARE(f.port.slot_writes(), writes);
  }

  // Line 1 steps through the route on each click and stays on its last entry.
  void line1_clicks_step_through_the_route() {
    Feed f;
    f.route({"KBNA", "KMEM"});
    // The request is cleared, and what line 1 got.
    const auto click = [&] {
      f.port.sent.clear();
      f.port.area[SV_NextWpRequest] = 1;
      f.feed.Timer10_Timer();
      // If the feed left the request set, a marker list comes back, so the compare fails.
      return f.port.area[SV_NextWpRequest] == 0 ? f.port.line_writes() : QStringList{"request left"};
    };
    QCOMPARE(click(), QStringList{"line 1 green KBNA"});
    QCOMPARE(click(), QStringList{"line 1 green KMEM"});
    // A click past the last entry shows KMEM again, and the index stays at 1, the last of two.
    QCOMPARE(click(), QStringList{"line 1 green KMEM"});
    QCOMPARE(f.t.state.atc.GpsListIndex, int16_t(1));

    f.route({});
    // With no route, a click writes no line and the index stays -1.
    f.t.state.atc.GpsListIndex = -1;
    QCOMPARE(click(), QStringList());
    QCOMPARE(f.t.state.atc.GpsListIndex, int16_t(-1));
  }

  // A click puts the next line refresh a full interval off; the refresh shows the active point again.
  void line1_click_delays_the_refresh() {
    Feed f;
    f.route({"KBNA"});
    f.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("KATL"));
    // The click starts the feed at time 0. The deviation poll runs every 400 ms and the lines
    // every 5000 ms.
    f.feed.Command33_Click();
    f.t.clock.advance(4400);
    f.port.area[SV_NextWpRequest] = 1;
    f.t.clock.advance(400);  // the poll at 4800 ms; the lines were due at 5000
    QCOMPARE(f.port.line_writes(), QStringList{"line 1 green KBNA"});
    f.t.clock.advance(4900);
    QCOMPARE(f.port.line_writes().size(), 1);
    f.t.clock.advance(200);
    QCOMPARE(f.port.line_writes().mid(1, 1), QStringList{"line 1 green KATL"});
    QCOMPARE(f.t.state.atc.GpsListIndex, int16_t(-1));
  }

  // Both requests of one poll are answered, line 1 first.
  void two_clicks_in_one_poll() {
    Feed f;
    f.route({"KBNA"});
    f.t.state.atc.CallSign = QStringLiteral("N123");
    f.port.area[SV_NextWpRequest] = 1;
    f.port.area[SV_WxRequest] = 1;
    f.feed.Timer10_Timer();
    QCOMPARE(f.port.slot_writes().mid(1, 2), QStringList({"slot 1 = 0", "slot 2 = 0"}));
    QCOMPARE(f.port.line_writes(), QStringList{"line 1 green KBNA"});
    QVERIFY(f.feed.Timer12().running());
    QCOMPARE(f.feed.Timer12().interval(), GaugeFeed::kMarqueeMs);
    // With no station weather, the marquee is 73 blanks and the call sign.
    QCOMPARE(f.feed.GaugeMarquee(), blanks(73) + QStringLiteral("N123"));
  }

  void four_lines() {
    Feed f;
    f.t.state.atc.GpsListIndex = 3;
    const std::pair<Zaz::Field, const char*> readouts[] = {
        {Zaz::FWAYP, "KATL"}, {Zaz::Hdg, "45"},     {Zaz::Dist, "120"}, {Zaz::HRS, "1"},
        {Zaz::MIN, "5"},      {Zaz::WindSpd, "12"}, {Zaz::WindDir, "270"}, {Zaz::TAS, "250"},
        {Zaz::Text3, "KATL-Atlanta, GA"}};
    for (const auto& [field, text] : readouts) f.t.zaz.set_text(field, QString::fromLatin1(text));
    f.feed.SendGaugeLines();
    // Hours and minutes are padded to two digits, so 1 and 5 make 01:05.
    QCOMPARE(f.port.line_writes(), QStringList({"line 1 green KATL", "line 2 green Hdg: 45  Dis: 120  ETA: 01:05",
                                                "line 3 green Winds: 12 Ks at 270  Spd: 250",
                                                "line 4 green Station: KATL-Atlanta, GA"}));
    QCOMPARE(f.t.state.atc.GpsListIndex, int16_t(-1));

    // No time en route yet, and a marquee running: line 4 is left to it.
    f.t.zaz.set_text(Zaz::HRS, QString());
    f.t.zaz.set_text(Zaz::MIN, QString());
    f.feed.Timer12().start(GaugeFeed::kMarqueeMs);
    f.port.sent.clear();
    f.feed.SendGaugeLines();
    QCOMPARE(f.port.line_writes().size(), 3);
    // Empty hours and minutes stay empty, not padded.
    QCOMPARE(f.port.line_writes()[1], QStringLiteral("line 2 green Hdg: 45  Dis: 120  ETA: :"));
  }

  // A station without weather: the marquee is 73 blanks and the call sign.
  void marquee_scrolls_and_stops_data() {
    QTest::addColumn<int>("fast");
    QTest::addColumn<QString>("call_sign");
    QTest::addColumn<int>("sends");
    QTest::addColumn<QStringList>("last");
    // The counts fit an offset that moves before each send, by two with FastScr and one without,
    // each send showing what remains. The fast marquee is 73 + 9 = 82 long, giving offsets 2 to 80
    // and 40 sends. The slow one is 83 long, giving offsets 1 to 82 and 82 sends.
    QTest::newRow("fast: the last ten as 8, 6, 4, 2")
        << 1 << "123456789" << 40
        << QStringList{"line 4 green 23456789", "line 4 green 456789", "line 4 green 6789", "line 4 green 89"};
    QTest::newRow("slow") << 0 << "1234567890" << 82
                          << QStringList{"line 4 green 34567890", "line 4 green 4567890", "line 4 green 567890",
                                         "line 4 green 67890", "line 4 green 7890", "line 4 green 890",
                                         "line 4 green 90", "line 4 green 0"};
  }
  void marquee_scrolls_and_stops() {
    QFETCH(int, fast);
    QFETCH(QString, call_sign);
    QFETCH(int, sends);
    QFETCH(QStringList, last);
    Feed f;
    f.t.state.parms.FastScr = int16_t(fast);
    f.t.state.atc.CallSign = call_sign;
    QVERIFY(f.feed.BuildGaugeReport());
    f.feed.Timer12().start(GaugeFeed::kMarqueeMs);
    f.t.clock.advance(200 * GaugeFeed::kMarqueeMs);
    const QStringList lines = f.port.line_writes();
    QCOMPARE(lines.size(), sends);
    QCOMPARE(lines.first(), QStringLiteral("line 4 green ") + blanks(GaugeFeed::kMarqueeWidth));
    QCOMPARE(lines.mid(sends - last.size()), last);
    // Once the end is reached, the timer disables itself.
    QVERIFY(!f.feed.Timer12().enabled());
  }

  void marquee_is_red_in_a_thunderstorm() {
    Feed f;
    f.t.state.atc.CallSign = QStringLiteral("N1");
    QVERIFY(f.feed.BuildGaugeReport());
    f.feed.Timer12().start(GaugeFeed::kMarqueeMs);
    // The colour is chosen at each send: red while TstormOn is set, green once it clears.
    f.t.state.wx.TstormOn = 1;
    f.t.clock.advance(GaugeFeed::kMarqueeMs);
    f.t.state.wx.TstormOn = 0;
    f.t.clock.advance(GaugeFeed::kMarqueeMs);
    QCOMPARE(f.port.line_writes().size(), 2);
    QVERIFY(f.port.line_writes()[0].startsWith(QStringLiteral("line 4 red ")));
    QVERIFY(f.port.line_writes()[1].startsWith(QStringLiteral("line 4 green ")));
  }

  // The closest station's sentence from the database: heights above the
  // station (KATL stands 313 m, 1026 ft, high); a station without weather
  // gets no sentence rather than another's.
  void report_of_the_closest_station() {
    Feed f;
    sv::WeatherRow katl = example_row();
    katl.ID = QStringLiteral("KATL");
    // 3526 ft less KATL's 1026 gives 2500 feet. Cover 0 on the second layer leaves that clause
    // out.
    katl.cl1Base = 3526;
    katl.Cl2Coverage = 0;
    sv::WeatherRow kbna = example_row();
    kbna.ID = QStringLiteral("KBNA");
    QVERIFY(sv::test::store_rows(f.t.folder, {katl, kbna}));
    f.t.state.atc.CallSign = QStringLiteral("Skyvane 12");
    f.t.zaz.set_text(Zaz::Text3, QStringLiteral("KATL-Atlanta, GA"));
    QVERIFY(f.feed.BuildGaugeReport());
    const QString sentence = QStringLiteral(
        "Current Weather for KATL... Skies broken at 2500 feet. Surface winds are 10 knots from 270 degrees. "
        "Temperature is 59. Visibility is 10 miles. Reported barometer is 29.92. ");
    QCOMPARE(f.t.state.WxReportText, sentence);
    QCOMPARE(f.feed.GaugeMarquee(), blanks(73) + QStringLiteral("Skyvane 12") + sentence);

    // A station with no stored row gets an empty report, not KBNA's.
    f.t.zaz.set_text(Zaz::Text3, QStringLiteral("KXYZ-Nowhere, GA"));
    QVERIFY(f.feed.BuildGaugeReport());
    QCOMPARE(f.t.state.WxReportText, QString());
    QCOMPARE(f.feed.GaugeMarquee(), blanks(73) + QStringLiteral("Skyvane 12"));
  }

  // The running feed keeps the database open between clicks: weather stored
  // meanwhile by an import is in the next sentence.
  void running_feed_reads_weather_stored_since() {
    Feed f;
    f.feed.Command33_Click();
    QVERIFY(f.feed.running());
    f.t.zaz.set_text(Zaz::Text3, QStringLiteral("KABC-Somewhere, GA"));
    QVERIFY(f.feed.BuildGaugeReport());
    QCOMPARE(f.t.state.WxReportText, QString());
    QVERIFY(sv::test::store_rows(f.t.folder, {example_row()}));
    QVERIFY(f.feed.BuildGaugeReport());
    QVERIFY(f.t.state.WxReportText.startsWith(QLatin1String("Current Weather for KABC")));
  }

  // The report box's hooks, while the feed runs.
  void report_box_hooks_rebuild_the_marquee() {
    Feed f;
    f.t.state.atc.CallSign = QStringLiteral("N1");
    // Setting Timer12's interval through the hook starts the marquee.
    f.t.hooks.BuildGaugeReport();
    f.t.hooks.set_Timer12_interval(GaugeFeed::kMarqueeMs);
    QCOMPARE(f.feed.GaugeMarquee(), blanks(73) + QStringLiteral("N1"));
    QVERIFY(f.feed.Timer12().running());
  }

  void start_arms_the_timers() {
    Feed f;
    int window_state = -1;
    f.t.hooks.set_main_window_state = [&](int s) { window_state = s; };
    f.port.area[SV_CourseDev] = 5;
    QVERIFY(!f.t.hooks.Timer10_enabled());
    f.t.hooks.Command33();
    // Starting through the hook sets the main window state to 1 and shows no message.
    QCOMPARE(window_state, 1);
    QVERIFY(f.t.hooks.Timer10_enabled());
    QCOMPARE(f.feed.Timer10().interval(), GaugeFeed::kDeviationMs);
    QCOMPARE(f.feed.Timer11().interval(), GaugeFeed::kLinesMs);
    QVERIFY(f.t.box.texts().isEmpty());
    f.t.clock.advance(5000);
    // Twelve 400 ms polls fit in 5000 ms, each overwriting the preset 5 with 0, and the line timer
    // has sent its four lines once.
    QCOMPARE(f.port.slot_writes().count(QStringLiteral("slot 5 = 0")), 12);
    QCOMPARE(f.port.line_writes().size(), 4);

    QCOMPARE(f.port.stops, 0);
    // Stopping disables both timers and releases the area once, and nothing is sent afterwards.
    f.t.hooks.stop_gauge_feed();
    QVERIFY(!f.t.hooks.Timer10_enabled());
    QVERIFY(!f.feed.Timer11().enabled());
    QCOMPARE(f.port.stops, 1);  // the area goes with the feed
    f.port.sent.clear();
    f.t.clock.advance(10000);
    QVERIFY(f.port.sent.isEmpty());
  }

  // An area that cannot be made is said, and the feed stays stopped.
  void failed_start_leaves_the_feed_stopped() {
    Feed f;
    f.port.start_result = 0;
    f.feed.Command33_Click();
    QCOMPARE(f.t.box.texts(), QStringList{"FileMapping failed"});
    QCOMPARE(f.t.box.shown[0].title, QStringLiteral("Error"));
    QVERIFY(!f.t.hooks.Timer10_enabled());
    QVERIFY(!f.feed.Timer11().enabled());
    f.t.clock.advance(10000);
    QVERIFY(f.port.sent.isEmpty());
  }

  // Leaving the gauge setting stops each timer at its next tick, which still
  // sends; once both have stopped, the area goes.
  void leaving_the_gauge_setting_stops_the_timers() {
    Feed f;
    f.feed.Command33_Click();
    // The first poll, at 400 ms, still writes slots 5 and 6 and then disables itself. The area
    // stays while the line timer runs.
    f.t.state.parms.Spec_GPS = QStringLiteral("1");
    f.t.clock.advance(GaugeFeed::kDeviationMs);
    QVERIFY(!f.feed.Timer10().enabled());
    QCOMPARE(f.port.stops, 0);
    f.t.clock.advance(5000 - GaugeFeed::kDeviationMs);
    // At 5000 ms the line timer sends four lines and disables itself, and only then is SVstop
    // called.
    QCOMPARE(f.port.slot_writes(), QStringList({"slot 5 = 0", "slot 6 = 0"}));
    QCOMPARE(f.port.line_writes().size(), 4);
    QVERIFY(!f.feed.Timer11().enabled());
    QCOMPARE(f.port.stops, 1);
  }
};

class GaugeSentenceTest : public QObject {
  Q_OBJECT
 private slots:
  void sentence_data() {
    QTest::addColumn<QString>("uom");
    QTest::addColumn<sv::WeatherRow>("row");
    QTest::addColumn<int>("elevation");
    QTest::addColumn<QString>("sentence");
    // Visibility is capped at the 20 passed last. In F, 2500 ft less 500 ft elevation is 2000
    // feet, 59 F is 15 C, 10 miles are 16 km, and pressure loses its fraction.
    QTest::newRow("U.S. units")
        << "U" << example_row() << 0
        << "Current Weather for KABC... Skies broken at 2500 feet. Second layer of clouds Overcast at 6000 feet. "
           "Surface winds are 10 knots from 270 degrees. Temperature is 59. Visibility is 10 miles. Reported "
           "barometer is 29.92. ";
    QTest::newRow("metric with feet")
        << "F" << example_row() << 500
        << "Current Weather for KABC... Skies broken at 2000 feet. Second layer of clouds Overcast at 5500 feet. "
           "Surface winds are 10 knots from 270 degrees. Temperature is 15. Visibility is 16 Kilometres. Reported "
           "pressure is 1013. ";
    sv::WeatherRow overcast = example_row();
    overcast.Cl1Coverage = 8;
    overcast.cl1Base = 1500;
    overcast.Cl2Coverage = 2;
    overcast.cl2Base = 3000;
    overcast.t0Deg = 23;
    overcast.Visibility = 30;
    // 1500 - 500 = 1000 ft is 304.8 m, floored to 304. 23 F is -5 C, and visibility 30 is capped
    // at 20 miles, 32 km.
    QTest::newRow("metric, floors")
        << "M" << overcast << 500
        << "Current Weather for KABC... Skies overcast at 304 metres. Second layer of clouds Scattered at 762 "
           "metres. Surface winds are 10 knots from 270 degrees. Temperature is -5. Visibility is 32 Kilometres. "
           "Reported pressure is 1013. ";
    sv::WeatherRow clear = example_row();
    clear.Cl1Coverage = 0;
    clear.Cl2Coverage = 9;  // no such cover: the layer adds nothing
    clear.Visibility = 7;
    clear.Pressure = 990;
    // Seven miles show one decimal, 11.2 km, and pressure 990 is padded to four digits.
    QTest::newRow("clear, odd second layer")
        << "F" << clear << 0
        << "Current Weather for KABC... Skies Clear. Surface winds are 10 knots from 270 degrees. Temperature is 15. "
           "Visibility is 11.2 Kilometres. Reported pressure is 0990. ";
  }
  void sentence() {
    QFETCH(QString, uom);
    QFETCH(sv::WeatherRow, row);
    QFETCH(int, elevation);
    QFETCH(QString, sentence);
    QCOMPARE(sv::gauge_sentence(row, elevation, uom, 20), sentence);
  }
};

// Both test classes run under one QCoreApplication, and their results are OR-ed, so any failure
// makes the exit status non-zero.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int status = 0;
  GaugeFeedTest feed;
  status |= QTest::qExec(&feed, argc, argv);
  GaugeSentenceTest sentence;
  status |= QTest::qExec(&sentence, argc, argv);
  return status;
}

#include "tst_gauge_feed.moc"
