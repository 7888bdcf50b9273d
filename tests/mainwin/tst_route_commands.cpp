/*
 * Runs the route commands (send, insert, add, modify, delete, set altitude and speed, clear,
 * direct-to, leaving row mode, clearing the active point) on one fixture and checks their effect
 * as text. Editing builds a route of rows A, B and C, a search row X, altitude and speed boxes of
 * 4000 and 180, and counts each arming of Timer1 at 5000 ms. rows() renders the lists beside
 * Route, so any drift in size or value fails one string comparison, and active() renders the leg
 * with its hold boxes. Refused commands must leave both renderings, the timer and the ATC ticks as
 * they were.
 */
#include "mainwin/change_handlers.h"
#include "mainwin/route_commands.h"
#include "route_fixture.h"

#include <QTest>

using namespace sv;

namespace {

using Command = void (*)(Context&);

// The search's current row X at 33 45 30 N, 84 25 30 W.
WpsRow found_x() {
  WpsRow x;
  x.Name = QStringLiteral("X");
  // With NS and WE both -1 this row renders at latitude 33.7583333333333 and longitude -84.425, as
  // kXPos below records.
  x.NS = -1;
  x.Lat = QStringLiteral("334530");
  x.WE = -1;
  x.Lon = QStringLiteral("0842530");
  x.Type = QStringLiteral("W");
  return x;
}

// Three points with the altitudes 5000, 7000, 9000, the search holding X.
struct Editing {
  test::TestContext t;
  int arms = 0;
  Editing() {
    connect_change_handlers(t.ctx);
    // The lambda holds this, so an Editing must stay where it was built; arms grows only for a
    // 5000 ms interval.
    t.hooks.set_Timer1_interval = [this](int ms) { arms += ms == 5000; };
    t.state.wps.current = found_x();
    // Each row is name, latitude, longitude, altitude and speed, as kA to kC render them.
    test::put_route(t, {{"A", 34, -84, 5000, 250}, {"B", 35, -83, 7000, 250}, {"C", 36, -82, 9000, 0.78}});
    // These boxes are what a new or changed point takes, hence X reading 4000 and 180 in kX.
    t.zaz.set_text(Zaz::AltHld, QStringLiteral("4000"));
    t.zaz.set_text(Zaz::Speed, QStringLiteral("180"));
  }
  // Each row as "name alt-text spd-text | lat lon alt spd", checking that lists and Route agree in size.
  QStringList rows() const {
    const Route& r = t.state.route;
    // On a size mismatch a single marker line is returned, so the comparison fails with a readable
    // difference instead of indexing past a list.
    if (t.zaz.RouteRows() != r.RouteCount || t.zaz.AltLst().size() != r.RouteCount ||
        t.zaz.SpdLst().size() != r.RouteCount)
      return {QStringLiteral("lists and Route out of step")};
    QStringList out;
    for (int i = 0; i < r.RouteCount; ++i)
      out.append(QStringLiteral("%1 %2 %3 | %4 %5 %6 %7")
                     .arg(t.zaz.WaypLst()[i], t.zaz.AltLst()[i], t.zaz.SpdLst()[i], num::str(r.RouteLat[i]),
                          num::str(r.RouteLon[i]), num::str(r.RouteAlt[i]), num::str(r.RouteSpd[i])));
    return out;
  }
  QString active() const {
    const ActiveLeg& l = t.state.leg;
    // Leg text: FWAYP, active latitude and longitude, hold altitude and speed, then after the bar
    // the AltHold and SpdHold boxes.
    return QStringLiteral("%1 %2 %3 %4 %5 | %6 %7")
        .arg(t.zaz.text(Zaz::FWAYP), num::str(l.ActiveLat), num::str(l.ActiveLon), QString::number(l.HoldAlt),
             num::str(l.HoldSpd), t.zaz.text(Zaz::AltHold), t.zaz.text(Zaz::SpdHold));
  }
};

const QString kA = QStringLiteral("A 5000 250 | 34 -84 5000 250");
const QString kB = QStringLiteral("B 7000 250 | 35 -83 7000 250");
const QString kC = QStringLiteral("C 9000 0.78 | 36 -82 9000 0.78");
// 33 + 45/60 + 30/3600 = 33.7583333…, and 84 + 25/60 + 30/3600 = 84.425, taken west as -84.425.
const QString kXPos = QStringLiteral("33.7583333333333 -84.425");
const QString kX = QStringLiteral("X 4000 180 | %1 4000 180").arg(kXPos);

}  // namespace

