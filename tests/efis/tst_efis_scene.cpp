/*
 * Checks what one drawing of the EFIS puts into its scene and display state. It covers where store
 * entries are projected, the magnetic heading, the wind arrow, culling, weather symbols and
 * legends, the caps on pictures and hit rows, the zoom rings, when a drawing is skipped, the time
 * en route, the route overlay and the caption. Each test builds a fresh EfisFixture, sets the
 * simulator readings, main-window texts or store entries it needs, and calls draw(). It then reads
 * the scene's shapes and texts or the HitTable, whose rows start at index 1.
 */
#include "efis_fixture.h"
#include "efis/palette.h"
#include "shared/display_helpers.h"

#include <QTest>
#include <cmath>

using namespace sv;
using test::EfisFixture;

namespace {
// Positions match to within 0.005 display units, so expected values written to two decimals still
// compare equal.
bool near(double a, double b) { return std::abs(a - b) < 0.005; }
}  // namespace

class TestEfisScene : public QObject {
  Q_OBJECT
 private slots:
  void projection_data() {
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("hdg");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // At zoom 5 one degree is 25 display units, so the point at 48 N sits at y 65. With the
    // heading at 90, the point one degree east comes to almost the same spot. With the heading at
    // 0, that point lies 25 units to the right, at x 75.
    QTest::newRow("ahead, heading north") << 48.0 << 8.0 << 0.0 << 50.00 << 65.00;
    QTest::newRow("east, heading east") << 47.0 << 9.0 << 90.0 << 49.84 << 65.00;
    QTest::newRow("east, heading north") << 47.0 << 9.0 << 0.0 << 75.00 << 89.82;
  }
  void projection() {
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(double, hdg);
    QFETCH(double, x);
    QFETCH(double, y);
    EfisFixture f;
    f.t.sim.hdg = hdg;
    const int i = f.add("V", QStringLiteral("ZURICH (ZUE)"), lat, lon, QStringLiteral("110.05"));
    QVERIFY(f.draw());
    QCOMPARE(f.display().HitCount, 1);
    const HitRow& row = f.display().HitTable[1];
    QCOMPARE(row.index, i);
    QVERIFY2(near(row.x, x) && near(row.y, y), qPrintable(QStringLiteral("%1 %2").arg(row.x).arg(row.y)));
    QCOMPARE(f.count(SceneShape::Circle), 1);
    // The label is the identifier inside the name's parentheses.
    QCOMPARE(f.scene.texts[0], QStringLiteral("ZUE"));
  }

  void magnetic_heading_data() {
    QTest::addColumn<double>("hdg");
    QTest::addColumn<double>("var");
    QTest::addColumn<int>("mag");
    QTest::addColumn<QString>("text");
    // The expected values are heading minus variation, rounded and folded into 1..360. So 360.4
    // stays 360, 360.6 becomes 1, -0.6 becomes 359, and 10 - 180 = -170 gains 360 to give 190. The
    // text is zero-padded to three digits, as in 001 and 005.
    QTest::newRow("360.4 stays 360") << 360.4 << 0.0 << 360 << "360";
    QTest::newRow("360.6 folds to 1") << 360.6 << 0.0 << 1 << "001";
    QTest::newRow("-0.6 becomes 359") << -0.6 << 0.0 << 359 << "359";
    QTest::newRow("variation 180 adds 360") << 10.0 << 180.0 << 190 << "190";
    QTest::newRow("variation east") << 10.0 << 5.0 << 5 << "005";
  }
  void magnetic_heading() {
    QFETCH(double, hdg);
    QFETCH(double, var);
    QFETCH(int, mag);
    QFETCH(QString, text);
    EfisFixture f;
    f.t.sim.hdg = hdg;
    f.t.sim.magvar = var;
    QVERIFY(f.draw());
    QCOMPARE(f.display().MagHdg, mag);
    QCOMPARE(f.scene.heading, text);
  }

