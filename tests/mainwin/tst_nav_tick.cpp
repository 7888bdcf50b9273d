/*
 * Checks one navigation tick and the handlers around it. nav_tick reads the simulator position and
 * treats 9991 or 9992 as not connected. Otherwise it refreshes the position read-outs, runs the
 * leg maths and switches to route row 0 when switch_due allows. With the heading update checked,
 * it also sends heading, altitude and speed to the autopilot. connect_change_handlers makes writes
 * to FWAYP, AltHold and UPDHDG run their handlers even when the test sets them. NavLoop reports
 * ticks through on_tick once send_route sets its interval.
 */
#include "mainwin/change_handlers.h"
#include "mainwin/nav_loop.h"
#include "mainwin/nav_tick.h"
#include "mainwin/route_commands.h"
#include "mainwin/switch_toggles.h"
#include "route_fixture.h"

#include <QTest>

using namespace sv;

namespace {

// So a point n miles due north lies n/60 degrees higher.
constexpr double kMile = 1.0 / 60;  // a nautical mile of latitude

// A context with the main window's handlers, the aircraft at 40 N 80 W at
// 250 knots and an active point `miles` due north of it.
struct Flight {
  test::TestContext t;
  explicit Flight(double miles = 50) {
    // Without the handlers, setting FWAYP or AltHold would not refresh the position or reset the
    // ATC.
    connect_change_handlers(t.ctx);
    t.sim.lat = 40;
    t.sim.lon = -80;
    t.sim.tas = 250;
    t.sim.alt = 5000;
    t.state.parms.UOM = QStringLiteral("U");
    // FirstFix 1 marks the closest-point check as already run, so ticks skip it.
    t.state.leg.FirstFix = 1;
    t.zaz.set_check(Zaz::AutSwitch, 1);
    t.zaz.set_text(Zaz::FWAYP, QStringLiteral("ACT"));
    t.state.leg.set_target(40 + miles * kMile, -80);
  }
  // Checks the heading update and sets the holds that go to the autopilot.
  void coupled(int32_t hold_alt, double hold_spd) {
    t.zaz.set_check(Zaz::UPDHDG, 1);
    t.state.leg.HoldAlt = hold_alt;
    t.state.leg.HoldSpd = hold_spd;
  }
  // The autopilot calls, the heading without its value (it depends on the exact course).
  QStringList autopilot() const {
    QStringList out;
    for (const QString& c : t.sim.writes(QStringLiteral("upd_AP")))
      out.append(c.startsWith(QLatin1String("upd_APHead")) ? QStringLiteral("upd_APHead") : c);
    return out;
  }
};

}  // namespace

class TestNavTick : public QObject {
  Q_OBJECT
 private slots:
  void not_connected_only_sets_the_status_data() {
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    // Any of these marks the simulator as not connected. The tick then writes only the status
    // line, leaving Text1 and Dist unchanged and sending nothing to the simulator.
    QTest::newRow("latitude 9991") << 9991.0 << -80.0;
    QTest::newRow("latitude 9992") << 9992.0 << -80.0;
    QTest::newRow("longitude 9991") << 40.0 << 9991.0;
  }
  void not_connected_only_sets_the_status() {
    QFETCH(double, lat);
    QFETCH(double, lon);
    Flight f;
    f.coupled(5000, 250);
    f.t.zaz.set_text(Zaz::Text1, QStringLiteral("old"));
    f.t.sim.lat = lat;
    f.t.sim.lon = lon;
    const TickReport r = nav_tick(f.t.ctx);
    QVERIFY(!r.connected);
    QCOMPARE(f.t.zaz.text(Zaz::Status), QStringLiteral("Not Conected"));
    QCOMPARE(f.t.zaz.text(Zaz::Text1), QStringLiteral("old"));
    QVERIFY(f.t.zaz.text(Zaz::Dist).isEmpty());
    QVERIFY(f.t.sim.writes().isEmpty());
  }

