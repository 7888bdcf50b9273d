// The map planner's drawing: every store object of the chosen kind with one
// picking row each, the label table, the aircraft picture and its place
// before and after a recentre, the route, and no drawing while the frame is
// dragged.
#include "planner_fixture.h"

#include <QTest>

using namespace sv;

class TstPlannerScene : public QObject {
  Q_OBJECT
 private slots:
  void projection_and_rows() {
    test::PlannerFixture f;
    const int near = f.add("V", QStringLiteral("River City (RVC)"), 41, -74);
    f.add("A", QStringLiteral("Airport"), 40.5, -75);  // the VOR overlay alone
    f.add("C", QStringLiteral("Station"), 40, -75);   // stations never
    const int far = f.add("V", QStringLiteral("Far away"), -30, 100);  // no distance window
    QVERIFY(f.draw());
    QCOMPARE(f.planner.PlannerHitCount(), 2);
    const HitRow& r = f.planner.PlannerHitTable[0];
    QCOMPARE(r.index, near);
    QCOMPARE(r.x, 165.0);  // 150 + 15 units a degree at zoom 3
    QCOMPARE(r.y, 135.0);
    QCOMPARE(f.planner.PlannerHitTable[1].index, far);
    QCOMPARE(f.planner.PlannerHitTable[1].y, 150.0 + 15 * 70);
    QCOMPARE(f.count(SceneShape::Circle), 2);
    QCOMPARE(f.t.state.display.HitCount, 0);  // the displays' own table is not the planner's
  }