  void wind_sectors_data() {
    QTest::addColumn<QString>("dir");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("speed");
    // The rows sit at arrow boundaries. 338 and 360 give the same arrow, 23 gives the next one,
    // and 160 and 161 fall on either side of a boundary. An empty direction gives no arrow (-1)
    // and a blank speed, even though the speed text is 12.
    QTest::newRow("338") << "338" << 4 << "12";
    QTest::newRow("23") << "23" << 5 << "12";
    QTest::newRow("160") << "160" << 7 << "12";
    QTest::newRow("161") << "161" << 0 << "12";
    QTest::newRow("360 is ahead") << "360" << 4 << "12";
    QTest::newRow("empty") << "" << -1 << "";
  }
  void wind_sectors() {
    QFETCH(QString, dir);
    QFETCH(int, arrow);
    QFETCH(QString, speed);
    EfisFixture f;
    f.t.zaz.set_text(Zaz::WindDir, dir);
    f.t.zaz.set_text(Zaz::WindSpd, QStringLiteral("12"));
    QVERIFY(f.draw());
    QCOMPARE(f.scene.wind_arrow, arrow);
    QCOMPARE(f.scene.wind_speed, speed);
  }

  void culling_is_strict() {
    EfisFixture f;
    // 52.0 N and 13.0 E both lie on the edge of the kept area and are dropped, while 51.99 N 12.99
    // E is drawn, so the bounds are strict.
    f.add("V", QStringLiteral("NORTH EDGE"), 52.0, 8.0);
    f.add("V", QStringLiteral("EAST EDGE"), 47.0, 13.0);
    const int inside = f.add("V", QStringLiteral("INSIDE"), 51.99, 12.99);
    f.add("N", QStringLiteral("NDB HIDDEN"), 47.5, 8.0);  // the VOR overlay only
    QVERIFY(f.draw());
    QCOMPARE(f.display().HitCount, 1);
    QCOMPARE(f.display().HitTable[1].index, inside);
    QCOMPARE(f.scene.texts[0], QStringLiteral("INSIDE"));  // no "(": the whole name
  }

  void weather_stations_data() {
    QTest::addColumn<bool>("clouds");
    QTest::addColumn<bool>("precip");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("outlines");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("legend");
    // Clouds alone give one hit row, 34 outlines and an 11-box legend. Precipitation alone gives
    // one hit row, one picture and a 3-box legend. With both lit the station gets two hit rows,
    // and the legends add up to 14 boxes.
    QTest::newRow("clouds") << true << false << 1 << 34 << 0 << 11;
    QTest::newRow("precipitation") << false << true << 1 << 0 << 1 << 3;
    QTest::newRow("both: two rows") << true << true << 2 << 34 << 1 << 14;
  }
  void weather_stations() {
    QFETCH(bool, clouds);
    QFETCH(bool, precip);
    QFETCH(int, hits);
    QFETCH(int, outlines);
    QFETCH(int, pictures);
    QFETCH(int, legend);
    EfisFixture f;
    f.display().Show_V = false;
    f.display().Show_C = clouds;
    f.display().Show_P = precip;
    f.station(48, 8, 0x00FF00, 0x0000FF, 7);
    QVERIFY(f.draw());
    QCOMPARE(f.display().HitCount, hits);
    QCOMPARE(f.count(SceneShape::Outline), outlines);
    QCOMPARE(f.scene.precip_count, pictures);
    QCOMPARE(f.count(SceneShape::Filled), legend);
    // The cloud hit row is 2 units left of and above (50, 65), where a point at 48 N is projected.
    // The precipitation picture's top-left corner is at (40, 60).
    if (clouds) QVERIFY(near(f.display().HitTable[1].x, 48) && near(f.display().HitTable[1].y, 63));
    if (pictures) {
      QCOMPARE(f.scene.precip[0].picture, 6);
      QVERIFY(near(f.scene.precip[0].left, 40) && near(f.scene.precip[0].top, 60));
    }
  }

