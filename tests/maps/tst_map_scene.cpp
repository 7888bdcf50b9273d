// The moving map's drawing: heading and aircraft picture, the north-up
// projection and its strict 4-degree box, cloud symbols and echoes, the
// picking table's room, the route and the caption.
#include "map_fixture.h"

#include "efis/palette.h"

#include <QTest>

using namespace sv;

// Each test builds its own MapFixture, sets the simulator and display state, calls draw and then
// reads the display's hit table and counters and the scene's shapes, so no state carries from one
// test to the next.
class TstMapScene : public QObject {
  Q_OBJECT
 private slots:
  void heading_and_picture_data() {
    QTest::addColumn<double>("hdg");
    QTest::addColumn<double>("var");
    QTest::addColumn<int>("mag");
    QTest::addColumn<int>("picture");
    // The magnetic heading is the true heading less the variation, brought back into range: 5 - 10
    // = -5 gives 355, and 10 - 330 = -320 gives 40.
    QTest::newRow("5 less 10 wraps to 355") << 5.0 << 10.0 << 355 << 0;
    QTest::newRow("355 with 350 wraps to 5") << 355.0 << 350.0 << 5 << 0;
    QTest::newRow("10 with 330") << 10.0 << 330.0 << 40 << 2;
    // These rows mark the picture's bounds: 11 still gives picture 0 and 12 gives 1, 349 gives 15
    // and 350 is back to 0.
    QTest::newRow("11") << 11.0 << 0.0 << 11 << 0;
    QTest::newRow("12") << 12.0 << 0.0 << 12 << 1;
    QTest::newRow("34") << 34.0 << 0.0 << 34 << 1;
    QTest::newRow("349") << 349.0 << 0.0 << 349 << 15;
    QTest::newRow("350") << 350.0 << 0.0 << 350 << 0;
    // A heading of exactly 360 stays 360 rather than becoming 0, and it shows picture 0.
    QTest::newRow("360") << 360.0 << 0.0 << 360 << 0;
  }
  void heading_and_picture() {
    QFETCH(double, hdg);
    QFETCH(double, var);
    QFETCH(int, mag);
    QFETCH(int, picture);
    test::MapFixture f;
    f.t.sim.hdg = hdg;
    f.t.sim.magvar = var;
    QVERIFY(f.draw());
    QCOMPARE(f.display().MagHdg, mag);
    QCOMPARE(f.scene.plane, picture);
  }

  // One degree moves a mark 15 map units, east raising x and north lowering y, so 41, -74 lands at
  // 65, 35. Marks exactly 4 degrees away are left out, while 43.99 is kept.
  void projection_and_box() {
    test::MapFixture f;
    const int ne = f.add("V", QStringLiteral("River City (RVC)"), 41, -74);
    const int whole = f.add("V", QStringLiteral("River City"), 40, -75.5);
    f.add("V", QStringLiteral("Four north"), 44, -75);
    f.add("V", QStringLiteral("Four east"), 40, -71);
    const int almost = f.add("V", QStringLiteral("Almost four"), 43.99, -75);
    f.add("A", QStringLiteral("Airport"), 40.5, -75);  // the VOR overlay alone
    QVERIFY(f.draw());
    // The airport is not counted because only the VOR overlay is on, and the hit table starts at
    // row 1.
    QCOMPARE(f.display().HitCount, 3);
    const HitRow& r = f.display().HitTable[1];
    QCOMPARE(r.index, ne);
    QCOMPARE(r.x, 65.0);
    QCOMPARE(r.y, 35.0);
    QCOMPARE(f.display().HitTable[2].index, whole);
    QCOMPARE(f.display().HitTable[3].index, almost);
    // 43.99 is 3.99 degrees north, so y = 50 - 3.99 * 15 = -9.85: off the map but still given a
    // row.
    QVERIFY(f.display().HitTable[3].y < 0);  // off the map, still a row
    QStringList labels;
    for (const SceneShape& s : f.scene.shapes.shapes)
      if (s.kind == SceneShape::Text) labels << f.scene.shapes.text_of(s);
    // A name with a bracketed ident is labelled by the ident alone; a name without one is labelled
    // in full.
    QCOMPARE(labels, (QStringList{"RVC", "River City", "Almost four"}));
  }

  void stations() {
    test::MapFixture f;
    const int wet = f.station(40, -75, 0x00FF00, 0x00FF00, 7);
    const int dry = f.station(41, -75, 0x00FF00, 0, 0);
    f.display().Show_V = false;
    f.display().Show_C = true;
    QVERIFY(f.draw());
    QCOMPARE(f.count(SceneShape::Outline), 68);
    QCOMPARE(f.count(SceneShape::Filled), 11);  // the cloud legend
    // A cloud symbol's row takes its corner, 2 units up and left of the station's point at 50, 50.
    QCOMPARE(f.display().HitTable[1].x, 48.0);  // the corner point (x - 2, y - 2)
    QCOMPARE(f.display().HitTable[1].y, 48.0);

    f.display().Show_C = false;
    f.display().Show_P = true;
    QVERIFY(f.draw());
    // With echoes shown, the dry station, which has 0 precipitation, gets neither an echo nor a
    // hit row.
    QCOMPARE(f.display().HitCount, 1);  // no precipitation, no echo and no row
    QCOMPARE(f.display().HitTable[1].index, wet);
    QCOMPARE(f.display().HitTable[1].x, 50.0);
    QCOMPARE(f.display().PrecipCount, 1);
    QCOMPARE(f.scene.shapes.precip[0].left, 45.0);
    QCOMPARE(f.scene.shapes.precip[0].picture, 6);
    QCOMPARE(f.count(SceneShape::Filled), 3);  // the precipitation legend
    Q_UNUSED(dry);
  }

