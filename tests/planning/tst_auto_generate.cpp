// Auto-Generate: the course and distance rule, the step, the hop rules on a
// small store, and the editor's checks, questions and exits.
#include "plan_editor_fixture.h"
#include "planning/auto_generate.h"
#include "planning/gps_data.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

#include <QTest>

using namespace sv;

namespace {

QStringList names(const GeneratedRoute& r) {
  QStringList out;
  for (const GeneratedPoint& p : r.points) out.append(p.name);
  return out;
}

WaypointStore store_of(const QList<std::tuple<const char*, const char*, double, double>>& entries) {
  WaypointStore store;
  for (const auto& [type, name, lat, lon] : entries) store.append(QLatin1String(type), QLatin1String(name), {}, lat, lon);
  return store;
}

constexpr auto kGenerateFailed = "An error occured while Auto-generating your flight plan.";

}  // namespace

class TestAutoGenerate : public QObject {
  Q_OBJECT
 private slots:
  void course_and_distance_data() {
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("course");
    QTest::addColumn<double>("dist");
    QTest::newRow("east along the equator") << 0.0 << 0.0 << 0.0 << 1.0 << 90.0 << 60.0;
    QTest::newRow("north") << 0.0 << 0.0 << 1.0 << 0.0 << 0.0 << 60.0;
    QTest::newRow("west, leaving north of west") << 10.0 << 10.0 << 10.0 << 9.0 << 270.09 << 59.09;
    QTest::newRow("south") << 10.0 << 10.0 << 9.0 << 10.0 << 180.0 << 60.0;
    QTest::newRow("one point twice") << 33.6367 << -84.4281 << 33.6367 << -84.4281 << 0.0 << 0.0;
    QTest::newRow("across the date line") << 10.0 << 170.0 << 12.0 << -170.0 << 82.3 << 1183.8;
  }
  void course_and_distance() {
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    QFETCH(double, course);
    QFETCH(double, dist);
    const auto h = GET_GPS_DATA(lat1, lon1, lat2, lon2, QStringLiteral("H"));
    const auto d = GET_GPS_DATA(lat1, lon1, lat2, lon2, QStringLiteral("D"));
    QVERIFY(h && d);
    QVERIFY2(qAbs(*h - course) < 0.6 && qAbs(*d - dist) < 0.6, qPrintable(QStringLiteral("%1 / %2").arg(*h).arg(*d)));
    if (course == 270.09) QVERIFY(qAbs(*h - 270.09) < 0.005 && qAbs(*d - 59.09) < 0.005);
    QVERIFY(!GET_GPS_DATA(lat1, lon1, lat2, lon2, QStringLiteral("X")));
  }

  // Along a meridian the steps leave the course a hair off north or south,
  // and no longitude of 0 is moved off the meridian: due south is in the
  // south-east quadrant. A destination on the equator is taken where it is.
  void quadrant_along_a_meridian_data() {
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<int>("quadrant");
    QTest::addColumn<double>("dist");
    QTest::newRow("south") << 35.875 << -90.5886111111111 << 30.0875 << -90.5886111111111 << 2 << 347.25;
    QTest::newRow("south on the prime meridian") << 51.0 << 0.0 << 50.0 << 0.0 << 2 << 60.0;
    QTest::newRow("north on the prime meridian") << 50.0 << 0.0 << 51.0 << 0.0 << 1 << 60.0;
    QTest::newRow("south to the equator") << 1.0 << 10.0 << 0.0 << 10.0 << 2 << 60.0;
  }
  void quadrant_along_a_meridian() {
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    QFETCH(int, quadrant);
    QFETCH(double, dist);
    const auto leg = gps_leg(lat1, lon1, lat2, lon2);
    QVERIFY(leg);
    QCOMPARE(compass_quadrant(leg->course), quadrant);
    QVERIFY2(qAbs(leg->course - (quadrant == 1 ? 0 : 180)) < 0.001, qPrintable(QString::number(leg->course, 'g', 12)));
    QVERIFY2(qAbs(leg->dist_nm - dist) < 0.01, qPrintable(QString::number(leg->dist_nm, 'g', 12)));
  }

  void step_data() {
    QTest::addColumn<QString>("wdst");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("after");
    QTest::newRow("not a number") << "abc" << 50 << "50";
    QTest::newRow("above 200") << "500" << 200 << "500";
    QTest::newRow("below 20") << "5" << 20 << "5";
    QTest::newRow("half to even") << " 42.5 " << 42 << " 42.5 ";
    QTest::newRow("beyond 16 bits") << "70000" << -1 << "70000";
  }
  void step() {
    QFETCH(QString, wdst);
    QFETCH(int, step);
    QFETCH(QString, after);
    QCOMPARE(auto_generate_step(wdst).value_or(-1), step);
    QCOMPARE(wdst, after);
  }