  // Plain switching is due when Dist has text and ActiveDist is at most SwitchDist. Smart
  // switching ignores SwitchDist and, by these rows, is due when NextLeg is at least NextDist or
  // NextDist is below ActiveDist. Both kinds need Auto Switch checked.
  void switching_rule_data() {
    QTest::addColumn<int>("smart");
    QTest::addColumn<int>("auto_switch");
    QTest::addColumn<QString>("dist");
    QTest::addColumn<int>("active_dist");
    QTest::addColumn<int>("next_dist");
    QTest::addColumn<int>("next_leg");
    QTest::addColumn<bool>("due");
    // SwitchDist is 3 throughout.
    QTest::newRow("plain, at the distance") << 0 << 1 << "3" << 3 << 30 << 30 << true;
    QTest::newRow("plain, a mile beyond") << 0 << 1 << "4" << 4 << 30 << 30 << false;
    QTest::newRow("plain, Auto Switch off") << 0 << 0 << "1" << 1 << 30 << 30 << false;
    QTest::newRow("plain, no distance yet") << 0 << 1 << "" << 0 << 30 << 30 << false;
    QTest::newRow("smart, next leg as long as the way to it") << 1 << 1 << "10" << 10 << 25 << 25 << true;
    QTest::newRow("smart, next leg a mile shorter") << 1 << 1 << "10" << 10 << 25 << 24 << false;
    QTest::newRow("smart, next point nearer") << 1 << 1 << "10" << 10 << 9 << 2 << true;
    QTest::newRow("smart ignores the switching distance") << 1 << 1 << "1" << 1 << 25 << 24 << false;
    QTest::newRow("smart, Auto Switch off") << 1 << 0 << "10" << 10 << 25 << 25 << false;
  }
  void switching_rule() {
    QFETCH(int, smart);
    QFETCH(int, auto_switch);
    QFETCH(QString, dist);
    QFETCH(int, active_dist);
    QFETCH(int, next_dist);
    QFETCH(int, next_leg);
    QFETCH(bool, due);
    test::TestContext t;
    t.state.parms.SwitchDist = 3;
    t.state.parms.SmartSw = static_cast<int16_t>(smart);
    t.zaz.set_check(Zaz::AutSwitch, auto_switch);
    t.zaz.set_text(Zaz::Dist, dist);
    t.state.leg.ActiveDist = static_cast<int16_t>(active_dist);
    t.state.leg.NextDist = static_cast<int16_t>(next_dist);
    t.state.leg.NextLeg = static_cast<int16_t>(next_leg);
    QCOMPARE(switch_due(t.ctx), due);
  }

  void switch_makes_row_0_active_once_per_tick() {
    Flight f(2);  // within the switching distance of 5
    f.t.state.leg.HoldAlt = 9000;
    f.t.zaz.set_text(Zaz::AltHold, QStringLiteral("9000"));
    // Row B is 3.5 miles north with holds of 7000 ft and 0.78; row C carries 5000 and 200.
    test::put_route(f.t, {{"B", 40 + 3.5 * kMile, -80, 7000, 0.78}, {"C", 41, -80, 5000, 200}});
    const TickReport r = nav_tick(f.t.ctx);
    QCOMPARE(r.switched_to, QStringLiteral("B"));
    const ActiveLeg& leg = f.t.state.leg;
    QCOMPARE(f.t.zaz.text(Zaz::FWAYP), QStringLiteral("B"));
    // The old active point becomes the previous point, at its former 2 miles north.
    QCOMPARE(leg.PrevName, QStringLiteral("ACT"));
    QCOMPARE(leg.PrevWpt.lat, 40 + 2 * kMile);
    QCOMPARE(leg.ActiveLat, 40 + 3.5 * kMile);
    QCOMPARE(leg.HoldAlt, 7000);
    QCOMPARE(leg.HoldSpd, 0.78);
    QCOMPARE(f.t.zaz.text(Zaz::AltHold), QStringLiteral("7000"));
    QCOMPARE(f.t.zaz.text(Zaz::SpdHold), QStringLiteral("0.78"));
    // With the aircraft at 40 N and B 3.5 miles north, Dist reads 3.
    QCOMPARE(f.t.zaz.text(Zaz::Dist), QStringLiteral("3"));  // the leg maths ran again for B
    // Row 0 is removed from the lists and the route arrays, leaving C.
    QCOMPARE(f.t.zaz.WaypLst(), QStringList{"C"});
    QCOMPARE(f.t.zaz.AltLst(), QStringList{"5000"});
    QCOMPARE(f.t.state.route.RouteCount, 1);
    QCOMPARE(f.t.state.route.RouteLat[0], 41.0);
  }

