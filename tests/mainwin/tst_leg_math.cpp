/*
 * Checks the leg maths. calc_leg reads the aircraft position from Text1 and Text2, the active
 * point set on the leg state, and the simulator's speed, variation, altitude and wind. It writes
 * the distance, heading, speed, time and wind read-outs plus ActiveDist. dist_next and leg_next
 * measure to route row 0, from the aircraft and from the active point, into NextDist and NextLeg.
 */
#include "mainwin/leg_math.h"
#include "route_fixture.h"

#include <QTest>
#include <cmath>

using namespace sv;

namespace {
// The position read-outs as the loop leaves them before the maths, and the active point.
void leg(test::TestContext& t, const char* lat, const char* lon, const char* active, double active_lat,
         double active_lon) {
  // FWAYP holds the active point's name; the tests below compare route row names against it.
  t.zaz.set_text(Zaz::FWAYP, QLatin1String(active));
  t.zaz.set_text(Zaz::Text1, QLatin1String(lat));
  t.zaz.set_text(Zaz::Text2, QLatin1String(lon));
  // The target coordinates are set apart from the name, so the cleared-target test can keep a name
  // without a target.
  t.state.leg.set_target(active_lat, active_lon);
}

// 659 nautical miles apart, by the read-outs checked below.
void atlanta_to_new_york(test::TestContext& t) { leg(t, "33.6367", "-84.4281", "KJFK", 40.6398, -73.7789); }

// Wind layers above 3000, 10000 and 20000 ft.
void wind_floors(test::TestContext& t) {
  // Index 0 is the surface layer, so it needs no floor.
  t.sim.wind_floor[1] = 3000;
  t.sim.wind_floor[2] = 10000;
  t.sim.wind_floor[3] = 20000;
}
}  // namespace

class TestLegMath : public QObject {
  Q_OBJECT
 private slots:
  // Time comes from 659 miles at 250 knots: 2.64 hours, read out as 2 h 38 min. Wind correction
  // moves the heading from 43 to 36, but only with Wind_C 1 and AtcActive not -1. A variation of
  // 356 acts as 4 to the other side and moves the heading to 51. A wind direction of -90 reads out
  // as 270. Below 20 knots, TAS, HRS and MIN keep their old text.
  void calc_leg_data() {
    QTest::addColumn<double>("tas");
    QTest::addColumn<double>("wind_dir");
    QTest::addColumn<double>("magvar");
    QTest::addColumn<int>("wind_c");
    QTest::addColumn<int>("atc_active");
    QTest::addColumn<QStringList>("readouts");  // Dist, Hdg, TAS, HRS, MIN, WindDir
    const QString keep = QStringLiteral("old");
    QTest::newRow("plain") << 250.0 << 270.0 << 4.0 << 0 << 0 << QStringList{"659", "43", "275", "2", "38", "270"};
    QTest::newRow("wind corrected")
        << 250.0 << 270.0 << 4.0 << 1 << 0 << QStringList{"659", "36", "275", "2", "38", "270"};
    QTest::newRow("no correction in an ATC flight")
        << 250.0 << 270.0 << 4.0 << 1 << -1 << QStringList{"659", "43", "275", "2", "38", "270"};
    QTest::newRow("variation to the other side")
        << 250.0 << 270.0 << 356.0 << 0 << 0 << QStringList{"659", "51", "279", "2", "38", "270"};
    QTest::newRow("negative wind direction")
        << 250.0 << -90.0 << 4.0 << 0 << 0 << QStringList{"659", "43", "275", "2", "38", "270"};
    QTest::newRow("below 20 knots keeps speed and time")
        << 15.0 << 270.0 << 4.0 << 1 << 0 << QStringList{"659", "43", keep, keep, keep, "270"};
  }
  void calc_leg() {
    QFETCH(double, tas);
    QFETCH(double, wind_dir);
    QFETCH(double, magvar);
    QFETCH(int, wind_c);
    QFETCH(int, atc_active);
    QFETCH(QStringList, readouts);
    test::TestContext t;
    atlanta_to_new_york(t);
    // Seeded with "old" so a row can check which read-outs calc_leg left untouched.
    for (Zaz::Field f : {Zaz::TAS, Zaz::HRS, Zaz::MIN}) t.zaz.set_text(f, QStringLiteral("old"));
    t.sim.tas = tas;
    t.sim.magvar = magvar;
    t.sim.alt = 5000;
    wind_floors(t);
    // At 5000 ft the aircraft is in this layer.
    t.sim.wind_dir[1] = wind_dir;  // the layer from 3000 to 10000 ft
    t.sim.wind_spd[1] = 40;
    t.state.parms.Wind_C = static_cast<int16_t>(wind_c);
    t.state.windows.AtcActive = static_cast<int16_t>(atc_active);
    sv::calc_leg(t.ctx);
    const QStringList got{t.zaz.text(Zaz::Dist), t.zaz.text(Zaz::Hdg), t.zaz.text(Zaz::TAS),
                          t.zaz.text(Zaz::HRS),  t.zaz.text(Zaz::MIN), t.zaz.text(Zaz::WindDir)};
    QCOMPARE(got, readouts);
    QCOMPARE(t.zaz.text(Zaz::WindSpd), QStringLiteral("40"));
    QCOMPARE(t.state.leg.ActiveDist, int16_t(659));
  }

