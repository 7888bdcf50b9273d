// The plan weather import: the rows and stations it makes of the plan's
// entries, its messages and timer, and a refused import that keeps the
// previous weather whole.
#include "platform/database.h"
#include "shared/num.h"
#include "test_context.h"
#include "weather/derive_layers.h"
#include "weather/plan_wx_import.h"
#include "weather/weather_table.h"

#include <QTest>
#include <cmath>

using namespace sv;

namespace {

// Builds an entry whose 15 values are addressed from 1: 1 and 2 are latitude and longitude, 3 to 5
// cover, base and top of layer 1, 7 the layer 2 base, 9 and 10 wind speed and direction, 12
// visibility, and 13 to 15 precip, temperature and pressure in inches.
PlanWxEntry entry(const QString& key, double precip = 0, double temperature = 27, double pressure = 30) {
  PlanWxEntry e;
  e.key = key;
  const double values[15] = {33.5, -84.25, 4, 3000, 5000, 0, 0, 0, 12, 250, 3000, 0.75, precip, temperature, pressure};
  for (int k = 1; k <= 15; ++k) e.value(k) = values[k - 1];
  return e;
}

// Gives a test context whose hooks count waypoint reloads, capture the Text8 field at the moment
// of reload, and record each interval handed to the random timer.
struct Import {
  test::TestContext t;
  int reloads = 0;
  QString text8_at_reload;
  QList<int> timer;

  Import() {
    t.hooks.Load_Waypoints = [this] {
      ++reloads;
      text8_at_reload = t.zaz.text(Zaz::Text8);
    };
    t.hooks.set_Random_Timer_interval = [this](int ms) { timer.append(ms); };
  }
  // Only the first entries.size() slots are written; older entries past the new count remain in
  // the array but PlanWxCount keeps them out of the import.
  void plan(const QList<PlanWxEntry>& entries) {
    for (qsizetype i = 0; i < entries.size(); ++i) t.state.PlanWx[i] = entries[i];
    t.state.PlanWxCount = static_cast<int16_t>(entries.size());
  }
  WeatherRow row(const QString& id) {
    // Each look-up opens the database afresh, and a missing ID returns a default WeatherRow, so
    // checks on it fail on the values rather than throwing.
    Database db(t.folder);
    return WeatherTable(db).find(id).value_or(WeatherRow{});
  }
  int rows() {
    Database db(t.folder);
    return WeatherTable(db).count();
  }
};

}  // namespace

class TestPlanWxImport : public QObject {
  Q_OBJECT
 private slots:
  void one_entry_becomes_one_station() {
    Import run;
    // The key's first four characters become the station ID and the whole key is kept as its name;
    // 29.92 inches converts to about 1013.207 millibars.
    run.plan({entry(QStringLiteral("0000Choo Choo        (GQO)"), 0, 27, 29.92)});
    QVERIFY(import_plan_wx(run.t.ctx));
    QCOMPARE(run.rows(), 1);
    const WeatherRow r = run.row(QStringLiteral("0000"));
    QCOMPARE(r.Observation, QStringLiteral("METAR"));
    QCOMPARE(r.cl1CoverCode, QStringLiteral(" "));
    QCOMPARE(QList<int>({r.Cl1Coverage, r.cl1Base, r.cl1Top, r.w0Spd, r.w0Dir, r.t0Deg}),
             QList<int>({4, 3000, 5000, 12, 250, 27}));
    QCOMPARE(r.Dew, 27.0);
    QCOMPARE(r.Visibility, 0.75);
    // Rounding to three decimals before formatting avoids comparing a long double expansion.
    QCOMPARE(num::str(std::round(r.Pressure * 1000) / 1000), QStringLiteral("1013.207"));
    QCOMPARE(r.Altimeter, 30.0);
    QCOMPARE(r.Upd_Ts, run.t.clock.now());
    QCOMPARE(r.t1alt, 20000);
    QCOMPARE(r.w3Top, 80000);  // the derivation pass ran, without a station look-up
    QCOMPARE(r.w1Base, r.w0Depth);

    QCOMPARE(run.t.state.stations.StationCount(), 1);
    // Stations are numbered from 1, so the single imported station is at(1).
    const StationRec& s = run.t.state.stations.at(1);
    QCOMPARE(QStringList({s.ID, s.Name, s.StateCode, s.Country}),
             QStringList({"0000", "Choo Choo        (GQO)", "FW", "Manual Weather"}));
    QCOMPARE(s.Lat, 33.5);
    QCOMPARE(s.Lon, -84.25);

    // A successful import sets the random timer to 60000 ms exactly once.
    QCOMPARE(run.timer, QList<int>{60000});
    QCOMPARE(run.t.box.shown.size(), 1);
    QCOMPARE(run.t.box.shown[0].text, QStringLiteral("Done Processing 1 stations."));
    QCOMPARE(run.t.box.shown[0].title, QString());
    QCOMPARE(run.reloads, 1);
    QCOMPARE(run.text8_at_reload, QStringLiteral("0"));
  }

