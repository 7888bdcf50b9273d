/*
 * Tests drive SimAircraft from a ManualClock, so each advance moves the aircraft a fixed,
 * repeatable amount. place sets position, heading, altitude and speed. The upd_ calls set
 * autopilot targets, wind, weather and radios, and the getters read them back. turned measures
 * heading differences the short way, so checks across north compare 355 and -5 alike. The cases
 * cover turns, magnetic heading targets, climbs and descents, speed and Mach, wind drift, the
 * disconnected reading and stored values.
 */
#include "platform/manual_clock.h"
#include "platform/sim_aircraft.h"

#include <QTest>
#include <cmath>

using namespace sv;

namespace {
constexpr double kRad = 3.14159265358979323846 / 180.0;
// Signed heading change from a to b, the short way.
double turned(double a, double b) {
  // Adding 540 keeps the fmod argument positive for headings in 0..360 and centres the result on
  // -180..180. For a = 350 and b = 5: 5 - 350 + 540 = 195, and 195 - 180 = 15.
  double d = std::fmod(b - a + 540.0, 360.0) - 180.0;
  return d;
}
}  // namespace

class TestSimAircraft : public QObject {
  Q_OBJECT
 private slots:
  void turns_the_short_way_at_standard_rate_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("after5s");
    // Five seconds at 3 degrees per second is 15 degrees: 350 + 15 wraps to 5, 10 - 15 wraps to
    // 355, and 90 - 15 = 75.
    QTest::newRow("right across north") << 350.0 << 20.0 << 5.0;
    QTest::newRow("left across north") << 10.0 << 340.0 << 355.0;
    QTest::newRow("left") << 90.0 << 0.0 << 75.0;
  }
  void turns_the_short_way_at_standard_rate() {
    QFETCH(double, from);
    QFETCH(double, target);
    QFETCH(double, after5s);
    ManualClock clock;
    SimAircraft a(clock);
    a.place(40, -80, from, 5000, 200);
    a.upd_APHead(target);
    clock.advance(5000);
    QVERIFY2(std::abs(turned(a.hdg(), after5s)) < 0.01, qPrintable(QString::number(a.hdg())));
    clock.advance(60000);
    QVERIFY(std::abs(turned(a.hdg(), target)) < 0.01);  // and it stops on the target
  }

  void heading_target_is_magnetic() {
    ManualClock clock;
    SimAircraft a(clock);
    a.set_magvar(356);  // 4 degrees the other side
    a.place(40, -80, 0, 5000, 200);
    a.upd_APHead(100);
    clock.advance(60000);
    // A magnetic target of 100 with variation 356 gives a true heading of 100 + 356 - 360 = 96.
    QVERIFY(std::abs(turned(a.hdg(), 96)) < 0.01);
  }

  void reaches_and_holds_altitude() {
    ManualClock clock;
    SimAircraft a(clock);
    a.place(40, -80, 90, 5000, 200);
    a.upd_APAlt(8000);
    clock.advance(60000);
    // One minute of climb adds exactly kClimbRate feet, so the rate is per minute.
    QCOMPARE(a.alt(), 5000 + SimAircraft::kClimbRate);  // a minute of climb
    clock.advance(120000);
    // The climb stops at 8000 without overshooting, and the next 300 s show the altitude is held
    // there.
    QCOMPARE(a.alt(), 8000.0);
    clock.advance(300000);
    QCOMPARE(a.alt(), 8000.0);
    a.upd_APAlt(2000);
    clock.advance(600000);
    QCOMPARE(a.alt(), 2000.0);
  }

  void follows_speed_and_mach() {
    ManualClock clock;
    SimAircraft a(clock);
    a.place(40, -80, 90, 35000, 250);
    a.upd_APAirSpeed(300);
    clock.advance(60000);
    QCOMPARE(a.tas(), 300.0);
    a.upd_APMachNumber(0.8);
    clock.advance(120000);
    // Once a Mach target is set, true airspeed follows mach_to_tas at the current altitude, about
    // 460 kt for Mach 0.8 at 35000 ft.
    QVERIFY(std::abs(a.tas() - mach_to_tas(0.8, 35000)) < 1e-6);
    QVERIFY(a.tas() > 455 && a.tas() < 465);
  }

  void crosswind_drifts_downwind() {
    ManualClock clock;
    SimAircraft a(clock);
    a.place(40, -80, 0, 10000, 200);
    a.upd_wind0(2000, 0, 0, 0, 0);
    // Layer 1 spans 3000 to 20000 ft and holds the aircraft at 10000, so wind_layer reads 1.
    a.upd_wind1(3000, 20000, 60, 270, 0, 0);  // from the west, at the aircraft's layer
    a.upd_wind2(20000, 30000, 0, 0, 0, 0);
    a.upd_wind3(30000, 40000, 0, 0, 0, 0);
    QCOMPARE(a.wind_layer(), 1);
    clock.advance(3600 * 1000);
    // An hour north at 200 kt with 60 kt from the west: 200 nm north, 60 nm east.
    QVERIFY(std::abs((a.lat() - 40) * 60 - 200) < 1);
    // A degree of longitude shrinks with the cosine of the latitude, so degrees times 60 times cos
    // gives nautical miles east.
    const double east_nm = (a.lon() + 80) * 60 * std::cos(a.lat() * kRad);
    QVERIFY2(east_nm > 55 && east_nm < 65, qPrintable(QString::number(east_nm)));
    QCOMPARE(a.get_wind1Spd(), 60.0);
    QCOMPARE(a.get_wind1Dir(), 270.0);
    QCOMPARE(a.get_wind2Floor(), 20000.0);
  }

  void not_connected_reads_9991() {
    ManualClock clock;
    SimAircraft a(clock);
    a.place(40, -80, 0, 1000, 100);
    a.set_connected(false);
    // While disconnected, both position getters read 9991. The real position is kept, as
    // reconnecting reads 40 again.
    QCOMPARE(a.get_curr_lat(), 9991.0);
    QCOMPARE(a.get_curr_lon(), 9991.0);
    QVERIFY(is_not_connected(a.get_curr_lat(), a.get_curr_lon()));
    a.set_connected(true);
    QCOMPARE(a.get_curr_lat(), 40.0);
  }

  void keeps_what_it_was_sent() {
    ManualClock clock;
    SimAircraft a(clock);
    a.upd_nav1(4928);
    a.upd_Nav1OBS(45);
    a.upd_adf(848);
    a.upd_temps(0, 15, 20000, -20, 30000, -40, 40000, -55, 1009);
    a.upd_visib(10);
    a.upd_cloud2(8000, 9000, 6, 0, 0, 1, 20);
    a.upd_EFIS(1.0);
    QCOMPARE(a.radios().nav1, 4928.0);
    QCOMPARE(a.radios().obs1, 45.0);
    QCOMPARE(a.radios().adf, 848.0);
    // Index 5 holds the sixth argument of upd_temps, -40.
    QCOMPARE(a.weather().temps[5], -40);
    QCOMPARE(a.weather().pressure, 1009.0);
    QCOMPARE(a.weather().visibility, 10.0);
    // upd_cloud2 fills clouds[1], so the cloud layers count from 0.
    QCOMPARE(a.weather().clouds[1].base, 8000);
    QCOMPARE(a.radios().efis, 1.0);
  }
};

QTEST_APPLESS_MAIN(TestSimAircraft)
#include "tst_sim_aircraft.moc"
