// The station transition on simulated time against the recording link: the
// first push, the periods and their spacing, the cloud cases, the FSClouds
// step with its texture copies and pauses, and the faults it no longer has.
#include "test_context.h"
#include "weather/upd_weather.h"
#include "weather/wx_transition.h"
#include "weather_rows.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

// Every wind layer has a different speed and direction, so stepped values can be told apart. Only
// the first cloud layer is set, and t3Deg is left out.
WeatherRow station(const QString& id) {
  WeatherRow r;
  r.ID = id;
  r.t0Alt = 1000, r.t0Deg = 60, r.t1alt = 20000, r.t1Deg = 24, r.t2Alt = 30000, r.t2Deg = 6, r.t3alt = 40000;
  r.cl1Base = 3000, r.cl1Top = 4000, r.Cl1Coverage = 4, r.Cl1Turb = 10;
  r.w0Depth = 3000, r.w0Spd = 5, r.w0Dir = 200;
  r.w1Base = 3000, r.w1Top = 10000, r.w1Spd = 10, r.w1Dir = 350;
  r.w2Base = 10000, r.w2Top = 20000, r.w2Spd = 40, r.w2Dir = 250;
  r.w3Base = 20000, r.w3Top = 40000, r.w3Spd = 60, r.w3Dir = 270;
  r.Pressure = 1000;
  r.Visibility = 10;
  return r;
}

// A program folder with two stations, the link, and what the transition reports.
struct Run {
  // Each Run counts pushes, reports and finished signals and collects every status text. Sixty
  // periods of one second each mean a full transition takes 60000 ms of simulated time.
  test::TestContext t;
  WxTransition transition{t.ctx};
  QList<WeatherState> pushes;
  QStringList statuses;
  int reports = 0;
  int finished = 0;

  Run(WeatherRow last, WeatherRow next) {
    t.state.parms.MaxTurb = 255;
    t.state.parms.Wind = -1;
    t.state.parms.TransPeriods = 60;
    t.state.parms.TransSecs = 1;
    QVERIFY(test::store_rows(t.folder, {last, next}));
    // A copy of each pushed state is kept, so the stepped values can be checked after the run.
    transition.on_push = [this](int, int, const WeatherState& s) { pushes.append(s); };
    transition.on_finished = [this] { ++finished; };
    // The report hook counts calls to Command30 made at the end of a transition.
    t.hooks.Command30 = [this] { ++reports; };
    QObject::connect(&t.zaz, &Zaz::textChanged, [this](Zaz::Field f) {
      if (f == Zaz::Status) statuses.append(t.zaz.text(Zaz::Status));
    });
  }
  Run() : Run(station(QStringLiteral("KAAA")), station(QStringLiteral("KBBB"))) {}

  // Makes a simulator folder with FSClouds the one in use and watches its texture.
  void use_fsclouds(const QString& sim_folder) {
    // Text7 holds the simulator folder that the texture copies go to.
    t.zaz.set_text(Zaz::Text7, sim_folder);
    t.state.wx.FsCloudsOn = -1;
    sim_folder_ = sim_folder;
    // The current texture is kept as the baseline, so timeline lists only changes.
    texture_ = clouds();
  }