  // The switch is due, but with no row to take, FWAYP stays and ActiveDist shows kEmptyRouteDist.
  void switch_due_with_an_empty_route_changes_nothing() {
    Flight f(2);
    const TickReport r = nav_tick(f.t.ctx);
    QVERIFY(r.switched_to.isEmpty());
    QCOMPARE(f.t.zaz.text(Zaz::FWAYP), QStringLiteral("ACT"));
    QCOMPARE(f.t.state.leg.ActiveDist, kEmptyRouteDist);
  }

  // Altitude and speed holds are sent only inside the top-of-descent time: (15000 - 5000) / 1000 +
  // 2 = 12 minutes. At 250 knots, 50.5 miles is 12.1 minutes out and 47 miles is 11.3. Climbs and
  // Descend 0 send the holds at once. A speed of 0.78 goes as a Mach number and 250 as airspeed.
  // UOM "M" multiplies the altitude by 3.3, and an empty UOM sends no altitude. A zero altitude
  // hold drops both calls, while a zero speed hold drops only the speed.
  void top_of_descent_data() {
    QTest::addColumn<double>("miles");  // to the active point, at 250 knots
    QTest::addColumn<double>("alt");
    QTest::addColumn<int>("hold_alt");
    QTest::addColumn<double>("hold_spd");
    QTest::addColumn<int>("descend");
    QTest::addColumn<QString>("uom");
    QTest::addColumn<QStringList>("calls");
    const QString hdg = QStringLiteral("upd_APHead");
    // Descend 1000 and Minutes 2 from 15000 to 5000 ft: t = 12 minutes.
    QTest::newRow("12 minutes out: heading only")
        << 50.5 << 15000.0 << 5000 << 250.0 << 1000 << "U" << QStringList{hdg};
    QTest::newRow("11 minutes out: altitude and speed follow")
        << 47.0 << 15000.0 << 5000 << 250.0 << 1000 << "U"
        << QStringList{hdg, "upd_APAlt(5000)", "upd_APAirSpeed(250)"};
    QTest::newRow("climb: sent at once") << 200.0 << 2000.0 << 9000 << 250.0 << 1800 << "U"
                                         << QStringList{hdg, "upd_APAlt(9000)", "upd_APAirSpeed(250)"};
    QTest::newRow("Descend 0: sent at once") << 200.0 << 15000.0 << 5000 << 250.0 << 0 << "U"
                                             << QStringList{hdg, "upd_APAlt(5000)", "upd_APAirSpeed(250)"};
    QTest::newRow("no altitude hold: heading only") << 10.0 << 15000.0 << 0 << 250.0 << 1000 << "U"
                                                    << QStringList{hdg};
    QTest::newRow("Mach hold") << 10.0 << 15000.0 << 5000 << 0.78 << 1000 << "U"
                               << QStringList{hdg, "upd_APAlt(5000)", "upd_APMachNumber(0.78)"};
    QTest::newRow("metric hold in feet by 3.3") << 10.0 << 15000.0 << 1000 << 250.0 << 1000 << "M"
                                                << QStringList{hdg, "upd_APAlt(3300)", "upd_APAirSpeed(250)"};
    QTest::newRow("no unit: speed without altitude") << 10.0 << 15000.0 << 5000 << 250.0 << 1000 << ""
                                                     << QStringList{hdg, "upd_APAirSpeed(250)"};
    QTest::newRow("no speed hold") << 10.0 << 15000.0 << 5000 << 0.0 << 1000 << "U"
                                   << QStringList{hdg, "upd_APAlt(5000)"};
  }
  void top_of_descent() {
    QFETCH(double, miles);
    QFETCH(double, alt);
    QFETCH(int, hold_alt);
    QFETCH(double, hold_spd);
    QFETCH(int, descend);
    QFETCH(QString, uom);
    QFETCH(QStringList, calls);
    Flight f(miles);
    f.coupled(hold_alt, hold_spd);
    f.t.sim.alt = alt;
    f.t.state.parms.Descend = static_cast<int16_t>(descend);
    f.t.state.parms.Minutes = 2;
    f.t.state.parms.UOM = uom;
    nav_tick(f.t.ctx);
    QCOMPARE(f.autopilot(), calls);
  }

