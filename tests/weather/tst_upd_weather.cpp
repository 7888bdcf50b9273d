// The weather push against the recording link: what goes out, in what order,
// and the clamps, custom layers and thunderstorm rule on the way.
#include "test_context.h"
#include "weather/upd_weather.h"
#include "shared/num.h"
#include "weather/weather_state.h"

#include <QTest>

using namespace sv;

namespace {

// Every temperature, wind and first-cloud layer is filled and the second cloud layer is left at
// zero, so each push has a known argument list. Turbulence tops out at 40, below the 255 cap that
// Push sets.
WeatherState sample() {
  WeatherState s;
  s.t0Alt = 1000, s.t0Deg = 60, s.t1alt = 20000, s.t1Deg = 24, s.t2Alt = 30000, s.t2Deg = 6, s.t3alt = 40000,
  s.t3Deg = -5;
  s.cl1Base = 3000, s.cl1Top = 4000, s.Cl1Coverage = 4, s.Cl1Dev = 200, s.Cl1Icing = 1, s.Cl1Turb = 40;
  s.cl2Base = 0, s.cl2Top = 0, s.Cl2Coverage = 0;
  s.w0Depth = 3000, s.w0Spd = 25, s.w0Dir = 200, s.w0Turb = 30, s.w0Gust = 1;
  s.w1Base = 3000, s.w1Top = 10000, s.w1Spd = 20, s.w1Dir = 210, s.w1Turb = 20;
  s.w2Base = 10000, s.w2Top = 20000, s.w2Spd = 40, s.w2Dir = 250, s.w2Turb = 10;
  s.w3Base = 20000, s.w3Top = 40000, s.w3Spd = 60, s.w3Dir = 270, s.w3Turb = 5;
  s.Pressure = 1016.5;
  s.Visibility = 10;
  return s;
}

// The parameters are set so the push changes little. MaxTurb 255 leaves the sample's turbulence
// alone. UnlimitedVis 50 is above the sample's visibility of 10. Wind -1 lets the wind layers go
// out, while Wind 0 holds them back.
struct Push {
  test::TestContext t;
  Push() {
    t.state.parms.MaxTurb = 255;
    t.state.parms.UnlimitedVis = 50;
    t.state.parms.Wind = -1;
  }
  // Matching on op + '(' keeps "upd_wind1" from also matching "upd_wind10". Zero or several writes
  // come back as "N calls", so a failed comparison shows the count instead of indexing past the
  // list.
  QString only(const QString& op) {
    const QStringList w = t.sim.writes(op + u'(');
    return w.size() == 1 ? w.first() : QStringLiteral("%1 calls").arg(w.size());
  }
};

}  // namespace

class TestUpdWeather : public QObject {
  Q_OBJECT
 private slots:
  // The recorded order is the altitude read, then temperatures with pressure last, visibility,
  // cloud layer 2 before layer 1, winds 0 to 3, and finally a thunderstorm record of zeros.
  void sends_every_layer_in_order() {
    Push p;
    // This puts the get_alt() read into calls beside the writes, so the list can show that the
    // altitude is read before anything is sent.
    p.t.sim.log_reads = true;
    // At 5000 ft, under 18000, the sample's pressure of 1016.5 is sent unchanged.
    p.t.sim.alt = 5000;
    WeatherState s = sample();
    upd_weather(p.t.ctx, s);
    QCOMPARE(p.t.sim.calls, (QStringList{
                                "get_alt()",
                                "upd_temps(1000,60,20000,24,30000,6,40000,-5,1016.5)",
                                "upd_visib(10)",
                                "upd_cloud2(0,0,0,0,0,0,0)",
                                "upd_cloud1(3000,4000,4,200,0,1,40)",
                                "upd_wind0(3000,25,200,30,1)",
                                "upd_wind1(3000,10000,20,210,20,0)",
                                "upd_wind2(10000,20000,40,250,10,0)",
                                "upd_wind3(20000,40000,60,270,5,0)",
                                "upd_Tstorm(0,0,0,0,0,0,0)",
                            }));
    QCOMPARE(p.t.zaz.text(Zaz::Status), QStringLiteral("Updating Weather"));
  }

