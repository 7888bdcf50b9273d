// The map planner's and the go-to window's append to the route: the first
// point of an empty route becomes the active point, further points leave it,
// the leg's origin moves only when something is appended, and a refused
// append (full route, a box that is no number) changes nothing anywhere.
#include "mainwin/route_append.h"
#include "route_fixture.h"

#include <QTest>

using namespace sv;

namespace {

// Everything an append may touch, to compare before and after.
struct RouteSnapshot {
  QStringList names, alts, spds;
  // Route's latitude, longitude, altitude and speed, four values per row in that order, so rows
  // added or changed on the Route side show up in the same single comparison.
  QList<double> rows;
  double active_lat, active_lon, prev_lat, prev_lon;
  QString prev_name, fwayp;
  int16_t active_dist, next_dist;
  // Memberwise comparison of every field, with doubles compared exactly; that is enough here
  // because a refused append must leave each value untouched rather than recomputed.
  bool operator==(const RouteSnapshot&) const = default;
};

RouteSnapshot snapshot(const test::TestContext& t) {
  // The brace order follows the field order; rows starts empty and is filled from Route below.
  RouteSnapshot s{t.zaz.WaypLst(), t.zaz.AltLst(), t.zaz.SpdLst(), {}, t.state.leg.ActiveLat, t.state.leg.ActiveLon,
                  t.state.leg.PrevWpt.lat, t.state.leg.PrevWpt.lon, t.state.leg.PrevName, t.zaz.text(Zaz::FWAYP),
                  t.state.leg.ActiveDist, t.state.leg.NextDist};
  const Route& r = t.state.route;
  for (int i = 0; i < r.RouteCount; ++i) s.rows << r.RouteLat[i] << r.RouteLon[i] << r.RouteAlt[i] << r.RouteSpd[i];
  return s;
}

// A route of `rows` rows (the lists and Route alike), flying to "Target" unless told not to.
void route_of(test::TestContext& t, int rows, bool target, double target_lat = 33.5) {
  QList<PlanPoint> points;
  // Rows R0, R1, … all at latitude 30, with longitudes -80, -80.001, -80.002, … so that no two
  // rows are alike.
  for (int i = 0; i < rows; ++i) points.append({QStringLiteral("R%1").arg(i), 30, -80 - i * 0.001, "0", "0", 0, 0});
  put_route(t.ctx, points);
  if (!target) return;
  t.state.leg.set_target(target_lat, -84.5);
  t.zaz.set_text(Zaz::FWAYP, QStringLiteral("Target"));
}

}  // namespace