  void room_for_echoes_and_rows() {
    test::MapFixture f;
    // There are 27 stations with precipitation 1 to 27, but only 26 echoes and 26 rows are kept.
    for (int k = 0; k < 27; ++k) f.station(40 + 0.01 * k, -75, 1, 0x00FF00, 1 + k % 45);
    f.display().Show_V = false;
    f.display().Show_P = true;
    QVERIFY(f.draw());
    QCOMPARE(f.display().PrecipCount, 26);
    QCOMPARE(f.display().HitCount, 26);

    test::MapFixture g;
    // The 3500 VORs are all drawn, but the hit table fills only up to kHitRows and keeps the first
    // ones in drawing order.
    for (int k = 0; k < 3500; ++k) g.add("V", QStringLiteral("V"), 40 + 0.0005 * k, -75);
    QVERIFY(g.draw());
    QCOMPARE(g.display().kept_hits(), kHitRows);
    QCOMPARE(static_cast<int>(g.scene.objects.size()), 3500);  // all drawn
    QCOMPARE(g.display().HitTable[kHitRows].index, kHitRows);
  }

  void route_data() {
    QTest::addColumn<bool>("origin");
    QTest::addColumn<double>("prev_lat");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("circles");
    QTest::addColumn<QRgb>("first_line");
    // An origin adds one line and one circle, and it changes the first line's colour. An origin on
    // the equator still counts as a point.
    QTest::newRow("from a previous point") << true << 39.0 << 4 << 4 << kPalette[7];
    QTest::newRow("from a point on the equator") << true << 0.0 << 4 << 4 << kPalette[7];
    QTest::newRow("no previous point") << false << 0.0 << 3 << 3 << kPalette[13];
  }
  void route() {
    QFETCH(bool, origin);
    QFETCH(double, prev_lat);
    QFETCH(int, lines);
    QFETCH(int, circles);
    QFETCH(QRgb, first_line);
    test::MapFixture f;
    f.display().Show_V = false;
    f.t.state.leg.set_target(41, -75);
    if (origin) f.t.state.leg.set_origin({prev_lat, -76});
    Route& r = f.t.state.route;
    r.RouteCount = 2;
    r.RouteLat[0] = 42;
    r.RouteLon[0] = -75;
    r.RouteLat[1] = 42;
    r.RouteLon[1] = -74;
    QVERIFY(f.draw());
    QCOMPARE(f.count(SceneShape::Line), lines);
    QCOMPARE(f.count(SceneShape::Circle), circles);
    const SceneShape& first = f.scene.shapes.shapes.front();
    QCOMPARE(first.colour, first_line);
    QCOMPARE(first.x1, 50.0);
    QCOMPARE(first.y2, 35.0);
    // The destination at 42, -74 lies 2 degrees north and 1 east, which gives 65, 50 - 30 = 20.
    const SceneShape& last = f.scene.shapes.shapes.back();  // the destination's circle
    QCOMPARE(last.x1, 65.0);
    QCOMPARE(last.y1, 20.0);
  }

  // Without an active target, no route line is drawn, even with route points set.
  void no_target_no_route() {
    test::MapFixture f;
    f.t.state.route.RouteCount = 2;
    QVERIFY(f.draw());
    QCOMPARE(f.count(SceneShape::Line), 0);
  }

  // Once Label14 names another window, draw returns false and leaves the last results as they
  // were: one row, a heading of 0 and one object.
  void draws_only_while_the_map_is_in_use() {
    test::MapFixture f;
    f.add("V", QStringLiteral("V"), 40, -75);
    QVERIFY(f.draw());
    f.t.zaz.set_text(Zaz::Label14, QStringLiteral("efis"));
    f.t.sim.hdg = 90;
    f.t.state.waypoints.WaypCount = 0;
    QVERIFY(!f.draw());
    QCOMPARE(f.display().HitCount, 1);
    QCOMPARE(f.display().MagHdg, 0);
    QCOMPARE(f.scene.objects.size(), size_t{1});
  }

  // While minimised, the caption joins the distance and the heading with "@"; otherwise it is
  // "Map".
  void caption() {
    test::MapFixture f;
    f.t.zaz.set_text(Zaz::Dist, QStringLiteral("25"));
    f.t.zaz.set_text(Zaz::Hdg, QStringLiteral("270"));
    f.minimised = true;
    QVERIFY(f.draw());
    QCOMPARE(f.scene.caption, QStringLiteral("25@270"));
    f.minimised = false;
    QVERIFY(f.draw());
    QCOMPARE(f.scene.caption, QStringLiteral("Map"));
  }
};

QTEST_GUILESS_MAIN(TstMapScene)
#include "tst_map_scene.moc"