  void heading_within_2_miles_only_on_the_last_leg() {
    // Auto Switch is off so that B never becomes active; within 2 miles, no heading is sent while
    // route rows remain.
    Flight f(1.5);
    f.coupled(0, 0);
    f.t.zaz.set_check(Zaz::AutSwitch, 0);
    test::put_route(f.t, {{"B", 41, -80}});
    nav_tick(f.t.ctx);
    QCOMPARE(f.autopilot(), QStringList{});

    clear_route(f.t.ctx);  // the active point is now the destination
    // Once the route is cleared the heading goes out again, and the report's heading equals the
    // Hdg read-out.
    const TickReport r = nav_tick(f.t.ctx);
    QCOMPARE(f.autopilot(), QStringList{"upd_APHead"});
    QCOMPARE(r.heading, num::parse(f.t.zaz.text(Zaz::Hdg)));
  }

  void coupling_off_sends_nothing() {
    Flight f(10);
    f.coupled(5000, 250);
    f.t.zaz.set_check(Zaz::UPDHDG, 0);
    nav_tick(f.t.ctx);
    QVERIFY(f.t.sim.writes().isEmpty());
  }

  void altitude_hold_resets_the_atc_only_when_it_changes() {
    Flight f(5);
    // AltHold already reads 5000, the same as the hold, so this tick leaves the ATC at state 8.
    f.coupled(5000, 250);  // a minute out, inside the top of descent: the hold is written after sending
    f.t.sim.alt = 8000;
    f.t.state.parms.Descend = 1000;
    f.t.state.parms.Minutes = 2;
    f.t.zaz.set_text(Zaz::AltHold, QStringLiteral("5000"));
    AtcDialogue& atc = f.t.state.atc;
    atc = test::established_atc(8, 3);
    nav_tick(f.t.ctx);
    QCOMPARE(atc.AtcState, int16_t(8));
    QCOMPARE(atc.AtcVectorTicks, int16_t(3));

    // A new hold makes the tick rewrite AltHold. Its handler then moves state 8 to 7, clears the
    // established flags and sets 11 vector ticks.
    f.t.state.leg.HoldAlt = 6000;
    nav_tick(f.t.ctx);
    QCOMPARE(f.t.zaz.text(Zaz::AltHold), QStringLiteral("6000"));
    QCOMPARE(atc.AtcState, int16_t(7));
    QCOMPARE(atc.AtcEstablished, int16_t(0));
    QCOMPARE(atc.AtcWasEstablished, int16_t(0));
    QCOMPARE(atc.AtcVectorTicks, int16_t(11));

    // Setting AltHold directly runs the same handler; from state 6 it goes to 2.
    atc.AtcState = 6;
    f.t.zaz.set_text(Zaz::AltHold, QStringLiteral("7000"));
    QCOMPARE(atc.AtcState, int16_t(2));
  }

  void new_active_point_refreshes_the_position_unless_not_connected() {
    Flight f;
    f.t.state.atc = test::established_atc(5);
    f.t.zaz.set_text(Zaz::Text1, QStringLiteral("39.0000"));
    f.t.zaz.set_text(Zaz::Text2, QStringLiteral("-79.0000"));
    // A new FWAYP refreshes Text1 and Text2 from the simulator to four decimals, and moves ATC
    // state 5 to 2 with 11 vector ticks.
    f.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("NEW"));
    QCOMPARE(f.t.zaz.text(Zaz::Text1), QStringLiteral("40.0000"));
    QCOMPARE(f.t.zaz.text(Zaz::Text2), QStringLiteral("-80.0000"));
    QCOMPARE(f.t.state.atc.AtcState, int16_t(2));
    QCOMPARE(f.t.state.atc.AtcVectorTicks, int16_t(11));