  // North-east from 10N 10E: an entry behind the probe or off the arrival's
  // quadrant is never taken however near; only ticked types are; airports and
  // weather stations never are.
  void hops_take_the_nearest_navaid_ahead() {
    const WaypointStore store = store_of({{"V", "BEHIND", 10.6, 10.56},  {"V", "NORTHWEST", 10.65, 10.55},
                                          {"A", "AIRPORT", 10.72, 10.62}, {"C", "STATION", 10.72, 10.63},
                                          {"W", "FIX", 10.73, 10.64},     {"N", "NDB", 10.9, 10.8},
                                          {"V", "VOR", 11.0, 10.9}});
    const LatLon depart{10, 10}, arrive{11.2, 11.2};
    const RouteTypes all{true, true, true};
    QCOMPARE(names(generate_route(store, depart, arrive, 50, all)), QStringList{"FIX"});
    QCOMPARE(names(generate_route(store, depart, arrive, 50, {false, true, false})), QStringList{"NDB"});
    QCOMPARE(names(generate_route(store, depart, arrive, 50, {true, false, false})), QStringList{"VOR"});
    // Within one step: departure and arrival only.
    const GeneratedRoute near = generate_route(store, depart, {10.5, 10.5}, 50, all);
    QVERIFY(!near.failed && near.points.isEmpty());
  }

  // The name chosen last is passed over in the next hop, even when another
  // entry of that name is then the nearest; two hops later it may come back.
  void no_name_twice_in_a_row() {
    const WaypointStore store =
        store_of({{"V", "TWIN", 10.6, 10.6}, {"V", "TWIN", 11.1, 11.1}, {"V", "OTHER", 11.3, 11.3}, {"V", "TWIN", 11.85, 11.85}});
    const GeneratedRoute r = generate_route(store, {10, 10}, {12.2, 12.2}, 30, {true, false, false});
    QVERIFY(!r.failed);
    QCOMPARE(names(r), (QStringList{"TWIN", "OTHER", "TWIN"}));
    QCOMPARE(r.points[2].pos.lat, 11.85);
  }

  // A hop without a navaid ends the run at once, with the points found so far.
  void a_hop_without_a_navaid_fails_at_once() {
    const WaypointStore store = store_of({{"V", "ONLY", 10.8, 10.8}});
    const GeneratedRoute r = generate_route(store, {10, 10}, {14, 14}, 50, {true, false, false});
    QVERIFY(r.failed);
    QCOMPARE(names(r), QStringList{"ONLY"});
    QVERIFY(generate_route(WaypointStore{}, {10, 10}, {14, 14}, 50, {true, true, true}).failed);
  }

  // A route that needs more than 199 points is refused with the 199 the plan holds.
  void too_long_a_route_fails() {
    WaypointStore store;
    for (int i = 1; i <= 800; ++i) store.append(QStringLiteral("W"), QStringLiteral("W%1").arg(i), {}, i * 0.1, i * 0.1);
    const GeneratedRoute r = generate_route(store, {0, 0}, {80, 80}, 20, {false, false, true});
    QVERIFY(r.failed);
    QCOMPARE(r.points.size(), kMostGeneratedPoints);
  }

  void editor_checks_change_nothing_data() {
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("message");
    QTest::newRow("departure") << "depart" << "Invalid entry in Depart box.";
    QTest::newRow("arrival") << "arrive" << "Invalid entry in Arrive box.";
    QTest::newRow("types") << "types"
                           << "You must have at least one waypoint type selected to auto-generate a flight plan.";
    QTest::newRow("database None") << "database" << "Incorrect database entry detected. You can't Auto-generate a plan "
                                                    "with 'None' selected for database access in the Skyvane 98 "
                                                    "settings. Go into Settings and change Database Access.";
  }
  void editor_checks_change_nothing() {
    QFETCH(QString, missing);
    QFETCH(QString, message);
    test::EditorFixture f;
    f.plan({"B", "C"});
    if (missing != u"depart") {
      f.find("A");
      f.e().set_depart();
    }
    if (missing != u"arrive") {
      f.find("E");
      f.e().set_arrival();
    }
    if (missing == u"types") f.e().set_route_types({false, false, false});
    if (missing == u"database") f.t.state.parms.Wayp = 3;
    f.e().auto_generate();
    QCOMPARE(f.t.box.texts(), QStringList{message});
    QCOMPARE(f.names(), (QStringList{"B", "C"}));
  }