  // Floors are read in order until one lies above the aircraft. At 1000 ft only floor 1 is read
  // and the surface speed 10 is used. At exactly 3000 ft layer 1 applies, so a floor equal to the
  // altitude counts as reached. Above floor 3, no further floor is read.
  void wind_layer_by_altitude_data() {
    QTest::addColumn<double>("alt");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QStringList>("floors_read");
    QTest::newRow("surface") << 1000.0 << "10" << QStringList{"get_wind1Floor()"};
    QTest::newRow("layer 1") << 3000.0 << "20" << QStringList{"get_wind1Floor()", "get_wind2Floor()"};
    QTest::newRow("layer 2") << 15000.0 << "30"
                             << QStringList{"get_wind1Floor()", "get_wind2Floor()", "get_wind3Floor()"};
    QTest::newRow("layer 3") << 35000.0 << "40"
                             << QStringList{"get_wind1Floor()", "get_wind2Floor()", "get_wind3Floor()"};
  }
  void wind_layer_by_altitude() {
    QFETCH(double, alt);
    QFETCH(QString, speed);
    QFETCH(QStringList, floors_read);
    test::TestContext t;
    atlanta_to_new_york(t);
    t.sim.alt = alt;
    t.sim.tas = 250;
    // Speeds of 10, 20, 30 and 40 for layers 0 to 3, so the speed read-out names the layer used.
    for (int i = 0; i < 4; ++i) t.sim.wind_spd[i] = 10 * (i + 1);
    wind_floors(t);
    // Makes the fake record its reads, so the floors read appear in writes().
    t.sim.log_reads = true;
    sv::calc_leg(t.ctx);
    QCOMPARE(t.zaz.text(Zaz::WindSpd), speed);
    QCOMPARE(t.sim.writes(QStringLiteral("get_wind")).filter(QStringLiteral("Floor")), floors_read);
  }

  // A point on the equator or the prime meridian is a target like any other.
  void calc_leg_to_a_point_at_0_data() {
    // Distances of 2105 and 3901 show that a zero coordinate is measured, not taken as a missing
    // target.
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<QString>("dist");
    QTest::newRow("on the equator") << 0.0 << -73.7789 << "2105";
    QTest::newRow("on the prime meridian") << 40.6398 << 0.0 << "3901";
  }
  void calc_leg_to_a_point_at_0() {
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(QString, dist);
    test::TestContext t;
    leg(t, "33.6367", "-84.4281", "ZERO", lat, lon);
    t.sim.tas = 250;
    sv::calc_leg(t.ctx);
    QCOMPARE(t.zaz.text(Zaz::Dist), dist);
    QCOMPARE(t.state.leg.ActiveDist, int16_t(dist.toInt()));
    QVERIFY(!t.zaz.text(Zaz::Hdg).isEmpty());
  }