  void legends_on_their_row() {
    EfisFixture f;
    f.display().Show_V = false;
    f.display().Show_C = true;
    QVERIFY(f.draw());
    // The cloud legend is drawn even with no stations: 11 filled boxes along y 6, from cyan at x
    // 75 to white at x 95.
    QCOMPARE(f.count(SceneShape::Filled), 11);
    const SceneShape& first = f.scene.shapes.front();
    QCOMPARE(first.colour, qRgb(0, 255, 255));
    QCOMPARE(first.x1, 75.0);
    QCOMPARE(first.y1, 6.0);
    QCOMPARE(f.scene.shapes.back().x1, 95.0);
    QCOMPARE(f.scene.shapes.back().colour, qRgb(255, 255, 255));
  }

  void only_26_precipitation_pictures() {
    EfisFixture f;
    f.display().Show_V = false;
    f.display().Show_P = true;
    // Adds 27 stations 0.1 degree apart, each with precipitation. The 27th gets neither a picture
    // nor a hit row, so all three counts stop at 26.
    for (int k = 0; k < 27; ++k) f.station(47.1 + 0.1 * k, 8, 0, 0x00FF00, 1);
    QVERIFY(f.draw());
    QCOMPARE(f.scene.precip_count, 26);
    QCOMPARE(f.display().PrecipCount, int16_t(26));
    QCOMPARE(f.display().HitCount, 26);
  }

  void many_symbols_keep_3000_rows() {
    EfisFixture f;
    // k % 70 steps latitude and k / 70 steps longitude, each by 0.01 degree, giving a 70 by 50
    // grid of 3500 VORs.
    for (int k = 0; k < 3500; ++k) f.add("V", QStringLiteral("V"), 47 + (k % 70) * 0.01, 8 + (k / 70) * 0.01);
    QVERIFY(f.draw());
    QCOMPARE(f.display().HitCount, 3500);
    // HitCount counts every symbol drawn, but only 3000 rows are kept. The last kept row is still
    // found by pick_nearest from 0.001 units away.
    QCOMPARE(f.display().kept_hits(), 3000);
    const HitRow& last = f.display().HitTable[3000];
    QCOMPARE(pick_nearest(f.display(), last.x + 0.001, last.y), last.index);
  }

