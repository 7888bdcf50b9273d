// The EFIS weather tickers on simulated time: one report line every 4000 ms
// into the attached line, the shared report and step, and the report box's
// change handler.
#include <QTest>

#include "report_fixture.h"
#include "test_context.h"
#include "wxfetch/weather_tickers.h"

using namespace sv;

namespace {

// A ticker line that records every text written to it, stamped with the simulated time, so tests
// can compare both what was shown and when.
struct RecordingLine final : TickerLine {
  explicit RecordingLine(const Clock& clock) : clock(clock) {}
  void show_ticker_text(const QString& text) override {
    writes.append(QStringLiteral("t=%1 %2").arg(clock.now_ms()).arg(text));
  }
  const Clock& clock;
  QStringList writes;
};

struct Fixture {
  test::TestContext t;
  WeatherTickers tickers{t.ctx};
  // These are declared after t, so the clock they hold by reference is built before them and
  // destroyed after them.
  RecordingLine special{t.clock}, panel{t.clock};
  Fixture() {
    t.state.parms.UOM = QStringLiteral("U");
    WeatherRow one_layer = test::katl_row(QStringLiteral("KSEA"));
    // Cover 0 on the second layer leaves KSEA with one cloud layer, which the runs below use to
    // show a report without a layer-2 line.
    one_layer.Cl2Coverage = 0;
    QVERIFY(test::store_with_altitude(t.folder, {test::katl_row(), one_layer}, QStringLiteral("KATL"), 308));
    // Both tickers get a recording line; a ticker with no line attached stops at its first tick.
    tickers.attach(Ticker::Special, &special);
    tickers.attach(Ticker::Panel, &panel);
    t.zaz.set_text(Zaz::Text3, QStringLiteral("KATL-Atlanta, GA"));
  }
  // Runs the clock until no ticker runs (at most a minute).
  void run() {
    // Advances one tick at a time and stops as soon as neither ticker runs, while the 15-step
    // bound keeps a ticker that never stops from hanging the test.
    for (int i = 0; i < 15 && (tickers.timer(Ticker::Special).running() || tickers.timer(Ticker::Panel).running()); ++i)
      t.clock.advance(WeatherTickers::kTickMs);
  }
};

}  // namespace

class TestWeatherTickers : public QObject {
  Q_OBJECT
 private slots:
  void a_run_shows_each_line_then_clears_data() {
    QTest::addColumn<QString>("station");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<QStringList>("writes");
    // Long wording on the special line: building writes nothing, the title comes at the first tick
    // at 4000, one line follows every 4000 ms, and an empty write at 32000 clears the line.
    QTest::newRow("second layer, long")
        << "KATL-Atlanta, GA" << false
        << QStringList{"t=4000 KATL REPORT",
                       "t=8000 Skies: scattered at 2500 feet.",
                       "t=12000 Second layer of clouds broken at 10000 feet.",
                       "t=16000 Surface winds are 10 knots from 270 degrees.",
                       "t=20000 Temperature is 59.",
                       "t=24000 Visibility is 7 miles.",
                       "t=28000 Reported barometer is 29.92.",
                       "t=32000 "};
    // KSEA has no second layer, so the run has no layer-2 write and clears a tick sooner, at
    // 28000.
    QTest::newRow("one layer, short")  // above Seattle's 429 ft
        << "KSEA-Seattle, WA" << true
        << QStringList{"t=4000 KSEA REPORT",         "t=8000 Skies: Sct. at 3081 feet.", "t=12000 Winds: 10 kts from 270.",
                       "t=16000 Temperature is 59.", "t=20000 Visibility is 7 miles.",   "t=24000 Barometer is 29.92.",
                       "t=28000 "};
  }
  void a_run_shows_each_line_then_clears() {
    QFETCH(QString, station);
    QFETCH(bool, panel);
    QFETCH(QStringList, writes);
    Fixture f;
    f.t.zaz.set_text(Zaz::Text3, station);
    // Efis2_Report builds short wording for the panel ticker, and Efis1_Report builds long wording
    // for the special ticker.
    panel ? f.tickers.Efis2_Report() : f.tickers.Efis1_Report();
    // RptStep is 8 right after either build, even though the one-layer run makes only seven
    // writes.
    QCOMPARE(f.tickers.RptStep(), int16_t(8));
    f.run();
    QCOMPARE((panel ? f.panel : f.special).writes, writes);
    QVERIFY((panel ? f.special : f.panel).writes.isEmpty());
    QCOMPARE(f.tickers.RptStep(), int16_t(0));
    QVERIFY(!f.tickers.timer(panel ? Ticker::Panel : Ticker::Special).enabled());
  }

