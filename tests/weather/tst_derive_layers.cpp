// The layer derivation pass and its wind step on worked values, with fixed
// draws from the generator.
#include "test_context.h"
#include "weather/derive_layers.h"
#include "weather/stations_table.h"

#include <QTest>
#include <limits>

using namespace sv;

namespace {

// Builds a row for station KXYZ with two cloud layers and a surface temperature. Every other field
// keeps WeatherRow's defaults.
WeatherRow clouds(int base1, int top1, int base2, int top2, int t0) {
  WeatherRow r;
  r.ID = QStringLiteral("KXYZ");
  r.cl1Base = base1;
  r.cl1Top = top1;
  r.cl2Base = base2;
  r.cl2Top = top2;
  r.t0Deg = t0;
  return r;
}

// Draws in the order the wind step takes them, the fifth choosing the
// prevailing direction; every other draw is 0.5.
QList<float> wind_draws(float target_draw) {
  QList<float> d(20, 0.5f);
  d[4] = target_draw;
  return d;
}

}  // namespace

class TestDeriveLayers : public QObject {
  Q_OBJECT
 private slots:
  // The expected values grow with K: 156 / 42.857 = 3.64 = 36.4 / 10. A top below the base turns
  // the sign. The deeper layer with the higher draw stops at 255.
  void cloud_turbulence_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("top");
    QTest::addColumn<float>("r");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("turb");
    QTest::newRow("K 10") << 3000 << 4000 << 0.5f << 10.0 << 42.857142857;
    QTest::newRow("K 36.4") << 3000 << 4000 << 0.5f << 36.4 << 156.0;
    QTest::newRow("capped") << 3000 << 9000 << 0.9f << 36.4 << 255.0;
    QTest::newRow("top below base") << 4000 << 3000 << 0.5f << 10.0 << -42.857142857;
  }
  void cloud_turbulence() {
    QFETCH(int, base);
    QFETCH(int, top);
    QFETCH(float, r);
    QFETCH(double, k);
    QFETCH(double, turb);
    // The first draw, r, is the one the first layer's turbulence depends on in these rows.
    SequenceRandom random({r, 0.5f});
    WeatherRow row = clouds(base, top, 0, 0, 10);
    DeriveSettings settings;
    settings.turbulence_scale = k;
    derive_row(row, random, nullptr, settings);
    // Turbulence is a double, so it is compared within 0.001 instead of exactly.
    QVERIFY(std::abs(row.Cl1Turb - turb) < 1e-3);
  }

  // The row names give the temperature at the named height, at 3.5 degrees less per 1000 feet: 40
  // - 3.5 x 3 = 29.5 at the base, and 60 - 3.5 x 8 = 32 at the top. In the "neither" row the layer
  // spans 49.5 down to 46, so it gets no icing.
  void icing_data() {
    QTest::addColumn<int>("t0");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("icing");
    QTest::newRow("base at 29.5") << 40 << 3000 << 3500 << 1;
    QTest::newRow("top at 32") << 60 << 3000 << 8000 << 1;
    QTest::newRow("neither") << 60 << 3000 << 4000 << 0;
    // With no layer only the surface temperature decides: 30 gives icing, 40 does not.
    QTest::newRow("no layer, surface in the band") << 30 << 0 << 0 << 1;
    QTest::newRow("no layer, surface warm") << 40 << 0 << 0 << 0;
  }
  void icing() {
    QFETCH(int, t0);
    QFETCH(int, base);
    QFETCH(int, top);
    QFETCH(int, icing);
    SequenceRandom random({0.5f});
    WeatherRow row = clouds(base, top, 0, 0, t0);
    derive_row(row, random, nullptr, kMetarDerive);
    QCOMPARE(row.Cl1Icing, icing);
  }

  // The converted rows are the plain rows read as Celsius, turned to Fahrenheit and rounded down.
  // For example, -44 C is -47.2 F, kept as -48, and -26 C is -14.8 F, kept as -15. The surface 10
  // C is exactly 50 F.
  void temperature_layers_and_celsius_data() {
    QTest::addColumn<int>("t0");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<float>("r");  // the t3 draw
    QTest::addColumn<QList<int>>("degrees");
    QTest::newRow("10") << 10 << false << 0.5f << QList<int>{10, -26, -44, -53};
    QTest::newRow("10 converted") << 10 << true << 0.5f << QList<int>{50, -15, -48, -64};
    QTest::newRow("lower bounds") << -20 << false << 0.99f << QList<int>{-20, -50, -60, -70};
    QTest::newRow("lower bounds converted") << -20 << true << 0.99f << QList<int>{-4, -58, -76, -94};
  }
  void temperature_layers_and_celsius() {
    QFETCH(int, t0);
    QFETCH(bool, celsius);
    QFETCH(float, r);
    QFETCH(QList<int>, degrees);
    QList<float> draws(40, 0.5f);
    // Draws are consumed in a fixed order, so the t3 draw sits at position 24 only because the
    // calm wind step takes exactly 20.
    draws[4 + 20] = r;  // 2 turbulence + 2 deviation draws, 20 wind draws (calm), then t3
    SequenceRandom random(draws);
    StationInfoTable stations;
    stations.add(QStringLiteral("KXYZ"), {0, celsius});
    WeatherRow row = clouds(0, 0, 0, 0, t0);
    derive_row(row, random, &stations, kMetarDerive);
    // 25 draws: the 24 set before t3 and the t3 draw itself.
    QCOMPARE(random.drawn(), 25);
    QCOMPARE((QList<int>{row.t0Deg, row.t1Deg, row.t2Deg, row.t3Deg}), degrees);
    // At elevation 0 the temperature altitudes are 20000, 30000 and 40000.
    QCOMPARE((QList<int>{row.t1alt, row.t2Alt, row.t3alt}), (QList<int>{20000, 30000, 40000}));
  }

  // An elevation of 100 m raises heights by 328 ft and one of 1609 m by 5279 ft. A first cloud
  // layer at 0 is raised too, while a second layer at 0 stays at 0.
  void elevation_raises_every_height() {
    SequenceRandom random({0.5f});
    StationInfoTable stations;
    stations.add(QStringLiteral("kxyz"), {100, true});  // found without regard to case
    WeatherRow row = clouds(0, 0, 0, 0, 10);
    derive_row(row, random, &stations, kMetarDerive);
    QCOMPARE(row.cl1Base, 328);
    QCOMPARE(row.cl1Top, 328);
    QCOMPARE(row.cl2Base, 0);  // no second layer: not raised
    QCOMPARE(row.cl2Top, 0);
    QCOMPARE(row.Cl1Dev, 0);
    QCOMPARE(row.Cl1Turb, 0.0);
    QCOMPARE(row.w0Depth, 5000 + 328);
    QCOMPARE(row.w1Base, 5000 + 328);
    QCOMPARE(row.w3Top, 80000 + 328);
    QCOMPARE(row.t0Alt, 328);
    // t0Alt is the elevation itself, but t1alt stays at 20000 and is not raised.
    QCOMPARE(row.t1alt, 20000);

    WeatherRow high = clouds(3000, 3700, 8000, 8700, 10);
    // A second add for the same ID replaces the first entry, as the 5279 ft rise below shows.
    stations.add(QStringLiteral("KXYZ"), {1609, true});
    derive_row(high, random, &stations, kMetarDerive);
    QCOMPARE(high.cl1Base, 3000 + 5279);
    QCOMPARE(high.cl2Top, 8700 + 5279);
    QCOMPARE(high.Cl1Dev, 300);
  }

  void elevation_keeps_a_height_at_the_top_of_the_range() {
    // A garbled SA cloud height converts to the largest whole number.
    SequenceRandom random({0.5f});
    StationInfoTable stations;
    stations.add(QStringLiteral("KXYZ"), {100, true});
    const int32_t highest = std::numeric_limits<int32_t>::max();
    WeatherRow row = clouds(highest, highest, 0, 0, 10);
    // Adding 328 to the largest int32 would pass the type's top, so the height must stay at its
    // value instead of wrapping.
    derive_row(row, random, &stations, kSaDerive);
    QCOMPARE(row.cl1Base, highest);
    QCOMPARE(row.cl1Top, highest);
  }

  // EGLL is in the table but the row's KXYZ is not. The row gets no rise, and its 10 is taken as
  // Celsius, which gives 50.
  void unknown_station_is_at_sea_level_in_celsius() {
    SequenceRandom random({0.5f});
    StationInfoTable stations;
    stations.add(QStringLiteral("EGLL"), {24, true});
    WeatherRow row = clouds(1000, 1700, 0, 0, 10);
    derive_row(row, random, &stations, kMetarDerive);
    QCOMPARE(row.cl1Base, 1000);
    QCOMPARE(row.t0Deg, 50);
  }

  void plan_weather_has_no_look_up_and_random_temperature_steps() {
    SequenceRandom random({0.5f});
    WeatherRow row = clouds(1000, 1700, 0, 0, 10);
    // With kPlanDerive and no table the surface stays at 10, and the upper temperatures come out
    // as -35, -60 and -70.
    derive_row(row, random, nullptr, kPlanDerive);
    QCOMPARE(row.cl1Base, 1000);
    QCOMPARE(row.t0Deg, 10);
    QCOMPARE((QList<int>{row.t1Deg, row.t2Deg, row.t3Deg}), (QList<int>{-35, -60, -70}));
  }

  // SCT gives 3, BKN 6 and OVC 8. CLR leaves the coverage already in the row, here 3.
  void sa_coverage_from_codes() {
    SequenceRandom random({0.5f});
    WeatherRow row = clouds(1000, 1700, 5000, 5700, 10);
    row.cl1CoverCode = QStringLiteral("SCT");
    row.cl2CoverCode = QStringLiteral("CLR");
    row.Cl2Coverage = 3;
    const DeriveSettings sa{true, 36.4, true};
    derive_row(row, random, nullptr, sa);
    QCOMPARE(row.Cl1Coverage, 3);
    QCOMPARE(row.Cl2Coverage, 3);
    row.cl1CoverCode = QStringLiteral("BKN");
    row.cl2CoverCode = QStringLiteral("OVC");
    derive_row(row, random, nullptr, sa);
    QCOMPARE(row.Cl1Coverage, 6);
    QCOMPARE(row.Cl2Coverage, 8);
  }

  // After each row the status shows the rounded percent of 8, with halves going to the even
  // number: 12.5 shows as 12, 37.5 as 38, 62.5 as 62. The yield hook runs once per row.
  void progress_over_eight_rows() {
    test::TestContext t;
    QStringList shown;
    int yields = 0;
    t.ctx.yield = [&] { ++yields; };
    connect(&t.zaz, &Zaz::textChanged, this, [&](Zaz::Field f) {
      if (f == Zaz::Status) shown.append(t.zaz.text(Zaz::Status));
    });
    QList<WeatherRow> rows(8, clouds(1000, 1700, 0, 0, 10));
    QCOMPARE(derive_layers(t.ctx, rows, nullptr, kMetarDerive), 8);
    QCOMPARE(yields, 8);
    QStringList expected;
    for (int n : {12, 25, 38, 50, 62, 75, 88, 100})
      expected.append(QStringLiteral("Processing %1 percent complete.").arg(n));
    QCOMPARE(shown, expected);
  }

  // T for r = 0.5 is floor(31) + 239 = 270; for 0.99 it is floor(60.4) + 239 = 299; for 0.175 it
  // is floor(11.5) + 239 = 250. Each layer turns a third of the shorter way, rounded down. From 10
  // to 299 the turn is -71, a step of floor(-23.67) = -24, so the third layer stops at 298, one
  // short of T.
  void wind_directions_data() {
    QTest::addColumn<int>("w0Dir");
    QTest::addColumn<float>("target_draw");  // T = floor(60r + 1) + 239
    QTest::addColumn<QList<int>>("dirs");
    QTest::newRow("calm, T 270: anticlockwise over north") << 0 << 0.5f << QList<int>{330, 300, 270};
    QTest::newRow("90 to 270: a tie goes clockwise") << 90 << 0.5f << QList<int>{150, 210, 270};
    QTest::newRow("10 to 299: the shorter way") << 10 << 0.99f << QList<int>{346, 322, 298};
    QTest::newRow("300 to 250: floor of -16.67") << 300 << 0.175f << QList<int>{283, 266, 249};
    QTest::newRow("already there") << 270 << 0.5f << QList<int>{270, 270, 270};
  }
  void wind_directions() {
    QFETCH(int, w0Dir);
    QFETCH(float, target_draw);
    QFETCH(QList<int>, dirs);
    // Only the fifth draw differs from 0.5, so only the target direction changes between the rows.
    SequenceRandom random(wind_draws(target_draw));
    WeatherRow row;
    row.w0Dir = w0Dir;
    derive_wind_layers(row, random, 10);
    QCOMPARE((QList<int>{row.w1Dir, row.w2Dir, row.w3Dir}), dirs);
  }

  void wind_layers_calm_and_strong() {
    SequenceRandom calm_draws(wind_draws(0.5f));
    WeatherRow calm;
    derive_wind_layers(calm, calm_draws, 10);
    // The calm row takes 20 draws and the strong row 14, so the slow layers take two extra draws
    // each, 6 in all.
    QCOMPARE(calm_draws.drawn(), 20);  // three draws for each slow layer's turbulence
    QCOMPARE(calm.w0Depth, 5000);
    QCOMPARE(calm.w0Turb, 0.0);
    QCOMPARE(calm.w1Base, 5000);
    QCOMPARE(calm.w1Top, 16000);
    QCOMPARE(calm.w1Spd, 5);  // 0 - 3 + floor(8.5)
    QCOMPARE(calm.w1Turb, 0.125 * 20);
    // A gust needs floor(4r) to be 0; at 0.5 it is 2, so there is no gust.
    QCOMPARE(calm.w1Gust, 0);  // floor(4 x 0.5) is 2
    QCOMPARE(calm.w2Base, 16000);
    QCOMPARE(calm.w2Top, 27000);
    QCOMPARE(calm.w2Spd, 25);
    QCOMPARE(calm.w3Base, 27000);
    QCOMPARE(calm.w3Top, 80000);
    QCOMPARE(calm.w3Spd, 45);
    QCOMPARE(calm.w3Turb, 0.125 * 50);

    SequenceRandom strong_draws(wind_draws(0.5f));
    WeatherRow strong;
    strong.w0Spd = 100;
    derive_wind_layers(strong, strong_draws, 10);
    QCOMPARE(strong_draws.drawn(), 14);  // one draw each
    QCOMPARE(strong.w0Turb, 50.0);
    QCOMPARE(strong.w1Spd, 105);
    QCOMPARE(strong.w1Turb, 10.0);
    QCOMPARE(strong.w3Turb, 25.0);

    SequenceRandom slow_start({0.5f, 0.5f, 0.5f, 0.0f, 0.5f});
    WeatherRow slow;
    slow.w0Spd = 2;
    derive_wind_layers(slow, slow_start, 10);
    QCOMPARE(slow.w1Spd, 0);  // -1 is raised to 0
  }

  // A gust is set when floor(4r) is 0, that is for r below 0.25: one chance in four. The draw at
  // index 8 is the one w1Gust uses.
  void gust_one_time_in_four() {
    QList<float> d = wind_draws(0.5f);
    d[8] = 0.2f;  // w1Gust: floor(0.8) is 0
    SequenceRandom random(d);
    WeatherRow row;
    derive_wind_layers(row, random, 10);
    QCOMPARE(row.w1Gust, 1);
  }
};

QTEST_GUILESS_MAIN(TestDeriveLayers)
#include "tst_derive_layers.moc"
