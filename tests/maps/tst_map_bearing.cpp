// Bearing and distance from the aircraft to a store entry, and the maps'
// radio tuning: the code alone, at once, without a course.
#include "shared/display_helpers.h"
#include "shared/sim_link.h"
#include "test_context.h"

#include <QTest>
#include <cmath>

using namespace sv;

class TstMapBearing : public QObject {
  Q_OBJECT
 private slots:
  // One degree of latitude is 60 nm. East at 40 N one degree of longitude is about 60 × cos 40° ≈
  // 45.96 nm, and the great circle starts at 89.679, a little north of east. Variation is taken
  // off the true course: 10 turns 0 into 350 and 350 turns it into 10. The antimeridian row goes
  // one degree west, as "west" does.
  void get_dat_data() {
    QTest::addColumn<double>("from_lat");
    QTest::addColumn<double>("from_lon");
    QTest::addColumn<double>("var");
    QTest::addColumn<double>("to_lat");
    QTest::addColumn<double>("to_lon");
    QTest::addColumn<double>("hdg");
    QTest::addColumn<double>("dist");
    QTest::newRow("north") << 40.0 << -75.0 << 0.0 << 41.0 << -75.0 << 0.0 << 60.0;
    QTest::newRow("south") << 40.0 << -75.0 << 0.0 << 39.0 << -75.0 << 180.0 << 60.0;
    QTest::newRow("east") << 40.0 << -75.0 << 0.0 << 40.0 << -74.0 << 89.679 << 45.962;
    QTest::newRow("west") << 40.0 << -75.0 << 0.0 << 40.0 << -76.0 << 270.321 << 45.962;
    QTest::newRow("variation 10") << 40.0 << -75.0 << 10.0 << 41.0 << -75.0 << 350.0 << 60.0;
    QTest::newRow("variation 350") << 40.0 << -75.0 << 350.0 << 41.0 << -75.0 << 10.0 << 60.0;
    QTest::newRow("across the antimeridian") << 40.0 << -179.5 << 0.0 << 40.0 << 179.5 << 270.321 << 45.962;
    // Onto the equator: a true 60 nm, not the 283.77 of a latitude taken as 0.1 radian.
    QTest::newRow("onto the equator") << 1.0 << 10.0 << 0.0 << 0.0 << 10.0 << 180.0 << 60.0;
    // A quarter of the globe away (the cosine of the arc is 0): a distance, not a failure.
    QTest::newRow("a quarter circle") << 0.0 << 0.0 << 0.0 << 0.0 << 90.0 << 90.0 << 5400.0;
  }
  // The store entry is the target and the sim position the origin; the heading is compared modulo
  // 360 through std::remainder, so 359.999 matches 0.
  void get_dat() {
    QFETCH(double, from_lat);
    QFETCH(double, from_lon);
    QFETCH(double, var);
    QFETCH(double, to_lat);
    QFETCH(double, to_lon);
    QFETCH(double, hdg);
    QFETCH(double, dist);
    test::TestContext t;
    const int i = t.state.waypoints.append(QStringLiteral("V"), QStringLiteral("X"), {}, to_lat, to_lon);
    t.sim.lat = from_lat;
    t.sim.lon = from_lon;
    t.sim.magvar = var;
    const double h = *sv::get_dat(t.ctx, i, u"H");
    QVERIFY2(std::abs(std::remainder(h - hdg, 360.0)) < 0.01, qPrintable(QString::number(h)));
    QVERIFY2(std::abs(*sv::get_dat(t.ctx, i, u"D") - dist) < 0.01, qPrintable(QString::number(dist)));
  }

  // An object at the aircraft's own place: distance 0 and a finite bearing,
  // wherever that place is.
  void own_position_data() {
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::newRow("40N 75W") << 40.0 << -75.0;
    QTest::newRow("Atlanta") << 33.6367 << -84.4281;
    QTest::newRow("equator") << 0.0 << 0.0;
    QTest::newRow("far south east") << -45.123 << 170.987;
  }
  // At zero distance the bearing has no direction, so any finite value from 0 to 360 passes; the
  // distance is checked rounded to whole nautical miles.
  void own_position() {
    QFETCH(double, lat);
    QFETCH(double, lon);
    test::TestContext t;
    const int i = t.state.waypoints.append(QStringLiteral("A"), QStringLiteral("X"), {}, lat, lon);
    t.sim.lat = lat;
    t.sim.lon = lon;
    const double h = *sv::get_dat(t.ctx, i, u"H");
    QVERIFY(std::isfinite(h));
    QVERIFY(h >= 0 && h <= 360);
    QCOMPARE(QString::number(qRound(*sv::get_dat(t.ctx, i, u"D"))), QStringLiteral("0"));
  }

  // Only uppercase H and D answer, and an index of -1 or past kWaypCapacity gives nothing.
  void nothing_for_other_letters_or_indexes() {
    test::TestContext t;
    const int i = t.state.waypoints.append(QStringLiteral("V"), QStringLiteral("X"), {}, 41, -75);
    QVERIFY(!sv::get_dat(t.ctx, i, u"h"));
    QVERIFY(!sv::get_dat(t.ctx, i, u"d"));
    QVERIFY(!sv::get_dat(t.ctx, -1, u"D"));
    QVERIFY(!sv::get_dat(t.ctx, kWaypCapacity + 1, u"H"));
  }

  // NAV codes read the digits after the hundreds' 1 as hexadecimal: 113.40 gives 0x1340 = 4928 and
  // 108.05 gives 0x0805 = 2053. ADF codes read all digits: 379 gives 0x379 = 889, 1650 gives
  // 0x1650 = 5712. Radios 0 and 4 write nothing.
  void tuning_sends_the_code_alone_data() {
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("NAV1 113.40") << 113.40 << 1 << QStringList{"upd_nav1(4928)"};
    QTest::newRow("NAV2 108.05") << 108.05 << 2 << QStringList{"upd_nav2(2053)"};
    QTest::newRow("ADF 379") << 379.0 << 3 << QStringList{"upd_adf(889)"};
    QTest::newRow("ADF 1650") << 1650.0 << 3 << QStringList{"upd_adf(5712)"};
    QTest::newRow("radio 0") << 113.40 << 0 << QStringList{};
    QTest::newRow("radio 4") << 113.40 << 4 << QStringList{};
  }
  void tuning_sends_the_code_alone() {
    QFETCH(double, frequency);
    QFETCH(int, radio);
    QFETCH(QStringList, calls);
    test::TestContext t;
    upd_nav(t.ctx, frequency, radio);
    // Advancing the clock lets any delayed write appear, and the whole write list must equal the
    // row's.
    t.clock.advance(5000);  // no course first, nothing later
    QCOMPARE(t.sim.writes(), calls);
  }
};

QTEST_GUILESS_MAIN(TstMapBearing)
#include "tst_map_bearing.moc"