class TstRouteAppend : public QObject {
  Q_OBJECT
 private slots:
  void appends_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("target");
    QTest::addColumn<double>("target_lat");
    QTest::addColumn<QString>("fwayp");        // after the append
    QTest::addColumn<double>("active_lat");    // after the append
    // An empty route makes GQO, the first appended point, the active one whether or not a target
    // existed; with rows already present the target stays, one at latitude 0.0 included, and a
    // route without a target keeps FWAYP empty while ActiveLat still reads GQO's 35.0.
    QTest::newRow("empty route, no target") << 0 << false << 33.5 << "Choo Choo (GQO)" << 35.0;
    QTest::newRow("empty route, a target") << 0 << true << 33.5 << "Choo Choo (GQO)" << 35.0;
    QTest::newRow("a further point") << 3 << true << 33.5 << "Target" << 33.5;
    QTest::newRow("a further point, target on the equator") << 3 << true << 0.0 << "Target" << 0.0;
    QTest::newRow("a route without a target") << 3 << false << 33.5 << "" << 35.0;
  }
  void appends() {
    QFETCH(int, rows);
    QFETCH(bool, target);
    QFETCH(double, target_lat);
    QFETCH(QString, fwayp);
    QFETCH(double, active_lat);
    test::TestContext t;
    // waypoints.append returns the index that the entry below hands to append_to_route.
    const int gqo = t.state.waypoints.append("V", "Choo Choo (GQO)", "115.80", 35.0, -85.15);
    const int bna = t.state.waypoints.append("V", "Nashville (BNA)", "114.10", 36.1, -86.7);
    route_of(t, rows, target, target_lat);
    const RouteSnapshot before = snapshot(t);

    // Both points take the one altitude and speed text, so each of the two new rows reads 5000 and
    // 0.78.
    QCOMPARE(append_to_route(t.ctx, {{gqo, bna}, "5000", "0.78"}), RouteAppend::Appended);
    QCOMPARE(t.state.route.RouteCount, rows + 2);
    QCOMPARE(t.zaz.RouteRows(), rows + 2);
    // mid(rows) checks only the new rows, which must start right after the old ones.
    QCOMPARE(t.zaz.WaypLst().mid(rows), (QStringList{"Choo Choo (GQO)", "Nashville (BNA)"}));
    QCOMPARE(t.zaz.AltLst().mid(rows), (QStringList{"5000", "5000"}));
    QCOMPARE(t.zaz.SpdLst().mid(rows), (QStringList{"0.78", "0.78"}));
    // Index rows + 1 is the second appended row, Nashville at 36.1; with rows = 3 that is
    // RouteLat[4].
    QCOMPARE(t.state.route.RouteLat[rows + 1], 36.1);
    QCOMPARE(t.state.route.RouteAlt[rows], 5000.0);
    QCOMPARE(t.state.route.RouteSpd[rows], 0.78);
    QCOMPARE(t.zaz.text(Zaz::FWAYP), fwayp);
    QCOMPARE(t.state.leg.ActiveLat, active_lat);
    // The leg starts at the old target, whatever it was.
    QCOMPARE(t.state.leg.PrevWpt.lat, before.active_lat);
    QCOMPARE(t.state.leg.PrevWpt.lon, before.active_lon);
    QCOMPARE(t.state.leg.PrevName, before.fwayp);
    // A successful append shows no message box.
    QVERIFY(t.box.shown.isEmpty());
  }

  void refusals_change_nothing_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QString>("spd");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    const QString full = QStringLiteral("The flight plan is full: it holds at most 2001 points.");
    // 2001 rows already fill the route, so a single further point is refused with the size in the
    // message.
    QTest::newRow("full route") << 2001 << 1 << "0" << "0" << int(RouteAppend::Full) << full;
    // 2000 rows plus two entries would make 2002, so the whole append is refused rather than
    // taking the one that fits.
    QTest::newRow("two of one name, room for one") << 2000 << 2 << "0" << "0" << int(RouteAppend::Full) << full;
    QTest::newRow("altitude abc") << 2 << 1 << "abc" << "0" << int(RouteAppend::InvalidEntry) << "Invalid entry.";
    QTest::newRow("speed fast") << 2 << 1 << "0" << "fast" << int(RouteAppend::InvalidEntry) << "Invalid entry.";
    // An empty altitude counts as no number even on an empty route.
    QTest::newRow("empty altitude") << 0 << 1 << "" << "0" << int(RouteAppend::InvalidEntry) << "Invalid entry.";
    // No indices at all gives NoEntry and shows no message.
    QTest::newRow("no entry") << 2 << 0 << "0" << "0" << int(RouteAppend::NoEntry) << "";
  }
  void refusals_change_nothing() {
    QFETCH(int, rows);
    QFETCH(int, entries);
    QFETCH(QString, alt);
    QFETCH(QString, spd);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    test::TestContext t;
    QList<int> indices;
    // Every entry has the same name TWICE and the same position, so the entries differ only by
    // index.
    for (int i = 0; i < entries; ++i) indices << t.state.waypoints.append("W", "TWICE", "", 34, -84);
    route_of(t, rows, true);
    // Row 0 selected and ActiveDist 12 set, so a restart of the distances by the planner flag
    // passed below would show up in the snapshot.
    t.zaz.select_row(0);
    t.state.leg.ActiveDist = 12;
    const RouteSnapshot before = snapshot(t);

    QCOMPARE(int(append_to_route(t.ctx, {indices, alt, spd, true})), outcome);
    QVERIFY(snapshot(t) == before);
    QCOMPARE(t.state.route.RouteCount, rows);
    QCOMPARE(t.zaz.RouteRows(), rows);
    QCOMPARE(t.box.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
  }

  // Lists that disagree with Route take nothing (no row lands past a list's end).
  void mismatched_lists() {
    test::TestContext t;
    const int i = t.state.waypoints.append("V", "Choo Choo (GQO)", "115.80", 35.0, -85.15);
    route_of(t, 2, true);
    // Route now counts three rows while the lists hold two, so appending would put a row past the
    // lists' end.
    t.state.route.RouteCount = 3;
    QCOMPARE(append_to_route(t.ctx, {{i}, "0", "0"}), RouteAppend::ListsMismatch);
    QCOMPARE(t.zaz.RouteRows(), 2);
  }

  // The planner's own: the distances restart while the first row is selected.
  void restart_distances_data() {
    QTest::addColumn<bool>("planner");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("dist");
    // Only the planner with row 0 selected resets both distances to 0; another selected row, or
    // the go-to window with row 0, keeps the 12 set below.
    QTest::newRow("planner, row 0") << true << 0 << 0;
    QTest::newRow("planner, row 1") << true << 1 << 12;
    QTest::newRow("go-to, row 0") << false << 0 << 12;
  }
  void restart_distances() {
    QFETCH(bool, planner);
    QFETCH(int, selected);
    QFETCH(int, dist);
    test::TestContext t;
    const int i = t.state.waypoints.append("V", "Choo Choo (GQO)", "115.80", 35.0, -85.15);
    route_of(t, 2, true);
    t.zaz.select_row(selected);
    t.state.leg.ActiveDist = t.state.leg.NextDist = 12;
    QCOMPARE(append_to_route(t.ctx, {{i}, "0", "0", planner}), RouteAppend::Appended);
    QCOMPARE(int(t.state.leg.ActiveDist), dist);
    QCOMPARE(int(t.state.leg.NextDist), dist);
  }
};

QTEST_GUILESS_MAIN(TstRouteAppend)
#include "tst_route_append.moc"