  void zoom_steps_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QString>("outer");
    QTest::addColumn<double>("y");
    // For variants 0 and 2 the point one degree ahead lands at y = 90 - 5 × zoom: 75 at zoom 3, 65
    // at 5, 15 at 15, and -160, off the top, at 50. A zoom of 2 is stored back as 3. The ring
    // figures depend on the variant, and zoom 15 shows none.
    QTest::newRow("2 counts as 3") << 2 << 0 << 3 << "150"
                                   << "290" << 75.0;
    QTest::newRow("2 counts as 3, table B") << 2 << 1 << 3 << "120"
                                            << "220" << 69.0;
    QTest::newRow("5") << 5 << 0 << 5 << "80"
                       << "180" << 65.0;
    QTest::newRow("15: no figures") << 15 << 0 << 15 << ""
                                    << "" << 15.0;
    QTest::newRow("50") << 50 << 2 << 50 << "8"
                        << "15" << -160.0;
  }
  void zoom_steps() {
    QFETCH(int, zoom);
    QFETCH(int, variant);
    QFETCH(int, stored);
    QFETCH(QString, inner);
    QFETCH(QString, outer);
    QFETCH(double, y);
    EfisFixture f;
    f.window.variant = static_cast<EfisVariant>(variant);
    f.t.state.parms.Spec_Efis = static_cast<int16_t>(variant);
    f.display().Zoom = zoom;
    f.add("V", QStringLiteral("AHEAD"), 48, 8);
    QVERIFY(f.draw());
    QCOMPARE(f.display().Zoom, stored);
    QCOMPARE(f.scene.range_inner, inner);
    QCOMPARE(f.scene.range_outer, outer);
    QVERIFY2(near(f.display().HitTable[1].y, y), qPrintable(QString::number(f.display().HitTable[1].y)));
  }

  void guard_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("spec_efis");
    QTest::addColumn<QString>("in_use");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("drawn");
    // Floating is skipped when Spec_Efis names another kind or Label14 names another window.
    // Special ignores Label14 but is skipped while dragged. Panel is drawn only with Label14 set
    // to efis and is skipped while resized.
    QTest::newRow("floating") << 0 << 0 << "efis" << false << true;
    QTest::newRow("floating, another kind chosen") << 0 << 1 << "efis" << false << false;
    QTest::newRow("floating, map in use") << 0 << 0 << "map" << false << false;
    QTest::newRow("Special ignores Label14") << 1 << 1 << "" << false << true;
    QTest::newRow("Special while dragged") << 1 << 1 << "" << true << false;
    QTest::newRow("Panel needs efis in use") << 2 << 2 << "" << false << false;
    QTest::newRow("Panel while resized") << 2 << 2 << "efis" << true << false;
  }
  void guard() {
    QFETCH(int, variant);
    QFETCH(int, spec_efis);
    QFETCH(QString, in_use);
    QFETCH(bool, held);
    QFETCH(bool, drawn);
    EfisFixture f;
    f.window.variant = static_cast<EfisVariant>(variant);
    f.window.held = held;
    f.t.state.parms.Spec_Efis = static_cast<int16_t>(spec_efis);
    f.t.zaz.set_text(Zaz::Label14, in_use);
    f.add("V", QStringLiteral("X"), 48, 8);
    // HitCount is preset to 77, so a skipped drawing shows by leaving it untouched. With log_reads
    // on, the call log shows whether the simulator was read at all.
    f.display().HitCount = 77;
    f.t.sim.log_reads = true;
    QCOMPARE(f.draw(), drawn);
    QCOMPARE(f.display().HitCount, drawn ? 1 : 77);
    QCOMPARE(f.t.sim.calls.isEmpty(), !drawn);
  }

  void time_en_route_data() {
    QTest::addColumn<double>("tas");
    QTest::addColumn<QString>("hold");
    QTest::addColumn<double>("row_speed");
    QTest::addColumn<QString>("ete");
    // 120 nm to the active point due north, and 120 more to route row 0 (a
    // hair over each, so that no rounding lands a minute short).
    QTest::newRow("160 knots") << 160.0 << "250" << -1.0 << "ETE: 00:45";
    QTest::newRow("on the ground, Mach 0.8 hold") << 10.0 << "0.8" << -1.0 << "ETE: 00:15";
    QTest::newRow("empty speed hold") << 160.0 << "" << -1.0 << "ETE:   N/A";
    QTest::newRow("a 15 knot row") << 160.0 << "250" << 15.0 << "ETE:   N/A";
    QTest::newRow("row speed 0 on the ground") << 10.0 << "250" << 0.0 << "ETE:   N/A";
    QTest::newRow("row speed 0 flying") << 160.0 << "250" << 0.0 << "ETE: 01:30";
  }
  void time_en_route() {
    QFETCH(double, tas);
    QFETCH(QString, hold);
    QFETCH(double, row_speed);
    QFETCH(QString, ete);
    EfisFixture f;
    f.t.sim.lat = 1;
    f.t.sim.tas = tas;
    f.active(QStringLiteral("ACTIVE"), 3.0005, 8);
    f.t.zaz.set_text(Zaz::SpdHold, hold);
    if (row_speed >= 0) {
      f.t.state.route.RouteCount = 1;
      f.t.state.route.RouteLat[0] = 5.0005;
      f.t.state.route.RouteLon[0] = 8;
      f.t.state.route.RouteSpd[0] = row_speed;
    }
    QVERIFY(f.draw());
    QVERIFY(f.scene.ete_written);
    QCOMPARE(f.scene.ete, ete);
  }

  void route_overlay() {
    EfisFixture f;
    f.active(QStringLiteral("ACTIVE POINT"), 48, 8);
    f.t.state.leg.set_origin({46, 8});
    f.t.state.leg.PrevName = QStringLiteral("PREVIOUS PT");
    f.t.zaz.set_lists({QStringLiteral("NEXT")}, {QString()}, {QString()});
    f.t.state.route.RouteCount = 1;
    f.t.state.route.RouteLat[0] = 48;
    f.t.state.route.RouteLon[0] = 9;
    f.add("V", QStringLiteral("HIDDEN IN PLAN VIEW"), 47.5, 8);

    // The object view draws the leg as a light magenta line (kPalette[13]) with two route points,
    // and the only label is the VOR's.
    QVERIFY(f.draw());  // object view: one light magenta line from the aircraft, no names
    QCOMPARE(f.scene.shapes[2].kind, SceneShape::Line);
    QCOMPARE(f.scene.shapes[2].colour, kPalette[13]);
    QCOMPARE(f.scene.route.size(), size_t(2));
    QCOMPARE(f.scene.text_count, 1);  // the VOR's label

    // In flight-plan view no symbols or hit rows are drawn. The first shape is the light grey line
    // to the active point, the route gains the previous point, and each name is cut to 10
    // characters.
    f.window.flight_plan_view = true;
    QVERIFY(f.draw());
    QCOMPARE(f.display().HitCount, 0);
    QCOMPARE(f.count(SceneShape::Filled), 0);
    QCOMPARE(f.scene.shapes[0].colour, kPalette[7]);  // aircraft to the active point, light grey
    QCOMPARE(f.scene.route.size(), size_t(3));
    QStringList names;
    for (int i = 0; i < f.scene.text_count; ++i) names << f.scene.texts[i];
    QCOMPARE(names, (QStringList{"PREVIOUS P", "ACTIVE POI", "NEXT"}));
  }

  void no_route_while_not_connected() {
    EfisFixture f;
    // With 9991 for both coordinates, the drawing yields no shapes and the ETE reads N/A, despite
    // the speed and the active point.
    f.t.sim.lat = 9991;
    f.t.sim.lon = 9991;
    f.t.sim.tas = 200;
    f.active(QStringLiteral("ACTIVE"), 48, 8);
    f.t.zaz.set_text(Zaz::SpdHold, QStringLiteral("250"));
    QVERIFY(f.draw());
    QVERIFY(f.scene.shapes.empty());
    QCOMPARE(f.scene.ete, QStringLiteral("ETE:   N/A"));
  }

  void without_an_active_point_the_time_is_kept() {
    EfisFixture f;
    f.t.sim.log_reads = true;
    QVERIFY(f.draw());
    QVERIFY(!f.scene.ete_written);
    // Without an active point the ETE text is not written. The simulator is read only for
    // latitude, longitude, variation and heading, in that order.
    QCOMPARE(f.t.sim.calls, (QStringList{"get_curr_lat()", "get_curr_lon()", "get_MagVar()", "get_curr_hdg()"}));
  }

  void caption_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<QString>("caption");
    // When minimised, the caption becomes the distance and heading texts joined by @, for example
    // 120@045.
    QTest::newRow("floating") << 0 << false << "EFIS";
    QTest::newRow("panel") << 2 << false << "efis2";
    QTest::newRow("minimised") << 0 << true << "120@045";
  }
  void caption() {
    QFETCH(int, variant);
    QFETCH(bool, minimised);
    QFETCH(QString, caption);
    EfisFixture f;
    f.window.variant = static_cast<EfisVariant>(variant);
    f.window.minimised = minimised;
    f.t.state.parms.Spec_Efis = static_cast<int16_t>(variant);
    f.t.zaz.set_text(Zaz::Dist, QStringLiteral("120"));
    f.t.zaz.set_text(Zaz::Hdg, QStringLiteral("045"));
    QVERIFY(f.draw());
    QCOMPARE(f.scene.caption, caption);
  }
};

QTEST_GUILESS_MAIN(TestEfisScene)
#include "tst_efis_scene.moc"