  // The turbulence cap is applied to the caller's state even when nothing is sent. With MaxTurb
  // 25, Cl1Turb 40 becomes 25 and w0Turb 30 becomes 25, while w1Turb 20 is already under the cap
  // and stays. The status text and TstormOn are left as they were.
  void unchecked_sends_nothing_but_still_lowers_turbulence() {
    Push p;
    p.t.state.parms.MaxTurb = 25;
    p.t.zaz.set_check(Zaz::upd_zaz, 0);
    p.t.zaz.set_text(Zaz::Status, QStringLiteral("before"));
    p.t.state.wx.TstormOn = 1;
    WeatherState s = sample();
    upd_weather(p.t.ctx, s);
    QVERIFY(p.t.sim.calls.isEmpty());
    QCOMPARE(p.t.zaz.text(Zaz::Status), QStringLiteral("before"));
    QCOMPARE(p.t.state.wx.TstormOn, int16_t(1));
    QCOMPARE(s.Cl1Turb, 25.0);
    QCOMPARE(s.w0Turb, 25.0);
    QCOMPARE(s.w1Turb, 20.0);
  }

  // Pressure rules by row. At 18000 ft, 1013.21 goes out whatever the report says. Below that
  // altitude, 1190 is lowered to 1185, and 840 is replaced by 1013 rather than raised to 847. The
  // edge values 1185 and 847 pass through unchanged.
  void pressure_rules_data() {
    QTest::addColumn<double>("alt");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<QString>("sent");
    QTest::newRow("18000 ft") << 18000.0 << 990.0 << "1013.21";
    QTest::newRow("high") << 17999.0 << 1190.0 << "1185";
    QTest::newRow("low") << 17999.0 << 840.0 << "1013";
    QTest::newRow("1185 stays") << 0.0 << 1185.0 << "1185";
    QTest::newRow("847 stays") << 0.0 << 847.0 << "847";
  }
  void pressure_rules() {
    QFETCH(double, alt);
    QFETCH(double, pressure);
    QFETCH(QString, sent);
    Push p;
    p.t.sim.alt = alt;
    WeatherState s = sample();
    s.Pressure = pressure;
    upd_weather(p.t.ctx, s);
    // Pressure is the last upd_temps argument, so the sent value is checked by the text's ending.
    // The full call is printed if the check fails.
    QVERIFY2(p.only("upd_temps").endsWith(u',' + sent + u')'), qPrintable(p.only("upd_temps")));
    // Unlike visibility, the pressure rule rewrites s.Pressure itself, so the caller sees the same
    // value that was sent.
    QCOMPARE(num::str(s.Pressure), sent);
  }

  // A visibility of 0 goes out as 0.0625, and 60 is cut to the UnlimitedVis of 30.
  void visibility_is_bounded_only_in_what_is_sent_data() {
    QTest::addColumn<double>("vis");
    QTest::addColumn<QString>("sent");
    QTest::newRow("zero") << 0.0 << "upd_visib(0.0625)";
    QTest::newRow("above the unlimited 30") << 60.0 << "upd_visib(30)";
  }
  void visibility_is_bounded_only_in_what_is_sent() {
    QFETCH(double, vis);
    QFETCH(QString, sent);
    Push p;
    p.t.state.parms.UnlimitedVis = 30;
    WeatherState s = sample();
    s.Visibility = vis;
    upd_weather(p.t.ctx, s);
    QCOMPARE(p.only("upd_visib"), sent);
    // The caller's visibility keeps its reported value. Only the argument of upd_visib is bounded.
    QCOMPARE(s.Visibility, vis);
  }

  // With FsCloudsOn, both layers are sent at coverage 7. This includes layer 2, whose base, top
  // and coverage are all 0 in the sample. Layer 1 goes from coverage 4 to 7, and its other values
  // stay as reported.
  void fsclouds_sends_both_layers_near_overcast() {
    Push p;
    p.t.state.wx.FsCloudsOn = -1;
    WeatherState s = sample();
    upd_weather(p.t.ctx, s);
    QCOMPARE(p.only("upd_cloud2"), QStringLiteral("upd_cloud2(0,0,7,0,0,0,0)"));
    QCOMPARE(p.only("upd_cloud1"), QStringLiteral("upd_cloud1(3000,4000,7,200,0,1,40)"));
  }

  // Setting Wind to 0 stops every upd_wind write, even with custom wind values present. The
  // caller's wind speeds are left as reported.
  void no_winds_without_the_wind_setting() {
    Push p;
    p.t.state.parms.Wind = 0;
    p.t.state.winds = {15, 30, 270, 0, 0, 0, 0, 1};
    WeatherState s = sample();
    upd_weather(p.t.ctx, s);
    QVERIFY(p.t.sim.writes(QStringLiteral("upd_wind")).isEmpty());
    QCOMPARE(s.w0Spd, 25);
    QCOMPARE(s.w1Spd, 20);
  }