  // Every link write and texture change so far and for `ms` more, stamped with the clock.
  QStringList timeline(qint64 ms) {
    QStringList out;
    const auto take = [&] {
      for (const QString& c : t.sim.calls) out.append(QStringLiteral("%1 %2").arg(t.clock.now_ms()).arg(c));
      t.sim.clear();
      const QByteArray now = clouds();
      if (now != texture_) out.append(QStringLiteral("%1 clouds.r8=%2").arg(t.clock.now_ms()).arg(QString(now)));
      texture_ = now;
    };
    // The first take, at the starting clock time, picks up whatever start() sent at once.
    take();
    for (qint64 done = 0; done < ms; done += 1000) {
      t.clock.advance(1000);
      take();
    }
    return out;
  }
  // With no folder set, or no readable file, the result is empty. An unchecked step therefore
  // shows no texture change.
  QByteArray clouds() const {
    if (sim_folder_.isEmpty()) return {};
    QFile f(sim_folder_ + QStringLiteral("/texture/clouds.r8"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private:
  QString sim_folder_;
  QByteArray texture_;
};

// A simulator folder with FSClouds: every texture file holds its own name.
QString make_sim_folder(const QString& root) {
  // Each file's content is its own name, so after a copy clouds.r8 names the file it came from.
  // The texture starts as "ORIGINAL".
  QDir(root).mkpath(QStringLiteral("fscloud"));
  QDir(root).mkpath(QStringLiteral("texture"));
  for (const char* name : {"LIGHT.CL1", "LIGHT.CL2", "MED.CL1", "MED.CL2", "DENSE.CL1", "DENSE.CL2", "OVCB.CLD",
                           "FRONTB.CLD", "FRONT.CLD", "FRONTW.CLD", "CIR.CLD", "MED.CLD", "OVCW.CLD", "CIRD.CLD",
                           "CCIR.CLD", "JSTR.CLD"}) {
    QFile f(root + QStringLiteral("/fscloud/") + QLatin1String(name));
    if (f.open(QIODevice::WriteOnly)) f.write(name);
  }
  QFile r8(root + QStringLiteral("/texture/clouds.r8"));
  if (r8.open(QIODevice::WriteOnly)) r8.write("ORIGINAL");
  return root;
}

}  // namespace

class TestWxTransition : public QObject {
  Q_OBJECT
 private slots:
  // Without a last station, start() sends the new station's weather once and finishes at once. It
  // sends one upd_temps, makes one report, shows no Transition status, and leaves nothing running.
  void first_push_sends_the_new_station_once() {
    Run r;
    QCOMPARE(r.transition.start(QStringLiteral("KBBB"), QString()), WxTransition::Start::Started);
    QCOMPARE(r.pushes.size(), 1);
    QCOMPARE(r.t.sim.writes(QStringLiteral("upd_temps")).size(), 1);
    QVERIFY(r.statuses.filter(QStringLiteral("Transition")).isEmpty());
    QCOMPARE(r.reports, 1);
    QCOMPARE(r.finished, 1);
    QVERIFY(!r.transition.running());
  }

  void first_push_with_fsclouds_switches_textures_between_pauses() {
    Run r;
    QTemporaryDir sim;
    r.use_fsclouds(make_sim_folder(sim.path()));
    WeatherRow next = station(QStringLiteral("KCCC"));
    next.cl2Base = 12000, next.cl2Top = 13000, next.Cl2Coverage = 5, next.t0Deg = 20;
    QVERIFY(test::store_rows(r.t.folder, {next}));

    // After the push at coverage 7, the FSClouds step lowers one layer at a time to pick a
    // texture. Layer 2 goes to 6 with FRONT.CLD, then layer 1 goes to 6 with MED.CL2. Each layer
    // returns to 7 four seconds after it was lowered.
    QCOMPARE(r.transition.start(QStringLiteral("KCCC"), QString()), WxTransition::Start::Started);
    const QStringList line = r.timeline(14000);
    QCOMPARE(line.filter(QRegularExpression(QStringLiteral("upd_cloud|clouds"))),
             (QStringList{
                 "0 upd_cloud2(12000,13000,7,0,0,0,0)",  // the push itself, at the FSClouds coverage
                 "0 upd_cloud1(3000,4000,7,0,0,0,10)",
                 "0 upd_cloud2(12000,13000,6,0,0,0,0)",
                 "0 clouds.r8=FRONT.CLD",
                 "4000 upd_cloud2(12000,13000,7,0,0,0,0)",
                 "8000 upd_cloud1(3000,4000,6,0,0,0,10)",
                 "8000 clouds.r8=MED.CL2",
                 "12000 upd_cloud1(3000,4000,7,0,0,0,10)",
             }));
    QCOMPARE(r.reports, 1);
    QCOMPARE(r.finished, 1);
    QCOMPARE(r.t.state.CloudTexState, int16_t(1));  // 20 degrees: the cold class
  }

  // The step goes ahead without a texture folder. The two cloud writes of the push and the four of
  // the step are all still sent, and the copy failure shows in the status.
  void a_texture_that_cannot_be_copied_is_reported_and_the_clouds_still_go() {
    Run r;
    QTemporaryDir sim;  // no FSClouds folder in it
    r.use_fsclouds(sim.path());
    r.transition.start(QStringLiteral("KBBB"), QString());
    r.t.clock.advance(12000);
    QVERIFY(!r.statuses.filter(QStringLiteral("FSClouds texture not copied: ")).isEmpty());
    QCOMPARE(r.t.sim.writes(QStringLiteral("upd_cloud")).size(), 2 + 4);
    QCOMPARE(r.finished, 1);
  }

  // With sending unchecked, neither the push nor the FSClouds step sends anything, and no report
  // is made, but the transition still finishes.
  void first_push_unchecked_ends_without_report() {
    Run r;
    r.t.zaz.set_check(Zaz::upd_zaz, 0);
    r.t.state.wx.FsCloudsOn = -1;
    r.transition.start(QStringLiteral("KBBB"), QString());
    r.t.clock.advance(20000);
    QVERIFY(r.t.sim.calls.isEmpty());
    QCOMPARE(r.reports, 0);
    QCOMPARE(r.finished, 1);
  }

  // Layer 1 speed goes from 10 to 40 in 60 periods, a step of 0.5. Period n gives 10 + 0.5n, so
  // 10.5 rounds to 10, 11.5 to 12, 12.5 to 12 and 13.5 to 14. Pressure jumps to 1020 at the first
  // push rather than stepping.
  void periods_step_wind_speed_with_halves_to_even() {
    WeatherRow last = station(QStringLiteral("KAAA")), next = station(QStringLiteral("KBBB"));
    next.w1Spd = 40;
    next.Pressure = 1020;
    Run r(last, next);
    r.transition.start(QStringLiteral("KBBB"), QStringLiteral("KAAA"));
    QCOMPARE(r.pushes.size(), 1);  // the first period goes out at once
    QVERIFY(r.transition.running());
    const QStringList line = r.timeline(60000);
    QCOMPARE(r.pushes.size(), 60);
    QList<int> speeds;
    for (const WeatherState& s : r.pushes) {
      speeds.append(s.w1Spd);
      QCOMPARE(s.Pressure, 1020.0);
    }
    QCOMPARE(speeds.mid(0, 7), (QList<int>{10, 11, 12, 12, 12, 13, 14}));
    QCOMPARE(speeds.last(), 40);
    // One push a second, "Transition n" after each one's wait.
    QCOMPARE(line.filter(QStringLiteral("upd_temps")).size(), 60);
    // The first period goes out at 0, so the sixtieth comes at 59000.
    QVERIFY(line.filter(QStringLiteral("upd_temps")).at(59).startsWith(QLatin1String("59000 ")));
    QCOMPARE(r.statuses.filter(QStringLiteral("Transition")).size(), 60);
    QCOMPARE(r.statuses.filter(QStringLiteral("Transition")).last(), QStringLiteral("Transition 60"));
    QCOMPARE(r.reports, 1);
    QCOMPARE(r.finished, 1);
  }

  // The direction steps through 180 rather than across north. Going from 350 to 10 changes it by
  // -340 over 60 periods, about -5.67 each, so push 30 is 350 - 170 = 180.
  void directions_step_along_a_straight_line() {
    WeatherRow last = station(QStringLiteral("KAAA")), next = station(QStringLiteral("KBBB"));
    last.w1Dir = 350;
    next.w1Dir = 10;
    Run r(last, next);
    r.transition.start(QStringLiteral("KBBB"), QStringLiteral("KAAA"));
    r.t.clock.advance(60000);
    QCOMPARE(r.pushes.at(0).w1Dir, 344);  // 350 - 5.67
    QCOMPARE(r.pushes.at(29).w1Dir, 180);
    QCOMPARE(r.pushes.at(59).w1Dir, 10);
  }

  void cloud_cases_data() {
    QTest::addColumn<int>("lastBase2");
    QTest::addColumn<int>("nextBase2");
    QTest::addColumn<int>("pushes");
    QTest::addColumn<QString>("firstLayer2");  // base, top, coverage of the first period's second layer
    QTest::addColumn<QString>("lastLayer2");   // of the last push
    QTest::newRow("1: neither") << 0 << 0 << 60 << "0 0 0" << "0 0 0";
    // When both layers are present, base and top move 1/60 of the way in each period. For example,
    // the base goes from 8000 to 5000 at -50 a period, giving 7950. The coverage stays at the old
    // 6 in the first period.
    QTest::newRow("2: both") << 8000 << 5000 << 60 << "7950 8950 6" << "5000 6000 2";
    QTest::newRow("3: comes in at 5000") << 0 << 5000 << 60 << "5010 5115 2" << "5000 6000 2";
    // A vanishing layer steps towards base 3010 and top 3100. The first period gives 8000 -
    // 4990/60 ≈ 7917 and 9000 - 5900/60 ≈ 8902. One extra push then sends the layer as zeros,
    // making 61 pushes.
    QTest::newRow("4: vanishes") << 8000 << 0 << 61 << "7917 8902 6" << "0 0 0";
  }
  void cloud_cases() {
    QFETCH(int, lastBase2);
    QFETCH(int, nextBase2);
    QFETCH(int, pushes);
    QFETCH(QString, firstLayer2);
    QFETCH(QString, lastLayer2);
    WeatherRow last = station(QStringLiteral("KAAA")), next = station(QStringLiteral("KBBB"));
    if (lastBase2) last.cl2Base = lastBase2, last.cl2Top = lastBase2 + 1000, last.Cl2Coverage = 6;
    if (nextBase2) next.cl2Base = nextBase2, next.cl2Top = nextBase2 + 1000, next.Cl2Coverage = 2;
    Run r(last, next);
    r.transition.start(QStringLiteral("KBBB"), QStringLiteral("KAAA"));
    r.t.clock.advance(60000);
    QCOMPARE(r.pushes.size(), pushes);
    const auto layer2 = [](const WeatherState& s) {
      return QStringLiteral("%1 %2 %3").arg(s.cl2Base).arg(s.cl2Top).arg(s.Cl2Coverage);
    };
    QCOMPARE(layer2(r.pushes.first()), firstLayer2);
    QCOMPARE(layer2(r.pushes.last()), lastLayer2);
    // Cloud2Clear is 1 only when the last station had a second layer and the new one has none.
    QCOMPARE(r.transition.Cloud2Clear(), int16_t(nextBase2 == 0 && lastBase2 > 0 ? 1 : 0));
    if (pushes == 61) {  // the merged layer reaches the first layer's top edge before it goes
      QCOMPARE(layer2(r.pushes.at(59)), QStringLiteral("3010 3100 4"));
    }
  }

  void fsclouds_step_after_a_vanishing_layer_clears_it() {
    WeatherRow last = station(QStringLiteral("KAAA")), next = station(QStringLiteral("KBBB"));
    last.cl2Base = 8000, last.cl2Top = 9000, last.Cl2Coverage = 6;
    Run r(last, next);
    QTemporaryDir sim;
    r.use_fsclouds(make_sim_folder(sim.path()));
    // Two periods give pushes at 0 and 1000 and the final zeroed push at 2000. mid(4) skips the
    // first two pushes' two cloud writes each.
    r.t.state.parms.TransPeriods = 2;
    r.transition.start(QStringLiteral("KBBB"), QStringLiteral("KAAA"));
    const QStringList line = r.timeline(20000);
    // Two periods, the final push without the layer, then the FSClouds step.
    QCOMPARE(line.filter(QStringLiteral("cloud")).mid(4),
             (QStringList{"2000 upd_cloud2(0,0,7,0,0,0,0)", "2000 upd_cloud1(3000,4000,7,0,0,0,10)",
                          "2000 upd_cloud2(0,0,0,0,0,0,0)", "2000 clouds.r8=MED.CL2",
                          "6000 upd_cloud1(3000,4000,6,0,0,0,10)", "10000 upd_cloud1(3000,4000,7,0,0,0,10)"}));
    // After the FSClouds step, Cloud2Clear is back at 0, although the vanishing layer had set it.
    QCOMPARE(r.transition.Cloud2Clear(), int16_t(0));
    QCOMPARE(r.reports, 1);
  }

  // The class starts at 3. From that start, 32 degrees leaves it, 20 gives cold (1) and 40 gives
  // warm (2). Once a class is set, 34 stays cold and 40 stays warm, and only the opposite extreme
  // switches it.
  void texture_class_follows_the_new_surface_temperature_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("t0");
    QTest::addColumn<int>("after");
    QTest::newRow("start, 32: unchanged") << 3 << 32 << 3;
    QTest::newRow("start, 20: cold") << 3 << 20 << 1;
    QTest::newRow("start, 40: warm") << 3 << 40 << 2;
    QTest::newRow("cold, 40: warm") << 1 << 40 << 2;
    QTest::newRow("warm, 20: cold") << 2 << 20 << 1;
    QTest::newRow("warm, 40: stays") << 2 << 40 << 2;
    QTest::newRow("cold, 34: stays") << 1 << 34 << 1;
  }
  void texture_class_follows_the_new_surface_temperature() {
    QFETCH(int, before);
    QFETCH(int, t0);
    QFETCH(int, after);
    WeatherRow next = station(QStringLiteral("KBBB"));
    next.t0Deg = t0;
    Run r(station(QStringLiteral("KAAA")), next);
    QTemporaryDir sim;
    r.use_fsclouds(make_sim_folder(sim.path()));
    r.t.state.CloudTexState = int16_t(before);
    r.transition.start(QStringLiteral("KBBB"), QString());
    r.t.clock.advance(20000);
    QCOMPARE(r.t.state.CloudTexState, int16_t(after));
  }

  // The first period starts from the override of 4, not from the last station's visibility.
  // Stepping towards 10 by 6/60 gives 4.1. The override is cleared when the periods end, while a
  // first push leaves it as it was.
  void visibility_starts_from_the_override_and_clears_it() {
    WeatherRow last = station(QStringLiteral("KAAA")), next = station(QStringLiteral("KBBB"));
    next.Visibility = 10;
    Run r(last, next);
    r.t.state.wx.VisOverride = 4;
    r.transition.start(QStringLiteral("KBBB"), QStringLiteral("KAAA"));
    QCOMPARE(r.pushes.first().Visibility, 4.1);
    r.t.clock.advance(60000);
    QCOMPARE(r.t.state.wx.VisOverride, 0.0);

    r.t.state.wx.VisOverride = 4;  // a first push leaves it
    r.transition.start(QStringLiteral("KAAA"), QString());
    QCOMPARE(r.t.state.wx.VisOverride, 4.0);
  }

  // With sending unchecked, the periods still run and push states. Nothing goes to the link, but
  // the report is still made.
  void unchecked_still_runs_its_periods_and_the_report() {
    Run r;
    r.t.zaz.set_check(Zaz::upd_zaz, 0);
    r.t.state.parms.TransPeriods = 3;
    r.transition.start(QStringLiteral("KBBB"), QStringLiteral("KAAA"));
    r.t.clock.advance(3000);
    QCOMPARE(r.pushes.size(), 3);
    QVERIFY(r.t.sim.calls.isEmpty());
    QCOMPARE(r.reports, 1);
  }

  // The refused start leaves the running transition and its target unchanged, and it finishes only
  // once.
  void a_second_start_while_running_is_refused() {
    Run r;
    r.transition.start(QStringLiteral("KBBB"), QStringLiteral("KAAA"));
    QCOMPARE(r.transition.start(QStringLiteral("KAAA"), QStringLiteral("KBBB")), WxTransition::Start::Busy);
    r.t.clock.advance(60000);
    QCOMPARE(r.finished, 1);
    QCOMPARE(r.transition.target(), QStringLiteral("KBBB"));
  }

  // A new station without a stored row, including a three-letter text with no row for it, is
  // refused before anything is pushed. A last station without a row, or zero or negative periods,
  // falls back to a single push.
  void faults_mended_data() {
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("periods");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("pushes");
    QTest::newRow("new station without a row") << "KZZZ" << "KAAA" << 60 << int(WxTransition::Start::NoWeather) << 0;
    QTest::newRow("three-letter text") << "ABC-" << "KAAA" << 60 << int(WxTransition::Start::NoWeather) << 0;
    QTest::newRow("last station without a row: a first push")
        << "KBBB" << "KZZZ" << 60 << int(WxTransition::Start::Started) << 1;
    QTest::newRow("no periods: one") << "KBBB" << "KAAA" << 0 << int(WxTransition::Start::Started) << 1;
    QTest::newRow("negative periods: one") << "KBBB" << "KAAA" << -5 << int(WxTransition::Start::Started) << 1;
  }
  void faults_mended() {
    QFETCH(QString, next);
    QFETCH(QString, last);
    QFETCH(int, periods);
    QFETCH(int, result);
    QFETCH(int, pushes);
    Run r;
    r.t.state.parms.TransPeriods = int16_t(periods);
    QCOMPARE(int(r.transition.start(next, last)), result);
    r.t.clock.advance(120000);
    QCOMPARE(r.pushes.size(), pushes);
    // Both stored stations have a layer 1 speed of 10, so the single push carries the new
    // station's value unstepped.
    if (pushes == 1) QCOMPARE(r.pushes.first().w1Spd, 10);
  }

  // A push is held while Timer3_enabled reports the GPS line scrolling, and it goes out soon after
  // the scrolling stops. If the line never stops, the push goes out after kPushWaitMs anyway.
  void a_push_waits_for_the_gps_line_but_not_for_ever() {
    Run r;
    bool scrolling = true;
    r.t.hooks.Timer3_enabled = [&] { return scrolling; };
    r.transition.start(QStringLiteral("KBBB"), QString());
    r.t.clock.advance(1000);
    QCOMPARE(r.pushes.size(), 0);
    scrolling = false;
    r.t.clock.advance(100);
    QCOMPARE(r.pushes.size(), 1);

    scrolling = true;  // a line that never ends
    r.transition.start(QStringLiteral("KAAA"), QString());
    r.t.clock.advance(kPushWaitMs - 100);
    QCOMPARE(r.pushes.size(), 1);
    r.t.clock.advance(100);
    QCOMPARE(r.pushes.size(), 2);
  }

  void after_update_scrolls_the_gps_line_unless_the_atc_holds_it_data() {
    QTest::addColumn<int>("gpsOpen");
    QTest::addColumn<int>("atcActive");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("open") << 1 << 0 << true;
    QTest::newRow("closed") << 0 << 0 << false;
    QTest::newRow("ATC flight") << 1 << -1 << false;
  }
  // The GPS weather line is scrolled only when its window is open and AtcActive is not -1. The
  // report is made once in every case.
  void after_update_scrolls_the_gps_line_unless_the_atc_holds_it() {
    QFETCH(int, gpsOpen);
    QFETCH(int, atcActive);
    QFETCH(bool, scrolls);
    test::TestContext t;
    int scrolled = 0, reports = 0;
    t.hooks.scroll_gps_weather = [&] { ++scrolled; };
    t.hooks.Command30 = [&] { ++reports; };
    t.state.windows.GpsOpen = int16_t(gpsOpen);
    t.state.windows.AtcActive = int16_t(atcActive);
    wx_after_update(t.ctx);
    QCOMPARE(scrolled, scrolls ? 1 : 0);
    QCOMPARE(reports, 1);
  }
};

QTEST_GUILESS_MAIN(TestWxTransition)
#include "tst_wx_transition.moc"