  void field_rules_data() {
    QTest::addColumn<double>("precip");
    QTest::addColumn<double>("cl2_base");
    QTest::addColumn<bool>("thunder");
    QTest::addColumn<int>("stored_base");
    QTest::newRow("heavy rain") << 6.0 << 2500.5 << false << 2500;
    // The layer 2 base rounds halves to the even neighbour: 2500.5 gives 2500 and 3501.5 gives
    // 3502; precip 7 and 9 set thunder, 6 does not.
    QTest::newRow("scattered storms") << 7.0 << 3501.5 << true << 3502;
    QTest::newRow("heavy storms") << 9.0 << 0.0 << true << 0;
  }
  void field_rules() {
    QFETCH(double, precip);
    QFETCH(double, cl2_base);
    QFETCH(bool, thunder);
    QFETCH(int, stored_base);
    PlanWxEntry e = entry(QStringLiteral("0003"), precip);
    e.value(7) = cl2_base;  // halves go to the even neighbour
    // The row is built straight from the entry with an empty timestamp, with no database or
    // context involved.
    const WeatherRow r = plan_weather_row(e, QDateTime());
    QCOMPARE(r.Thunder, thunder);
    QCOMPARE(r.Precip.value_or(-1), int(precip));
    QCOMPARE(r.cl2Base, stored_base);
    QCOMPARE(r.ID, QStringLiteral("0003"));
  }

  void values_far_beyond_any_weather_are_held_at_a_billion() {
    // Temperature and cloud base of plus or minus 1e12 must not overflow the int fields; they are
    // held at plus or minus 1,000,000,000.
    PlanWxEntry e = entry(QStringLiteral("0004"), 0, -1e12);
    e.value(4) = 1e12;  // cloud base
    e.value(9) = 1e12;  // wind speed
    WeatherRow r = plan_weather_row(e, QDateTime());
    QCOMPARE(r.cl1Base, 1000000000);
    QCOMPARE(r.w0Spd, 1000000000);
    QCOMPARE(r.t0Deg, -1000000000);
    SequenceRandom random({0.5f});
    // The derivation pass gets no station, as the plan import runs it, and must still cope with
    // the clamped values.
    derive_row(r, random, nullptr, kPlanDerive);
    QVERIFY(r.w1Spd > r.w0Spd);  // the upper winds still grow from the surface wind
    QCOMPARE(r.t1Deg, -50);
  }

  void a_full_table_of_201_entries() {
    Import run;
    QList<PlanWxEntry> entries;
    // Keys come out as "0000P0" to "0200P200": the padded index is the ID and the rest the name,
    // so entry 201 is named P200.
    for (int i = 0; i < kPlanWxEntries; ++i) entries << entry(QStringLiteral("%1P%2").arg(i, 4, 10, QLatin1Char('0')).arg(i));
    run.plan(entries);
    QVERIFY(import_plan_wx(run.t.ctx));
    QCOMPARE(run.rows(), 201);
    QCOMPARE(run.row(QStringLiteral("0200")).ID, QStringLiteral("0200"));
    QCOMPARE(run.t.state.stations.StationCount(), 201);
    QCOMPARE(run.t.state.stations.at(201).Name, QStringLiteral("P200"));
    QCOMPARE(run.t.zaz.text(Zaz::Status), QStringLiteral("Done Processing 201 stations."));
  }

  void a_refused_import_keeps_the_previous_weather() {
    Import run;
    run.plan({entry(QStringLiteral("0000A")), entry(QStringLiteral("0001B"))});
    QVERIFY(import_plan_wx(run.t.ctx));
    const QList<StationRec> before = run.t.state.stations.entries;
    run.t.box.shown.clear();
    run.timer.clear();
    run.reloads = 0;

    // Two entries with one identifier: the table refuses the second.
    run.plan({entry(QStringLiteral("0007X")), entry(QStringLiteral("0007Y"))});
    // After a refusal the rows, the station list, the timer and the reload count from the earlier
    // import must all stand as they were.
    QVERIFY(!import_plan_wx(run.t.ctx));
    QCOMPARE(run.rows(), 2);
    QCOMPARE(run.row(QStringLiteral("0001")).ID, QStringLiteral("0001"));
    QCOMPARE(run.t.state.stations.StationCount(), 2);
    QCOMPARE(run.t.state.stations.at(2).Name, before[1].Name);
    QVERIFY(run.timer.isEmpty());
    QCOMPARE(run.reloads, 0);
    QCOMPARE(run.t.box.shown.size(), 1);
    QCOMPARE(run.t.box.shown[0].title, QStringLiteral("Error!"));
    QVERIFY(run.t.box.shown[0].text.contains(QLatin1String("previous weather is kept")));
  }
};

QTEST_MAIN(TestPlanWxImport)
#include "tst_plan_wx_import.moc"