  // The first column caps layer 0's speed: 15 lowers the reported 25, while a cap of 25 leaves it
  // at 25. The second and third columns replace the speed and direction sent in upd_wind1. Zero or
  // negative values leave the report in place.
  void custom_winds_data() {
    QTest::addColumn<int>("max1");
    QTest::addColumn<int>("spd2");
    QTest::addColumn<int>("dir2");
    QTest::addColumn<QString>("wind0");
    QTest::addColumn<QString>("wind1");
    QTest::newRow("cap below the report") << 15 << 0 << 0 << "upd_wind0(3000,15,200,30,1)"
                                          << "upd_wind1(3000,10000,20,210,20,0)";
    QTest::newRow("cap equal to the report") << 25 << 0 << 0 << "upd_wind0(3000,25,200,30,1)"
                                             << "upd_wind1(3000,10000,20,210,20,0)";
    QTest::newRow("layer 2 at 30 from 270") << 0 << 30 << 270 << "upd_wind0(3000,25,200,30,1)"
                                            << "upd_wind1(3000,10000,30,270,20,0)";
    QTest::newRow("negatives ignored") << -5 << -30 << -270 << "upd_wind0(3000,25,200,30,1)"
                                       << "upd_wind1(3000,10000,20,210,20,0)";
  }
  void custom_winds() {
    QFETCH(int, max1);
    QFETCH(int, spd2);
    QFETCH(int, dir2);
    QFETCH(QString, wind0);
    QFETCH(QString, wind1);
    Push p;
    p.t.state.winds = {int16_t(max1), int16_t(spd2), int16_t(dir2), 0, 0, 0, 0, 1};
    WeatherState s = sample();
    upd_weather(p.t.ctx, s);
    QCOMPARE(p.only("upd_wind0"), wind0);
    QCOMPARE(p.only("upd_wind1"), wind1);
    QCOMPARE(s.w1Dir, 210);  // directions change only what is sent
  }

  // The custom values replace the second temperature's degrees (24 becomes 50), the third's
  // altitude (30000 becomes 31000) and the third's degrees (6 becomes -40). The other layers and
  // the pressure stay as reported.
  void custom_temperatures_replace_what_is_set() {
    Push p;
    p.t.state.temps = {50, 0, -40, 31000, 0, 0, 1};
    WeatherState s = sample();
    upd_weather(p.t.ctx, s);
    QCOMPARE(p.only("upd_temps"), QStringLiteral("upd_temps(1000,60,20000,50,31000,-40,40000,-5,1016.5)"));
    // Clearing the recorded calls lets only() see just the second push's upd_temps.
    p.t.sim.clear();
    p.t.state.temps.CtOn = 0;
    // The state is rebuilt because the first push may have changed s.
    s = sample();
    upd_weather(p.t.ctx, s);
    QCOMPARE(p.only("upd_temps"), QStringLiteral("upd_temps(1000,60,20000,24,30000,6,40000,-5,1016.5)"));
  }

  // A storm is sent when cl1Base is above 100 with Thunder set: 101 gives a storm and exactly 100
  // does not. A storm is also sent without thunder when the last report's precipitation is above
  // 6: 7 gives a storm and 6 does not.
  void thunderstorm_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("thunder");
    QTest::addColumn<int>("lastPrecip");
    QTest::addColumn<bool>("storm");
    QTest::newRow("reported") << 101 << -1 << 0 << true;
    QTest::newRow("base exactly 100") << 100 << -1 << 0 << false;
    QTest::newRow("no thunder") << 3000 << 0 << 6 << false;
    QTest::newRow("last report's precipitation above 6") << 3000 << 0 << 7 << true;
  }
  void thunderstorm() {
    QFETCH(int, base);
    QFETCH(int, thunder);
    QFETCH(int, lastPrecip);
    QFETCH(bool, storm);
    Push p;
    p.t.state.wx.LastPrecip = int16_t(lastPrecip);
    // TstormOn starts as the opposite of the expected outcome, so the final check proves that the
    // push sets the flag in both directions.
    p.t.state.wx.TstormOn = storm ? 0 : 1;
    WeatherState s = sample();
    s.cl1Base = base;
    s.Thunder = int16_t(thunder);
    upd_weather(p.t.ctx, s);
    // A storm always goes out with the same fixed record. Otherwise the record is all zeros.
    QCOMPARE(p.only("upd_Tstorm"), storm ? QStringLiteral("upd_Tstorm(5000,28000,5,0,0,0,150)")
                                         : QStringLiteral("upd_Tstorm(0,0,0,0,0,0,0)"));
    QCOMPARE(p.t.state.wx.TstormOn, int16_t(storm ? 1 : 0));
  }
};

// A GUI-less main is enough, since nothing here opens a window.
QTEST_GUILESS_MAIN(TestUpdWeather)
#include "tst_upd_weather.moc"