  void a_missing_row_clears_the_lines_and_stops_the_run_at_its_next_tick() {
    Fixture f;
    f.tickers.Efis1_Report();
    f.t.clock.advance(8000);  // title and skies shown
    f.t.zaz.set_text(Zaz::Text3, QStringLiteral("KXYZ-Nowhere, ZZ"));
    // Rebuilding for a station with no row empties the shared lines but leaves the step counter
    // where the run had reached.
    f.tickers.Efis1_Report();
    QCOMPARE(f.tickers.lines(), ReportLines{});
    QCOMPARE(f.tickers.RptStep(), int16_t(2));  // kept
    // The run then ends at its next tick without a write, and RptStep returns to 0.
    f.run();
    QCOMPARE(f.special.writes.size(), 2);  // nothing more: the line keeps the skies
    QCOMPARE(f.tickers.RptStep(), int16_t(0));

    f.tickers.Efis2_Report();  // nothing found: nothing is armed
    QVERIFY(!f.tickers.timer(Ticker::Panel).running());
    QCOMPARE(f.tickers.RptStep(), int16_t(0));
  }

  void a_builder_during_a_run_restarts_from_the_title() {
    Fixture f;
    f.tickers.Efis1_Report();
    // By 10000 the title and the skies line have been written, at 4000 and 8000.
    f.t.clock.advance(10000);
    f.tickers.Efis1_Report();
    // The rebuild restarts the 4000 ms period, so the next write comes at 14000 rather than 12000,
    // and it is the title again.
    f.t.clock.advance(4000);
    QCOMPARE(f.special.writes.last(), QStringLiteral("t=14000 KATL REPORT"));
  }

  void a_tick_with_no_line_attached_stops_its_ticker() {
    Fixture f;
    // With no line attached, the first tick stops the special ticker, and the recording line gets
    // nothing.
    f.tickers.attach(Ticker::Special, nullptr);
    f.tickers.Efis1_Report();
    f.t.clock.advance(4000);
    QVERIFY(!f.tickers.timer(Ticker::Special).running());
    QVERIFY(f.special.writes.isEmpty());
  }

  void the_picked_station_runs_on_the_panel_ticker() {
    Fixture f;
    WaypointStore& store = f.t.state.waypoints;
    // append returns the index of the new waypoint, and Picked_Station_Report takes that index to
    // reach the station ID KSEA.
    const int i = store.append(QStringLiteral("C"), QStringLiteral("Seattle"), QStringLiteral("KSEA"), 47.4, -122.3);
    // The writes land on the panel line in short wording, the same form as Efis2_Report.
    f.tickers.Picked_Station_Report(i);
    f.t.clock.advance(12000);
    QCOMPARE(f.panel.writes, (QStringList{"t=4000 KSEA REPORT", "t=8000 Skies: Sct. at 3081 feet.",
                                          "t=12000 Winds: 10 kts from 270."}));
    f.tickers.Picked_Station_Report(i + 1);  // no such entry: nothing found
    // An unknown index empties the shared lines, just as a missing weather row does.
    QCOMPARE(f.tickers.lines(), ReportLines{});
  }