  // Without a target, calc_leg writes no read-out and ActiveDist stays 0.
  void calc_leg_without_an_active_point_writes_nothing() {
    test::TestContext t;
    atlanta_to_new_york(t);
    t.state.leg.clear_target();
    t.sim.tas = 250;
    sv::calc_leg(t.ctx);
    QVERIFY(t.zaz.text(Zaz::Dist).isEmpty());
    QVERIFY(t.zaz.text(Zaz::Hdg).isEmpty());
    QCOMPARE(t.state.leg.ActiveDist, int16_t(0));
  }

  void next_distances_round_halves_to_even_and_active_rounds_down() {
    // Points due north of the aircraft: 1/60 degree is one mile.
    test::TestContext t;
    // The active point is 10.9 miles north and row 0 is 10.6 miles north, so the leg from the
    // active point to row 0 is 0.3 miles.
    leg(t, "40.0000", "-80.0000", "ACT", 40 + 10.9 / 60, -80);
    test::put_route(t, {{"NXT", 40 + 10.6 / 60, -80}, {"END", 41, -80}});
    sv::calc_leg(t.ctx);
    sv::dist_next(t.ctx);
    sv::leg_next(t.ctx);
    // ActiveDist rounds 10.9 down to 10, while NextDist rounds 10.6 up to 11.
    QCOMPARE(t.state.leg.ActiveDist, int16_t(10));
    QCOMPARE(t.state.leg.NextDist, int16_t(11));
    QCOMPARE(t.state.leg.NextLeg, int16_t(0));  // 0.3 nm rounds to 0
    t.state.route.RouteLat[0] = 40 + 10.4 / 60;
    // With row 0 moved to 10.4 miles, NextDist becomes 10.
    sv::dist_next(t.ctx);
    QCOMPARE(t.state.leg.NextDist, int16_t(10));
  }

  void row_0_on_the_equator_and_aircraft_on_the_prime_meridian() {
    test::TestContext t;
    leg(t, "1.0000", "0.0000", "ACT", 2, 1);
    test::put_route(t, {{"EQ", 0, 0}});
    sv::dist_next(t.ctx);
    sv::leg_next(t.ctx);
    // The aircraft at (1, 0) is one degree, or 60 miles, from row 0 at (0, 0); NextLeg runs from
    // row 0 to the active point.
    QCOMPARE(t.state.leg.NextDist, int16_t(60));
    QCOMPARE(t.state.leg.NextLeg, int16_t(134));  // (0, 0) to (2, 1)
  }

  // With no route rows, ActiveDist and NextDist take kEmptyRouteDist and NextLeg keeps 42, though
  // Dist still shows 659. Once row 0 carries the active point's name (KJFK), NextLeg becomes 0.
  void last_leg_reads_15000_and_row_named_like_the_active_point_is_no_leg() {
    test::TestContext t;
    atlanta_to_new_york(t);
    t.sim.tas = 250;
    t.state.leg.NextLeg = 42;
    sv::calc_leg(t.ctx);
    sv::dist_next(t.ctx);
    sv::leg_next(t.ctx);
    QCOMPARE(t.zaz.text(Zaz::Dist), QStringLiteral("659"));  // the read-out keeps the true distance
    QCOMPARE(t.state.leg.ActiveDist, kEmptyRouteDist);
    QCOMPARE(t.state.leg.NextDist, kEmptyRouteDist);
    QCOMPARE(t.state.leg.NextLeg, int16_t(42));

    test::put_route(t, {{"KJFK", 40.6398, -73.7789}, {"KBOS", 42.36, -71.01}});
    sv::leg_next(t.ctx);
    QCOMPARE(t.state.leg.NextLeg, int16_t(0));
  }

  // With no FWAYP name, dist_next and leg_next leave all three values as they were.
  void no_active_name_leaves_the_next_distances() {
    test::TestContext t;
    test::put_route(t, {{"A", 40, -80}});
    t.state.leg.NextDist = 7;
    t.state.leg.ActiveDist = 8;
    t.state.leg.NextLeg = 9;
    sv::dist_next(t.ctx);
    sv::leg_next(t.ctx);
    QCOMPARE(t.state.leg.NextDist, int16_t(7));
    QCOMPARE(t.state.leg.ActiveDist, int16_t(8));
    QCOMPARE(t.state.leg.NextLeg, int16_t(9));
  }
};

QTEST_MAIN(TestLegMath)
#include "tst_leg_math.moc"