  // The fixture's points and "NE" at 35N 81W; the store holds B, C and D between A and NE.
  static void route_ends(test::EditorFixture& f) {
    test::put_wps(f.t.folder, {test::wps("NE", "W", 35.0, -81.0)});
    f.find("A");
    f.e().set_depart();
    f.find("NE");
    f.e().set_arrival();
    f.e().set_route_types({false, false, true});
  }
  static void fill_store(test::EditorFixture& f, int points = 3) {
    const std::tuple<const char*, double, double> all[] = {{"B", 33.7, -83.2}, {"C", 34.3, -82.4}, {"D", 34.8, -81.6}};
    for (int i = 0; i < points; ++i)
      f.t.state.waypoints.append("W", QLatin1String(std::get<0>(all[i])), {}, std::get<1>(all[i]), std::get<2>(all[i]));
  }

  // With the store not loaded the user is asked first; the old plan stays
  // until the generation starts.
  void store_question_keeps_the_plan_until_the_run() {
    for (const QList<int>& answers : {QList<int>{kCancel}, QList<int>{kOk, kNo}, QList<int>{kOk, kYes}}) {
      test::EditorFixture f;
      int loads = 0;
      f.t.hooks.Load_Waypoints = [&] {
        ++loads;
        fill_store(f);
      };
      f.t.zaz.set_text(Zaz::Text8, "0");
      f.plan({"X", "Y"});
      route_ends(f);
      f.t.box.answers = answers;
      f.e().auto_generate();
      QCOMPARE(loads, answers.size() > 1 ? 1 : 0);
      QCOMPARE(f.t.state.wx.MsgAnswer, int16_t(answers.last()));
      QCOMPARE(f.names(), answers.last() == kYes ? QStringList({"A", "B", "C", "D", "NE"}) : QStringList({"X", "Y"}));
    }
  }

  // A finished run: the departure row at 0/0, the route and the arrival with
  // the boxes' texts; both names are spent and the probe stands on the last point.
  void a_run_fills_the_plan() {
    test::EditorFixture f;
    f.t.zaz.set_text(Zaz::Text8, "1");
    fill_store(f);
    f.plan({"X"});
    route_ends(f);
    f.e().set_text(PlanEditor::AltHld, "9000");
    f.e().set_text(PlanEditor::Speed, "0.72");
    f.e().set_text(PlanEditor::WDST, "abc");
    f.e().auto_generate();
    QCOMPARE(f.t.box.shown.size(), 0);
    QCOMPARE(f.e().text(PlanEditor::WDST), QString("50"));
    QCOMPARE(f.dump(), (QStringList{"A 0 0 | 33 -84 0 0", "B 9000 0.72 | 33.7 -83.2 9000 1",
                                    "C 9000 0.72 | 34.3 -82.4 9000 1", "D 9000 0.72 | 34.8 -81.6 9000 1",
                                    "NE 9000 0.72 | 35 -81 9000 1"}));
    QCOMPARE(f.e().text(PlanEditor::Depart), QString());
    QCOMPARE(f.e().text(PlanEditor::Arrive), QString());
    QCOMPARE(f.e().text(PlanEditor::FWAYP), QString());
    QVERIFY(!f.e().next_enabled());
    QCOMPARE(f.e().depart_position().lon, -81.6);
    QCOMPARE(f.e().PlanSaved(), int16_t(0));
  }

  // The error exit keeps the rows found so far and the names, and puts the
  // departure position back so that the next run starts from the departure.
  void error_exit_puts_the_departure_back_data() {
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("no navaid further on") << "5000" << QStringList{"A", "B"};
    QTest::newRow("altitude no number") << "high" << QStringList{"A"};
  }
  void error_exit_puts_the_departure_back() {
    QFETCH(QString, alt);
    QFETCH(QStringList, rows);
    test::EditorFixture f;
    f.t.zaz.set_text(Zaz::Text8, "1");
    fill_store(f, 1);
    route_ends(f);
    f.e().set_text(PlanEditor::AltHld, alt);
    f.e().auto_generate();
    QCOMPARE(f.t.box.shown.size(), 1);
    QVERIFY(f.t.box.shown[0].text.startsWith(QLatin1String(kGenerateFailed)));
    QCOMPARE(f.t.box.shown[0].title, QString("Error!"));
    QCOMPARE(f.names(), rows);
    QCOMPARE(f.e().text(PlanEditor::Depart), QString("A"));
    QCOMPARE(f.e().text(PlanEditor::Arrive), QString("NE"));
    QCOMPARE(f.e().depart_position().lon, -84.0);
  }
};

QTEST_GUILESS_MAIN(TestAutoGenerate)
#include "tst_auto_generate.moc"