  // Which ticker report the report box's change builds, and whether the gauge marquee follows.
  void the_report_box_change_data() {
    QTest::addColumn<int>("panel_efis_open");
    QTest::addColumn<int>("spec_efis");
    QTest::addColumn<QString>("spec_gps");
    QTest::addColumn<bool>("gauge_running");
    QTest::addColumn<QString>("built");  // "long", "short" or ""
    QTest::addColumn<bool>("marquee");
    // With the EFIS panel open, Spec_Efis 1 builds long lines on the special ticker and 2 builds
    // short lines on the panel ticker; Spec_Efis 0 or a closed panel builds nothing.
    QTest::newRow("special") << 1 << 1 << "0" << false << "long" << false;
    QTest::newRow("panel") << 1 << 2 << "0" << false << "short" << false;
    QTest::newRow("windowed EFIS") << 1 << 0 << "0" << false << "" << false;
    QTest::newRow("none open") << 0 << 1 << "0" << false << "" << false;
    // The marquee follows only when Spec_GPS is "2" and the Timer10 hook reports running, whatever
    // the EFIS flags are.
    QTest::newRow("none open, gauge") << 0 << 1 << "2" << true << "" << true;
    QTest::newRow("windowed, gauge") << 1 << 0 << "2" << true << "" << true;
    QTest::newRow("special, gauge") << 1 << 1 << "2" << true << "long" << true;
    QTest::newRow("gauge chosen, feed stopped") << 1 << 2 << "2" << false << "short" << false;
    QTest::newRow("feed runs, gauge not chosen") << 0 << 0 << "1" << true << "" << false;
  }
  void the_report_box_change() {
    QFETCH(int, panel_efis_open);
    QFETCH(int, spec_efis);
    QFETCH(QString, spec_gps);
    QFETCH(bool, gauge_running);
    QFETCH(QString, built);
    QFETCH(bool, marquee);
    Fixture f;
    f.t.state.windows.PanelEfisOpen = int16_t(panel_efis_open);
    f.t.state.parms.Spec_Efis = int16_t(spec_efis);
    f.t.state.parms.Spec_GPS = spec_gps;
    QStringList calls;
    // The hooks let each data row choose the Timer10 state and log the gauge calls in order.
    f.t.hooks.Timer10_enabled = [&] { return gauge_running; };
    f.t.hooks.BuildGaugeReport = [&] {
      // The title is recorded at call time, so the log shows whether the ticker lines were built
      // before the gauge report; when nothing was built, the title is empty.
      calls.append(QStringLiteral("BuildGaugeReport ") + f.tickers.lines().RptTitle);
    };
    f.t.hooks.set_Timer12_interval = [&](int ms) { calls.append(QStringLiteral("Timer12 %1").arg(ms)); };

    // Setting the report box text fires the change handler whose effects the checks below read.
    f.t.zaz.set_text(Zaz::Label23, QStringLiteral("No weather loaded..."));

    const QString winds = f.tickers.lines().RptWinds;
    // The wind line tells the wordings apart: long wording starts with "Surface winds", short
    // wording with "Winds:".
    QCOMPARE(built == u"long", winds.startsWith(QStringLiteral("Surface winds")));
    QCOMPARE(built == u"short", winds.startsWith(QStringLiteral("Winds:")));
    QCOMPARE(f.tickers.timer(Ticker::Special).running(), built == u"long");
    QCOMPARE(f.tickers.timer(Ticker::Panel).running(), built == u"short");
    const QString title = built.isEmpty() ? QString() : QStringLiteral("KATL REPORT");
    // The gauge report is built before the Timer12 interval is set to 50 ms.
    QCOMPARE(calls, marquee ? (QStringList{"BuildGaugeReport " + title, "Timer12 50"}) : QStringList{});
  }
};

QTEST_GUILESS_MAIN(TestWeatherTickers)
#include "tst_weather_tickers.moc"