  void labels_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::newRow("airport with code") << "A" << "Name (XYZ)" << "Name " << 1.5 << -4.5;
    QTest::newRow("airport without") << "A" << "Plain Field" << "Plain Field" << 1.5 << -4.5;
    QTest::newRow("VOR with code") << "V" << "Name (XYZ)" << "XYZ" << -3.5 << 3.0;
    QTest::newRow("VOR without") << "V" << "Plain" << "Plain" << -3.5 << 3.0;
    QTest::newRow("NDB cut to 8") << "N" << "Long Beacon Name" << "Long Bea" << -3.5 << 3.0;
    QTest::newRow("waypoint cut to 5") << "W" << "ABCDEFG" << "ABCDE" << -3.5 << 3.0;
  }
  void labels() {
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(double, dx);
    QFETCH(double, dy);
    test::PlannerFixture f;
    f.display().Show_V = false;
    f.display().*(type == u"A"   ? &DisplayState::Show_A
                  : type == u"V" ? &DisplayState::Show_V
                  : type == u"N" ? &DisplayState::Show_N
                                 : &DisplayState::Show_W) = true;
    f.add(type.toLatin1().constData(), name, 40, -75);
    QVERIFY(f.draw());
    QCOMPARE(f.labels(), QStringList{label});
    for (const SceneShape& s : f.scene.shapes.shapes)
      if (s.kind == SceneShape::Text) {
        QCOMPARE(s.x1, 150 + dx);
        QCOMPARE(s.y1, 150 + dy);
      }
  }

  void names_off_and_overlays_off() {
    test::PlannerFixture f;
    for (int i = 0; i < 3; ++i) f.add("V", QStringLiteral("V%1 (V%1X)").arg(i), 40 + i, -75);
    f.planner.names_lit = false;
    QVERIFY(f.draw());
    QCOMPARE(f.planner.PlannerHitCount(), 3);
    QVERIFY(f.labels().isEmpty());

    // Another window left the weather overlay on: the planner draws no object.
    f.display().reset_overlays();
    f.display().Show_V = false;
    f.display().Show_C = true;
    f.planner.names_lit = true;
    QVERIFY(f.draw());
    QCOMPARE(f.planner.PlannerHitCount(), 0);
    QCOMPARE(f.count(SceneShape::Circle), 0);
  }

  void picture_data() {
    QTest::addColumn<double>("hdg");
    QTest::addColumn<double>("var");
    QTest::addColumn<int>("picture");
    QTest::newRow("5 less 10 is 355") << 5.0 << 10.0 << 0;
    QTest::newRow("355 with 340 is 15") << 355.0 << 340.0 << 1;
    QTest::newRow("east") << 90.0 << 0.0 << 4;
  }
  void picture() {
    QFETCH(double, hdg);
    QFETCH(double, var);
    QFETCH(int, picture);
    test::PlannerFixture f;
    f.t.sim.hdg = hdg;
    f.t.sim.magvar = var;
    f.t.state.display.PrecipCount = 5;
    QVERIFY(f.draw());
    QCOMPARE(f.scene.plane, picture);
    QCOMPARE(f.t.state.display.PrecipCount, 0);
  }

  // In the middle until the first recentre, then where the aircraft is.
  void aircraft_place() {
    test::PlannerFixture f;
    f.planner.PlannerCentreLat = 42;  // moved away, but not by a recentre
    f.t.sim.lat = 41;
    f.t.sim.log_reads = true;
    QVERIFY(f.draw());
    QCOMPARE(f.scene.plane_left, 145.0);
    QCOMPARE(f.scene.plane_top, 142.0);
    QVERIFY(!f.t.sim.calls.contains(QStringLiteral("get_curr_lat()")));

    f.planner.PanFromLat = 40;
    QVERIFY(f.draw());
    QCOMPARE(f.planner.PlaneY, 165.0);  // 1 degree south of the centre
    QCOMPARE(f.planner.PlaneX, 150.0);
    QCOMPARE(f.scene.plane_left, 145.0);
    QCOMPARE(f.scene.plane_top, 158.0);
  }

  void route() {
    test::PlannerFixture f;
    Route& r = f.t.state.route;
    r.RouteCount = 2;
    r.RouteLat[0] = 41;
    r.RouteLon[0] = -75;
    r.RouteLat[1] = 42;
    r.RouteLon[1] = -75;
    QVERIFY(f.draw());  // no target ever given: no route at all
    QCOMPARE(f.count(SceneShape::Line), 0);

    f.t.state.leg.set_target(40, -74);
    f.t.state.leg.set_origin({39, -75});
    QVERIFY(f.draw());
    // Aircraft to the target, the leg from its origin, then the two rows.
    QCOMPARE(f.count(SceneShape::Line), 4);
    QCOMPARE(f.count(SceneShape::Circle), 4);
    const SceneShape& first = f.scene.shapes.shapes.front();
    QCOMPARE(first.kind, SceneShape::Line);
    QCOMPARE(first.x1, 150.0);
    QCOMPARE(first.x2, 165.0);
    QCOMPARE(first.colour, qRgb(255, 0, 255));

    f.t.state.leg.has_origin = false;  // no origin and no active name: only the rows
    QVERIFY(f.draw());
    QCOMPARE(f.count(SceneShape::Line), 2);
  }

  // An empty store draws no object; the aircraft and the route are still drawn.
  void empty_store() {
    test::PlannerFixture f;
    f.t.state.leg.set_target(41, -75);
    f.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("Somewhere"));
    QVERIFY(f.draw());
    QCOMPARE(f.planner.PlannerHitCount(), 0);
    QCOMPARE(f.count(SceneShape::Line), 1);
    QCOMPARE(f.count(SceneShape::Circle), 1);
  }

  void nothing_while_dragging() {
    test::PlannerFixture f;
    f.add("V", QStringLiteral("One"), 40, -75);
    QVERIFY(f.draw());
    f.planner.FrameDragging = true;
    f.add("V", QStringLiteral("Two"), 40, -75);
    f.t.sim.hdg = 90;
    QVERIFY(!f.draw());
    QCOMPARE(f.planner.PlannerHitCount(), 1);
    QCOMPARE(f.scene.plane, 0);
  }
};

QTEST_GUILESS_MAIN(TstPlannerScene)
#include "tst_planner_scene.moc"
