/*
 * Checks the display helpers against fixed numbers: great-circle distance and course, the change
 * from true to magnetic course, waypoint readings through a test::TestContext, the radio codes and
 * their text, tuning on a simulated clock, and nearest-hit picking in a DisplayState. The
 * context's t.sim holds the aircraft position, its magnetic variation and a log of radio calls,
 * and t.clock stands in for time. So get_dat and upd_nav are checked only by what they read from
 * t.sim and write to its log.
 */
#include "shared/display_helpers.h"
#include "shared/display_state.h"
#include "shared/great_circle.h"
#include "shared/radio_tuner.h"
#include "test_context.h"

#include <QTest>
#include <cmath>

using namespace sv;

class TestDisplayHelpers : public QObject {
  Q_OBJECT
 private slots:
  // Distances are in nautical miles at 60 per degree of arc: a quarter of the equator is 90 × 60 =
  // 5400, one degree east along it is 60, and 47 degrees due south is 2820.
  void great_circle_data() {
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("dist");
    QTest::addColumn<double>("course");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("south-south-west") << 47.5 << -122.3 << 45.6 << -122.6 << 114.67 << 186.31 << 0.005;
    QTest::newRow("east") << 47.5 << -122.3 << 47.5 << -121.3 << 40.54 << 89.63 << 0.005;
    QTest::newRow("east across the antimeridian") << 10.0 << 179.5 << 10.0 << -179.5 << 59.09 << 89.91 << 0.005;
    QTest::newRow("west across the antimeridian") << 1.0 << -179.0 << 1.0 << 179.0 << 119.98 << 270.02 << 0.005;
    QTest::newRow("east across the prime meridian") << 51.0 << -0.5 << 51.0 << 0.5 << 37.76 << 89.61 << 0.005;
    QTest::newRow("Atlanta to New York") << 33.6367 << -84.4281 << 40.6398 << -73.7789 << 659.43 << 47.35 << 0.005;
    // An own latitude of 0 stands at 0.000001 degree; due north the course is a hair off 0.
    QTest::newRow("from the equator") << 0.0 << 10.0 << 1.0 << 10.0 << 59.9999 << 0.0033 << 0.00005;
    // A point on the equator is taken where it is (not 5.73 degrees north of it).
    QTest::newRow("onto the equator") << 47.0 << 8.0 << 0.0 << 8.0 << 2820.0 << 180.0 << 0.005;
    QTest::newRow("onto the equator, east") << 0.0 << 100.0 << 0.0 << 101.0 << 60.0 << 90.0 << 0.005;
    QTest::newRow("a quarter of the globe") << 0.0 << 0.0 << 0.0 << 90.0 << 5400.0 << 90.0 << 0.005;
    QTest::newRow("same point") << 33.6367 << -84.4281 << 33.6367 << -84.4281 << 0.0 << 0.0 << 0.0;
    // A NaN input gives a distance and course of 0 rather than NaN, because the check allows no
    // difference from 0.
    QTest::newRow("not a number") << qQNaN() << 8.0 << 47.0 << 8.0 << 0.0 << 0.0 << 0.0;
  }
  void great_circle() {
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    QFETCH(double, dist);
    QFETCH(double, course);
    QFETCH(double, tolerance);
    const GreatCircle gc = sv::great_circle(lat1, lon1, lat2, lon2);
    QVERIFY2(std::abs(gc.dist_nm - dist) <= tolerance, qPrintable(QString::number(gc.dist_nm, 'f', 6)));
    QVERIFY2(std::abs(gc.course - course) <= tolerance, qPrintable(QString::number(gc.course, 'f', 6)));
    // get_dist must match great_circle's distance exactly, so the two can't give different
    // numbers.
    QCOMPARE(get_dist(lat1, lon1, lat2, lon2), gc.dist_nm);
  }

  // Each magnetic course is the course minus the variation, brought back into range with 360:
  // 186.31 - 345 = -158.69, plus 360 = 201.31. A result of exactly 360 is left as 360, not 0.
  void magnetic_data() {
    QTest::addColumn<double>("course");
    QTest::addColumn<double>("variation");
    QTest::addColumn<double>("magnetic");
    QTest::newRow("variation to the other side") << 186.31 << 345.0 << 201.31;
    QTest::newRow("variation east") << 186.31 << 10.0 << 176.31;
    QTest::newRow("180 counts as the other side") << 10.0 << 180.0 << 190.0;
    QTest::newRow("below 0 wraps") << 5.0 << 10.0 << 355.0;
    QTest::newRow("above 360 wraps") << 355.0 << 350.0 << 5.0;
    QTest::newRow("360 stays") << 360.0 << 0.0 << 360.0;
  }
  void magnetic() {
    QFETCH(double, course);
    QFETCH(double, variation);
    QFETCH(double, magnetic);
    QVERIFY(std::abs(magnetic_course(course, variation) - magnetic) < 1e-9);
  }