class TestRouteCommands : public QObject {
  Q_OBJECT
 private slots:
  void send_makes_row_0_active() {
    Editing e;
    e.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("HOME"));
    e.t.state.leg.set_target(33, -85);
    e.t.state.leg.ActiveDist = 40;
    // Send moves row 0 into the leg and off the lists, records the old target HOME at 33, -85 as
    // the leg's start, zeroes ActiveDist, sets FirstFix and arms the timer once.
    send_route(e.t.ctx);
    QCOMPARE(e.active(), QStringLiteral("A 34 -84 5000 250 | 5000 250"));
    QCOMPARE(e.rows(), (QStringList{kB, kC}));
    const ActiveLeg& leg = e.t.state.leg;
    QCOMPARE(leg.PrevName, QStringLiteral("HOME"));
    QCOMPARE(leg.PrevWpt.lat, 33.0);
    QCOMPARE(leg.PrevWpt.lon, -85.0);
    QCOMPARE(leg.ActiveDist, int16_t(0));
    QCOMPARE(leg.FirstFix, int16_t(1));
    QCOMPARE(e.arms, 1);
    QCOMPARE(e.t.state.route.RouteLat[2], 36.0);  // the old last row keeps its values
  }

  void send_of_an_empty_route_does_nothing() {
    Editing e;
    clear_route(e.t.ctx);
    // Send on an empty route arms nothing, sets no target and leaves FirstFix at 0.
    send_route(e.t.ctx);
    QCOMPARE(e.arms, 0);
    QVERIFY(e.t.zaz.text(Zaz::FWAYP).isEmpty());
    QCOMPARE(e.t.state.leg.FirstFix, int16_t(0));
  }

  void row_commands_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("selected_after");
    // Insert puts X before the selected row, add always appends, modify replaces the selected row,
    // delete clears the selection, and set altitude or speed writes 4000 or 180 into the selected
    // row only; without a selection insert and delete do nothing.
    QTest::newRow("insert before row 1") << 1 << Command(insert_point) << QStringList{kA, kX, kB, kC} << 1;
    QTest::newRow("insert without a row") << -1 << Command(insert_point) << QStringList{kA, kB, kC} << -1;
    QTest::newRow("add after the last row") << 1 << Command(add_point) << QStringList{kA, kB, kC, kX} << 1;
    QTest::newRow("modify row 2") << 2 << Command(modify_point) << QStringList{kA, kB, kX} << 2;
    QTest::newRow("delete row 0") << 0 << Command(delete_row) << QStringList{kB, kC} << -1;
    QTest::newRow("delete the last row") << 2 << Command(delete_row) << QStringList{kA, kB} << -1;
    QTest::newRow("delete without a row") << -1 << Command(delete_row) << QStringList{kA, kB, kC} << -1;
    QTest::newRow("set altitude of row 1")
        << 1 << Command(set_altitude) << QStringList{kA, "B 4000 250 | 35 -83 4000 250", kC} << 1;
    QTest::newRow("set speed of row 0")
        << 0 << Command(set_speed) << QStringList{"A 5000 180 | 34 -84 5000 180", kB, kC} << 0;
    QTest::newRow("clear") << 1 << Command(clear_route) << QStringList{} << -1;
  }
  void row_commands() {
    QFETCH(int, selected);
    QFETCH(Command, command);
    QFETCH(QStringList, rows);
    QFETCH(int, selected_after);
    Editing e;
    e.t.zaz.select_row(selected);
    const QString active = e.active();
    command(e.t.ctx);
    QCOMPARE(e.rows(), rows);
    QCOMPARE(e.t.zaz.selected_row(), selected_after);
    // None of these row commands may touch the active leg.
    QCOMPARE(e.active(), active);
    QVERIFY(e.t.box.shown.isEmpty());
  }

  void deleting_an_earlier_row_keeps_the_selected_item() {
    Editing e;
    e.t.zaz.select_row(2);
    e.t.zaz.remove_row(0);
    // Removing a row above the selection moves the selection up one, and FoundWayp follows the
    // item, now C at row 1.
    QCOMPARE(e.t.zaz.selected_row(), 1);
    QCOMPARE(e.t.zaz.text(Zaz::FoundWayp), QStringLiteral("C"));
  }

  // A command that cannot run leaves the lists, Route and the active leg as they were.
  void refused_commands_change_nothing_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QString>("found_lat");  // the search row's latitude text; empty: no row
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("Invalid entry.");
    const QString x = QStringLiteral("334530");
    // Only set altitude reports an invalid box; the other refusals are silent. An empty found_lat
    // clears the search row, and 33x530 cannot convert to a position.
    QTest::newRow("add, altitude not a number") << Command(add_point) << -1 << "abc" << x << "";
    QTest::newRow("add, nothing found") << Command(add_point) << -1 << "4000" << "" << "";
    QTest::newRow("add, position that does not convert")
        << Command(add_point) << -1 << "4000" << "33x530" << "";
    QTest::newRow("insert, nothing found") << Command(insert_point) << 1 << "4000" << "" << "";
    QTest::newRow("insert, altitude empty") << Command(insert_point) << 1 << "" << x << "";
    QTest::newRow("modify row, altitude not a number") << Command(modify_point) << 1 << "9k" << x << "";
    // 1e12 is a number but does not fit in 32 bits, and the command must still change nothing.
    QTest::newRow("modify active, altitude beyond 32 bits")
        << Command(modify_point) << -1 << "1e12" << x << "";
    QTest::newRow("direct-to, nothing found") << Command(direct_to) << -1 << "4000" << "" << "";
    QTest::newRow("set altitude of a row, not a number") << Command(set_altitude) << 1 << "abc" << x << invalid;
    QTest::newRow("set altitude of the leg, not a number")
        << Command(set_altitude) << -1 << "abc" << x << invalid;
  }
  void refused_commands_change_nothing() {
    QFETCH(Command, command);
    QFETCH(int, selected);
    QFETCH(QString, alt);
    QFETCH(QString, found_lat);
    QFETCH(QString, message);
    Editing e;
    // FoundWayp names X so the commands have a found text; a missing search row comes only from
    // resetting wps.current.
    e.t.zaz.set_text(Zaz::FoundWayp, QStringLiteral("X-V"));
    if (found_lat.isEmpty()) e.t.state.wps.current.reset();
    else e.t.state.wps.current->Lat = found_lat;
    e.t.zaz.select_row(selected);
    e.t.zaz.set_text(Zaz::AltHld, alt);
    e.t.state.atc = test::established_atc(5);
    const QString active = e.active();
    command(e.t.ctx);
    QCOMPARE(e.rows(), (QStringList{kA, kB, kC}));
    QCOMPARE(e.active(), active);
    QCOMPARE(e.arms, 0);
    QCOMPARE(e.t.state.atc.AtcVectorTicks, int16_t(0));
    QCOMPARE(e.t.box.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
  }

  void full_route_takes_no_more_points() {
    Editing e;
    clear_route(e.t.ctx);
    // kRouteRows adds fill the route; the add and the insert at row 0 that follow are refused and
    // the count stays.
    for (int i = 0; i < kRouteRows; ++i) add_point(e.t.ctx);
    QCOMPARE(e.t.state.route.RouteCount, kRouteRows);
    add_point(e.t.ctx);
    e.t.zaz.select_row(0);
    insert_point(e.t.ctx);
    QCOMPARE(e.t.state.route.RouteCount, kRouteRows);
    QCOMPARE(e.t.zaz.RouteRows(), kRouteRows);
  }

  void direct_to_keeps_the_route() {
    Editing e;
    send_route(e.t.ctx);
    // FirstFix is reset after Send so that the 1 afterwards comes from direct_to, whose timer arm
    // makes the second.
    e.t.state.leg.FirstFix = 0;
    direct_to(e.t.ctx);
    QCOMPARE(e.active(), QStringLiteral("X %1 4000 180 | 4000 180").arg(kXPos));
    QCOMPARE(e.t.state.leg.PrevName, QString());  // as Send left it
    QCOMPARE(e.rows(), (QStringList{kB, kC}));
    QCOMPARE(e.t.state.leg.FirstFix, int16_t(1));
    QCOMPARE(e.arms, 2);
  }

  void modify_without_a_row_replaces_the_active_point() {
    Editing e;
    send_route(e.t.ctx);
    e.t.state.leg.FirstFix = 0;
    modify_point(e.t.ctx);  // FoundWayp is empty: nothing
    QCOMPARE(e.t.zaz.text(Zaz::FWAYP), QStringLiteral("A"));
    e.t.zaz.set_text(Zaz::FoundWayp, QStringLiteral("X-V"));
    modify_point(e.t.ctx);
    QCOMPARE(e.active(), QStringLiteral("X %1 4000 180 | 4000 180").arg(kXPos));
    QCOMPARE(e.t.state.leg.FirstFix, int16_t(0));
    QCOMPARE(e.arms, 1);  // only Send's
    QCOMPARE(e.rows(), (QStringList{kB, kC}));
  }

  void after_leaving_row_mode_the_holds_are_set() {
    Editing e;
    send_route(e.t.ctx);
    e.t.zaz.select_row(1);
    // Leaving row mode drops the selection and writes 0 into both boxes; the set commands then act
    // on the leg rather than on a row.
    leave_row_mode(e.t.ctx);
    QCOMPARE(e.t.zaz.selected_row(), -1);
    QCOMPARE(e.t.zaz.text(Zaz::AltHld), QStringLiteral("0"));
    QCOMPARE(e.t.zaz.text(Zaz::Speed), QStringLiteral("0"));
    e.t.zaz.set_text(Zaz::Speed, QStringLiteral("0.82"));
    e.t.zaz.set_text(Zaz::AltHld, QStringLiteral("31000"));
    e.t.state.atc = test::established_atc(9);
    set_speed(e.t.ctx);
    set_altitude(e.t.ctx);
    QCOMPARE(e.active(), QStringLiteral("A 34 -84 31000 0.82 | 31000 0.82"));
    QCOMPARE(e.t.state.atc.AtcState, int16_t(7));  // the new altitude hold forces a new vector
    QCOMPARE(e.rows(), (QStringList{kB, kC}));
  }

  void clearing_the_active_point_keeps_the_route() {
    Editing e;
    send_route(e.t.ctx);
    e.t.zaz.set_text(Zaz::Label28, QStringLiteral("113.40"));
    // Clearing the active point blanks the leg's boxes, sets PrevName to 0 and zeroes the latitude
    // and hold speed, while the remaining rows B and C stay.
    clear_active_point(e.t.ctx);
    for (Zaz::Field f : {Zaz::FWAYP, Zaz::Hdg, Zaz::AltHold, Zaz::Dist, Zaz::SpdHold, Zaz::Label28})
      QVERIFY(e.t.zaz.text(f).isEmpty());
    QCOMPARE(e.t.state.leg.PrevName, QStringLiteral("0"));
    QCOMPARE(e.t.state.leg.ActiveLat, 0.0);
    QCOMPARE(e.t.state.leg.HoldSpd, 0.0);
    QCOMPARE(e.rows(), (QStringList{kB, kC}));
  }
};

QTEST_MAIN(TestRouteCommands)
#include "tst_route_commands.moc"