    f.t.sim.lat = 9991;
    f.t.sim.lon = 9991;
    // With the simulator reading 9991, the position read-outs are not refreshed.
    f.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("OTHER"));
    QCOMPARE(f.t.zaz.text(Zaz::Text1), QStringLiteral("40.0000"));
    QCOMPARE(f.t.zaz.text(Zaz::Text2), QStringLiteral("-80.0000"));
  }

  // closest_check runs only when connected and the status line no longer reads "Not Conected". A
  // connected tick does not clear that text itself. After the check runs once, FirstFix becomes 1
  // and later ticks skip it.
  void first_fix_runs_the_closest_check_once_when_connected() {
    Flight f;
    int checks = 0;
    f.t.hooks.closest_check = [&] { ++checks; };
    f.t.state.leg.FirstFix = 0;
    f.t.sim.lat = 9991;
    nav_tick(f.t.ctx);
    f.t.sim.lat = 40;
    nav_tick(f.t.ctx);  // the status line still reads "Not Conected"
    QCOMPARE(checks, 0);
    QCOMPARE(f.t.state.leg.FirstFix, int16_t(0));
    f.t.zaz.set_text(Zaz::Status, QStringLiteral("Weather loaded."));
    nav_tick(f.t.ctx);
    nav_tick(f.t.ctx);
    QCOMPARE(checks, 1);
    QCOMPARE(f.t.state.leg.FirstFix, int16_t(1));
  }

  // Without FWAYP, toggling only shows a notice. A check set from elsewhere is undone with a
  // second notice, and Label16 reads "No". With FWAYP set, toggling flips both the check and
  // Label16, with no further box.
  void ap_update_needs_an_active_point() {
    test::TestContext t;
    connect_change_handlers(t.ctx);
    toggle_ap_update(t.ctx);
    QCOMPARE(t.box.texts(), QStringList{"Must load and send flight plan first!"});
    t.zaz.set_check(Zaz::UPDHDG, 1);  // written by another window
    QCOMPARE(t.box.texts().last(), QStringLiteral("You must send a waypoint to the GPS lock."));
    QCOMPARE(t.zaz.check(Zaz::UPDHDG), 0);
    QCOMPARE(t.zaz.text(Zaz::Label16), QStringLiteral("No"));

    t.zaz.set_text(Zaz::FWAYP, QStringLiteral("ATL"));
    toggle_ap_update(t.ctx);
    QCOMPARE(t.zaz.check(Zaz::UPDHDG), 1);
    QCOMPARE(t.zaz.text(Zaz::Label16), QStringLiteral("Yes"));
    QCOMPARE(t.box.shown.size(), 2);
    toggle_ap_update(t.ctx);
    QCOMPARE(t.zaz.check(Zaz::UPDHDG), 0);
    QCOMPARE(t.zaz.text(Zaz::Label16), QStringLiteral("No"));
  }

  void send_arms_the_five_second_tick() {
    Flight f;
    NavLoop nav(f.t.ctx);
    // send_route arms the loop through this hook.
    f.t.hooks.set_Timer1_interval = [&](int ms) { nav.set_interval(ms); };
    int ticks = 0;
    nav.on_tick = [&](const TickReport&) { ++ticks; };
    f.t.clock.advance(60000);
    QCOMPARE(ticks, 0);  // idle until armed
    test::put_route(f.t, {{"B", 41, -80}});
    send_route(f.t.ctx);
    // The interval is 5000 ms: nothing at 4999, one tick at 5000.
    f.t.clock.advance(4999);
    QCOMPARE(ticks, 0);
    f.t.clock.advance(1);
    QCOMPARE(ticks, 1);
    QCOMPARE(f.t.zaz.text(Zaz::Text1), QStringLiteral("40.0000"));
    // Two more ticks in the next 10000 ms.
    f.t.clock.advance(10000);
    QCOMPARE(ticks, 3);
  }
};

QTEST_MAIN(TestNavTick)
#include "tst_nav_tick.moc"