  // get_dat reads the simulator's position and variation on each call, so a new magvar changes "H"
  // (186.31 true less 345 gives 201.31, less 10 gives 176.31) with nothing else to refresh. An
  // unknown field or an index past kWaypCapacity gives an empty result.
  void get_dat_reads_the_link_each_time() {
    test::TestContext t;
    const int i =
        t.state.waypoints.append(QStringLiteral("V"), QStringLiteral("X"), QStringLiteral("113.4"), 45.6, -122.6);
    t.sim.lat = 47.5;
    t.sim.lon = -122.3;
    t.sim.magvar = 345;
    QVERIFY(std::abs(*get_dat(t.ctx, i, u"H") - 201.31) < 0.005);
    QVERIFY(std::abs(*get_dat(t.ctx, i, u"D") - 114.67) < 0.005);
    t.sim.magvar = 10;
    QVERIFY(std::abs(*get_dat(t.ctx, i, u"H") - 176.31) < 0.005);
    QVERIFY(!get_dat(t.ctx, i, u"X"));
    QVERIFY(!get_dat(t.ctx, kWaypCapacity + 1, u"D"));
  }

  // Each code and the frequency it reads back as.
  void codes_data() {
    // The codes are binary-coded decimal. NAV radios drop the leading 1 and keep four digits:
    // 113.40 gives 0x1340 = 4928. ADF radio 3 uses the kHz digits: 350 gives 0x350 = 848.
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reads");
    QTest::newRow("113.40") << 113.40 << 1 << 4928 << "113.40";
    QTest::newRow("108.05") << 108.05 << 2 << 2053 << "108.05";
    QTest::newRow("117.95") << 117.95 << 1 << 6037 << "117.95";
    QTest::newRow("108.10") << 108.10 << 1 << 2064 << "108.10";
    QTest::newRow("112.3") << 112.3 << 2 << 4656 << "112.30";
    QTest::newRow("ADF 350") << 350.0 << 3 << 848 << "350";
    QTest::newRow("ADF 1750") << 1750.0 << 3 << 5968 << "1750";
    // The code of 379 kHz itself, not of 389.
    QTest::newRow("ADF 379") << 379.0 << 3 << 889 << "379";
    QTest::newRow("NAV 1250 kHz drops the higher digits") << 1250.0 << 1 << 0x5000 << "150.00";
    // A navaid file's garbage frequency saturates to the lowest whole number: its last four digits.
    QTest::newRow("far below any frequency") << -1e300 << 3 << 0x3648 << "3648";
  }
  void codes() {
    QFETCH(double, frequency);
    QFETCH(int, radio);
    QFETCH(int, code);
    QFETCH(QString, reads);
    QCOMPARE(RadioTuner::bcd_code(frequency, radio), code);
    QCOMPARE(RadioTuner::frequency_text(code, radio), reads);
  }

  // The course is sent at once, and the NAV frequency only after 1000 simulated ms: nothing at
  // 999, the call at 1000. ADF is tuned at once with no course call, and radio 4 sends nothing.
  void tuning_on_simulated_time() {
    test::TestContext t;
    upd_nav(t.ctx, 113.40, 1, 201);
    QCOMPARE(t.sim.calls, QStringList{"upd_Nav1OBS(201)"});
    t.clock.advance(999);
    QCOMPARE(t.sim.calls.size(), 1);
    t.clock.advance(1);
    QCOMPARE(t.sim.calls, (QStringList{"upd_Nav1OBS(201)", "upd_nav1(4928)"}));
    t.sim.clear();
    upd_nav(t.ctx, 379, 3, 201);
    QCOMPARE(t.sim.calls, QStringList{"upd_adf(889)"});
    t.sim.clear();
    upd_nav(t.ctx, 113.40, 4, 201);
    t.clock.advance(5000);
    QVERIFY(t.sim.calls.isEmpty());
    // NAV2 tuned again within the wait: both courses, the newer frequency once.
    upd_nav(t.ctx, 113.40, 2, 10);
    t.clock.advance(500);
    upd_nav(t.ctx, 108.05, 2, 20);
    t.clock.advance(5000);
    QCOMPARE(t.sim.calls, (QStringList{"upd_Nav2OBS(10)", "upd_Nav2OBS(20)", "upd_nav2(2053)"}));
  }

  // Hits are 7 at (20,20), 8 at (40,20) and 9 at (60,60). (30,20) lies 10 from both 7 and 8, and
  // the first one added wins. There is no distance cutoff.
  void pick_nearest_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("pick");
    QTest::newRow("nearest") << 21.0 << 20.0 << 7;
    QTest::newRow("tie: the lower row") << 30.0 << 20.0 << 7;
    QTest::newRow("far away still picks") << 500.0 << 500.0 << 9;
  }
  void pick_nearest() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, pick);
    DisplayState d;
    d.add_hit(20, 20, 7);
    d.add_hit(40, 20, 8);
    d.add_hit(60, 60, 9);
    QCOMPARE(sv::pick_nearest(d, x, y), pick);
  }

  // HitCount counts every add, but only the first 3000 rows are stored. An empty or cleared state
  // picks 0.
  void picks_read_only_the_rows_kept() {
    DisplayState d;
    QCOMPARE(sv::pick_nearest(d, 50, 50), 0);
    for (int i = 1; i <= 3500; ++i) d.add_hit(i < 3000 ? 0 : 50, 0, i);
    QCOMPARE(d.HitCount, 3500);
    QCOMPARE(d.kept_hits(), 3000);
    // Rows 3000 and later all lie at (50, 0); only row 3000 was kept.
    QCOMPARE(sv::pick_nearest(d, 50, 0), 3000);
    d.clear_hits();
    QCOMPARE(sv::pick_nearest(d, 50, 0), 0);
  }
};

QTEST_GUILESS_MAIN(TestDisplayHelpers)
#include "tst_display_helpers.moc"
