// The random variation of upper wind layers 2 and 3 and of a varying
// visibility, with fixed draws.
#include "test_context.h"
#include "weather/vary_weather.h"
#include "weather_rows.h"

#include <QTest>

using namespace sv;

namespace {

// Draw pairs (sign, size) for a change of +n or -n units.
QList<float> change(int n, int k) {
  // Adding 0.5 puts the size draw in the middle of the n-th step of width 1/k. For example,
  // change(-4, 5) gives {0.75, 0.9}, and 0.9 × 5 = 4.5. A first draw of 0.75 goes with a negative
  // change and 0.25 with a positive one.
  const float size = (float(std::abs(n)) + 0.5f) / float(k);
  return {n < 0 ? 0.75f : 0.25f, size};
}

WeatherRow station(const QString& id) {
  WeatherRow r;
  r.ID = id;
  // The layer 2 and 3 values sit near their limits. Speed and direction of 2, turbulence of 250
  // above MaxTurb 200, and a direction of 358 make the drift hit the floor, the cap and the wrap
  // at 360.
  r.w2Base = 10000, r.w2Top = 20000, r.w2Spd = 2, r.w2Dir = 2, r.w2Turb = 250, r.w2Gust = 1;
  r.w3Base = 20000, r.w3Top = 40000, r.w3Spd = 60, r.w3Dir = 358, r.w3Turb = 5;
  r.Visibility = 8;
  return r;
}

struct Vary {
  test::TestContext t;
  // Each Vary stores its one row in the context's folder, so vary_weather reads it from there and
  // writes the drift back.
  explicit Vary(WeatherRow row = station(QStringLiteral("KAAA"))) {
    t.state.parms.MaxTurb = 200;
    t.state.parms.UnlimitedVis = 50;
    t.state.parms.Wind = -1;
    QVERIFY(test::store_rows(t.folder, {row}));
  }
  // The list replaces the random source, and the draws are consumed in order.
  void draws(QList<float> values) { t.random = SequenceRandom(std::move(values)); }
  std::optional<Variation> run(QString id = QStringLiteral("KAAA")) { return vary_weather(t.ctx, id); }
};

}  // namespace

class TestVaryWeather : public QObject {
  Q_OBJECT
 private slots:
  // The drifts work out as follows. w2Dir goes 2 - 4, which wraps to 358. w3Dir goes 358 + 4,
  // which wraps to 2. w2Spd goes 2 - 4 and stops at 0. w2Turb goes 250 + 9 and is cut to MaxTurb
  // 200. w3Turb goes 5 - 3 to 2. Layer 3 is written before layer 2.
  void drifts_layers_two_and_three_and_keeps_the_drift() {
    Vary v;
    // w2Dir -4, w3Dir +4, w2Spd -4, w2Turb +9, w3Spd 0, w3Turb -3
    v.draws(change(-4, 5) + change(4, 5) + change(-4, 5) + change(9, 10) + change(0, 5) + change(-3, 10));
    const auto result = v.run();
    QVERIFY(result);
    QCOMPARE(v.t.sim.writes(), (QStringList{"upd_wind3(20000,40000,60,2,2,0)", "upd_wind2(10000,20000,0,358,200,1)"}));
    const WeatherRow stored = *test::stored_row(v.t.folder, QStringLiteral("KAAA"));
    QCOMPARE(stored.w2Dir, 358);
    QCOMPARE(stored.w3Dir, 2);
    QCOMPARE(stored.w2Spd, 0);
    QCOMPARE(stored.w2Turb, 200.0);
    QCOMPARE(stored.w3Turb, 2.0);
    QCOMPARE(stored.Visibility, 8.0);  // the row's other values stay

    // The next call starts from the stored drift: 360 + 0 stays 360.
    v.t.sim.clear();
    v.draws(change(2, 5) + change(0, 5) + change(0, 5) + change(0, 10) + change(0, 5) + change(0, 10));
    v.run();
    QCOMPARE(v.t.sim.writes().last(), QStringLiteral("upd_wind2(10000,20000,0,360,200,1)"));
  }

  void custom_winds_win_over_the_drift() {
    Vary v;
    // The fourth and fifth values (33 and 100) are sent as layer 2's speed and direction in place
    // of the drift. The speed is also stored in the row.
    v.t.state.winds = {0, 0, 0, 33, 100, 0, -5, 1};
    v.draws({0.25f, 0.5f});
    v.run();
    QCOMPARE(v.t.sim.writes().last(), QStringLiteral("upd_wind2(10000,20000,33,100,200,1)"));
    QCOMPARE(test::stored_row(v.t.folder, QStringLiteral("KAAA"))->w2Spd, 33);
  }

  // Wind 0 still counts as a run, but it writes nothing and leaves the stored direction at 2. With
  // weather sending unchecked, run returns no result and a varying visibility is not applied.
  void nothing_changes_without_winds_sent_or_weather_sending() {
    Vary v;
    v.t.state.parms.Wind = 0;
    QVERIFY(v.run());
    QVERIFY(v.t.sim.calls.isEmpty());
    QCOMPARE(test::stored_row(v.t.folder, QStringLiteral("KAAA"))->w2Dir, 2);

    WeatherRow varying = station(QStringLiteral("KAAA"));
    varying.VisibVary = true;
    Vary off(varying);
    off.t.zaz.set_check(Zaz::upd_zaz, 0);
    QVERIFY(!off.run());
    QVERIFY(off.t.sim.calls.isEmpty());
    QCOMPARE(off.t.state.wx.VisOverride, 0.0);
  }

  void a_varying_visibility_is_set_and_cleared_in_turn() {
    WeatherRow row = station(QStringLiteral("KAAA"));
    row.VisibVary = true;
    Vary v(row);
    // Twelve draws cover the six wind changes, at two draws each. The thirteenth draw is the
    // fraction of the row's visibility that becomes VisOverride.
    QList<float> draws(12, 0.25f);
    v.draws(draws + QList<float>{0.25f});
    v.run();
    QCOMPARE(v.t.state.wx.VisOverride, 2.0);  // 8 x 0.25
    // The run after an override has been set clears it instead of drawing a new one.
    v.run();
    QCOMPARE(v.t.state.wx.VisOverride, 0.0);
    v.draws(draws + QList<float>{0.0f});
    v.run();
    // A fraction of 0 gives a visibility of 0, which is raised to 0.0625. This is the same floor
    // that upd_weather applies when sending.
    QCOMPARE(v.t.state.wx.VisOverride, 0.0625);

    Vary steady;  // VisibVary false leaves it
    steady.t.state.wx.VisOverride = 3;
    steady.run();
    QCOMPARE(steady.t.state.wx.VisOverride, 3.0);
  }

  // vary_weather takes the id by reference and rewrites "ABC-" to "ABC" before the look-up. The
  // cut station then drifts as usual, with its two wind writes.
  void three_letter_stations_are_cut_and_missing_ones_skipped() {
    Vary v(station(QStringLiteral("ABC")));
    QString id = QStringLiteral("ABC-");
    QVERIFY(vary_weather(v.t.ctx, id));
    QCOMPARE(id, QStringLiteral("ABC"));
    QCOMPARE(v.t.sim.writes().size(), 2);

    v.t.sim.clear();
    // A station without a stored row returns no result and sends nothing.
    QVERIFY(!v.run(QStringLiteral("KZZZ")));
    QVERIFY(v.t.sim.calls.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestVaryWeather)
#include "tst_vary_weather.moc"
