// The closest-station search on the shipped station table, and the two
// weather timers: the minute check that starts transitions and the random
// variation.
#include "mainwin/program.h"
#include "mainwin/startup.h"
#include "mainwin/weather_timers.h"
#include "shared/find_closest.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "test_context.h"
#include "weather/station_list_fill.h"
#include "weather/stations_file.h"
#include "weather_rows.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

// Every station of the shipped list, placed as the station list places them.
StationList shipped_stations() {
  QFile file(QString::fromLatin1(kStationsResource));
  StationList list;
  if (!file.open(QIODevice::ReadOnly)) return list;
  // One reader converts the latitude and longitude fields of every row.
  PositionReader position;
  for (const StationRow& row : parse_stations_file(file.readAll()).rows)
    list.entries.append({row.ID, position.lat(row.Latitude), position.lon(row.Longitude), row.Name, row.StateCode,
                         row.Country});
  return list;
}

// Builds a station whose find_closest_quiet text is "<id>-Name <id>, ST", as the checks below
// expect; its country is left empty.
StationRec at(const char* id, double lat, double lon) {
  return {QLatin1String(id), lat, lon, QStringLiteral("Name ") + QLatin1String(id), QStringLiteral("ST"), {}};
}

// Only w1Spd varies between rows, so a push handler can tell whose weather was sent, as the import
// test does with 45.
WeatherRow weather(const QString& id, int w1Spd) {
  WeatherRow r;
  r.ID = id;
  r.cl1Base = 3000, r.cl1Top = 4000, r.w1Spd = w1Spd, r.Pressure = 1013, r.Visibility = 10;
  return r;
}

// The timers on a test context with three stations, each with weather.
struct Timers {
  test::TestContext t;
  // The timers are built on the test context declared just above, so t must stay the first member.
  WeatherTimers timers{t.ctx};
  // Counts every push the transition makes; statuses records each Status text change, in order.
  int pushes = 0;
  QStringList statuses;

  Timers() {
    // With 10 periods of 1 s, a transition runs for 10000 ms of clock and pushes 10 times. That is
    // why the first change below takes pushes from 1 to 11.
    t.state.parms.TransPeriods = 10;
    t.state.parms.TransSecs = 1;
    t.state.stations.entries = {at("KAAA", 40, -80), at("KBBB", 40, -78), at("KCCC", 40, -76)};
    QVERIFY(test::store_rows(t.folder, {weather("KAAA", 10), weather("KBBB", 20), weather("KCCC", 30)}));
    // The transition's push is replaced by a counter, so nothing reaches an aircraft.
    timers.transition().on_push = [this](int, int, const WeatherState&) { ++pushes; };
    QObject::connect(&t.zaz, &Zaz::textChanged, [this](Zaz::Field f) {
      if (f == Zaz::Status) statuses.append(t.zaz.text(Zaz::Status));
    });
  }
  // closest_tick reads the position from Text1 and Text2, so a move is made by writing the two
  // texts.
  void fly_to(double lat, double lon) {
    t.zaz.set_text(Zaz::Text1, num::fmt4(lat));
    t.zaz.set_text(Zaz::Text2, num::fmt4(lon));
  }
};

}  // namespace

class TestWeatherTimers : public QObject {
  Q_OBJECT
 private slots:
  void closest_on_the_shipped_table_data() {
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<QString>("closest");
    QTest::newRow("over Atlanta") << 33.6367 << -84.4281 << "KATL-HARTSFIELD-JACKSON ATLANTA, GA";
    QTest::newRow("south of Charlotte") << 35.0 << -81.0 << "KUZA-ROCK HILL-YORK COUNTY AIRPORT, SC";
    QTest::newRow("just east of the date line") << -18.2 << 179.95 << "NFNK-Lakemba, ";
  }
  void closest_on_the_shipped_table() {
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(QString, closest);
    // The table is static, so it is parsed once and shared by all three data rows.
    static const StationList shipped = shipped_stations();
    // More than 6000 stations guards against an unreadable resource, where shipped_stations
    // returns an empty list.
    QVERIFY(shipped.StationCount() > 6000);
    QCOMPARE(find_closest_quiet(shipped, lat, lon), closest);
  }

  void flat_distance_rules() {
    StationList list;
    // The search point is at latitude 60. KEEE is 3 degrees of longitude away and KNNN 2 degrees
    // of latitude away. A flat grid counts both kinds of degree alike, so 2 beats 3, although at
    // latitude 60 the 3 degrees of longitude span only about 1.5 degrees of arc.
    list.entries = {at("KEEE", 60, 3), at("KNNN", 62, 0)};  // the flat grid prefers the northern one
    QCOMPARE(find_closest_quiet(list, 60, 0), QStringLiteral("KNNN-Name KNNN, ST"));
    // Both stations are 1 degree away, and the earlier entry wins the tie.
    list.entries = {at("KONE", 41, -80), at("KTWO", 39, -80)};  // a tie keeps the first
    QCOMPARE(find_closest_quiet(list, 40, -80), QStringLiteral("KONE-Name KONE, ST"));
    // The one-letter station is the nearest, and the farther KTWO is not offered in its place.
    list.entries = {at("K", 40, -80), at("KTWO", 45, -80)};  // a one-letter best gives nothing
    QCOMPARE(find_closest_quiet(list, 40, -80), QString());
    // An empty list gives an empty string rather than a station.
    QCOMPARE(find_closest_quiet(StationList{}, 40, -80), QString());
    // Longitudes of 179.5 and -179.5 lie either side of the date line, and the difference wraps to
    // 1 degree rather than 359.
    QCOMPARE(flat_dist(0, 0, 179.5, -179.5), 1.0);
  }

  void find_closest_shows_its_status_while_the_window_is_enabled() {
    test::TestContext t;
    t.zaz.set_text(Zaz::Status, QStringLiteral("x"));
    // While the window is disabled, find_closest leaves the Status line untouched.
    t.zaz.enabled = false;
    find_closest(t.ctx, 40, -80);
    QCOMPARE(t.zaz.text(Zaz::Status), QStringLiteral("x"));
    t.zaz.enabled = true;
    find_closest(t.ctx, 40, -80);
    QCOMPARE(t.zaz.text(Zaz::Status), QStringLiteral("Finding Closest Station"));
  }

  void no_position_or_not_connected_starts_nothing_data() {
    QTest::addColumn<QString>("text1");
    QTest::newRow("no position yet") << "";
    QTest::newRow("not connected") << "9991.0000";
  }
  void no_position_or_not_connected_starts_nothing() {
    QFETCH(QString, text1);
    Timers w;
    w.t.zaz.set_text(Zaz::Text1, text1);
    w.t.zaz.set_text(Zaz::Text2, QStringLiteral("-80.0000"));
    // Without a usable position, no closest station is written to Text3 and no weather is pushed.
    w.timers.closest_tick();
    QCOMPARE(w.t.zaz.text(Zaz::Text3), QString());
    QCOMPARE(w.pushes, 0);
  }

  void a_station_change_moves_the_weather_and_then_records_it() {
    Timers w;
    w.fly_to(40, -80.1);
    // The first station found is pushed at once in a single step, with no transition.
    w.timers.closest_tick();
    QCOMPARE(w.t.zaz.text(Zaz::Text3), QStringLiteral("KAAA-Name KAAA, ST"));
    QCOMPARE(w.pushes, 1);  // the first station: a first push
    QCOMPARE(w.t.zaz.text(Zaz::LastStation), QStringLiteral("KAAA"));
    QVERIFY(w.statuses.contains(QStringLiteral("Switching stations")));

    w.statuses.clear();
    w.timers.closest_tick();  // unchanged: only the text and the status line
    // An unchanged station writes Status exactly once and pushes nothing.
    QCOMPARE(w.statuses, QStringList{"Finding Closest Station"});
    QCOMPARE(w.pushes, 1);

    w.fly_to(40, -78.2);
    w.timers.closest_tick();
    // A second station starts a transition rather than an immediate push.
    QVERIFY(w.timers.transition().running());
    QCOMPARE(w.t.zaz.text(Zaz::LastStation), QStringLiteral("KAAA"));  // only once it has ended
    // 10000 ms is 10 periods of 1 s: pushes go from 1 to 11, and only then does LastStation become
    // KBBB.
    w.t.clock.advance(10000);
    QCOMPARE(w.pushes, 11);
    QCOMPARE(w.t.zaz.text(Zaz::LastStation), QStringLiteral("KBBB"));
  }

  void a_change_during_a_transition_waits_and_the_newest_wins() {
    Timers w;
    w.fly_to(40, -80);
    w.timers.closest_tick();
    w.fly_to(40, -78);
    w.timers.closest_tick();
    // 3000 ms into the KAAA-to-KBBB transition, two changes are made while it is still running.
    w.t.clock.advance(3000);
    w.fly_to(40, -79.5);  // back to KAAA, then on to KCCC, both while it runs
    w.timers.closest_tick();
    w.fly_to(40, -76);
    w.timers.closest_tick();
    // The running transition keeps its target, while the later KAAA request is replaced by KCCC.
    QCOMPARE(w.timers.transition().target(), QStringLiteral("KBBB"));
    w.t.clock.advance(7000);
    // When the first transition ends at 10000 ms, the newest request, KCCC, starts at once.
    QCOMPARE(w.timers.transition().target(), QStringLiteral("KCCC"));
    QCOMPARE(w.t.zaz.text(Zaz::LastStation), QStringLiteral("KBBB"));
    w.t.clock.advance(10000);
    QCOMPARE(w.t.zaz.text(Zaz::LastStation), QStringLiteral("KCCC"));
    // 1 first push plus 10 for each of the two transitions gives 21.
    QCOMPARE(w.pushes, 21);
  }

  void an_import_during_a_transition_is_sent_when_it_ends() {
    Timers w;
    int sent_w1 = 0;
    // This replaces the plain counter so that each push also records the w1Spd it sent.
    w.timers.transition().on_push = [&](int, int, const WeatherState& s) { ++w.pushes, sent_w1 = s.w1Spd; };
    w.fly_to(40, -80);
    w.timers.closest_tick();
    w.fly_to(40, -78);
    w.timers.closest_tick();
    w.t.clock.advance(3000);
    {
      // The database object lives only in this block, so the update is written before the clock
      // moves on.
      Database db(w.t.folder);
      QVERIFY(WeatherTable(db).update(weather("KBBB", 45)));
    }
    w.t.zaz.set_text(Zaz::LastStation, QString());  // what every import does
    w.t.clock.advance(7000);
    // The transition ends on the old KBBB; the new KBBB follows at once.
    QCOMPARE(w.pushes, 12);
    QCOMPARE(sent_w1, 45);
    QCOMPARE(w.t.zaz.text(Zaz::LastStation), QStringLiteral("KBBB"));
  }

  void a_station_without_weather_keeps_the_current_weather() {
    Timers w;
    w.t.state.stations.entries.append(at("XYZ", 50, -80));  // a three-letter station: its text starts "XYZ-"
    w.t.state.stations.entries.append(at("KNOW", 45, -80));
    w.fly_to(45, -80);
    w.timers.closest_tick();
    // KNOW has no weather row, so nothing is pushed, yet it is still recorded as the last station.
    QCOMPARE(w.pushes, 0);
    QCOMPARE(w.t.zaz.text(Zaz::LastStation), QStringLiteral("KNOW"));
    QCOMPARE(w.t.zaz.text(Zaz::Status), QStringLiteral("No weather for KNOW; the current weather is kept."));
    w.timers.closest_tick();  // not retried every minute
    QCOMPARE(w.t.zaz.text(Zaz::Status), QStringLiteral("Finding Closest Station"));
    w.fly_to(50, -80);
    w.timers.closest_tick();
    // LastStation takes the first four characters of the station text, so the three-letter XYZ
    // gives "XYZ-". It also has no weather, so there is still no push.
    QCOMPARE(w.t.zaz.text(Zaz::LastStation), QStringLiteral("XYZ-"));
    QCOMPARE(w.pushes, 0);
  }

  void the_minute_timer_runs_the_check() {
    Timers w;
    w.fly_to(40, -80);
    // The check first runs when the minute timer fires at 60000 ms, not one millisecond earlier.
    w.timers.Closest().start(kClosestMs);
    w.t.clock.advance(59999);
    QCOMPARE(w.pushes, 0);
    w.t.clock.advance(1);
    QCOMPARE(w.pushes, 1);
  }

  void the_random_timer_varies_and_rearms_at_whole_seconds() {
    Timers w;
    int variations = 0;
    w.timers.on_variation = [&](const Variation& v) {
      ++variations;
      // Each variation carries the station id taken from the start of Text3.
      QCOMPARE(v.id, QStringLiteral("KBBB"));
    };
    w.timers.Random_Timer().start(60000);
    // Without a closest station in Text3, the random tick neither varies nor re-arms.
    w.t.clock.advance(60000);  // no closest station yet: nothing, the interval stays
    QCOMPARE(variations, 0);
    QCOMPARE(w.timers.Random_Timer().interval(), 60000);

    w.t.zaz.set_text(Zaz::Text3, QStringLiteral("KBBB-Name KBBB, ST"));
    const QList<float> draws{0.0f, 0.999f, 0.5f};
    const QList<int> expected{10000, 59000, 35000};
    for (qsizetype i = 0; i < draws.size(); ++i) {
      // Twelve draws of 0.5 come before each tested draw. The expected intervals fit 10 s plus the
      // whole seconds of draw × 50. A draw of 0.0 gives 10000, 0.999 gives 49.95, cut to 49, so
      // 59000, and 0.5 gives 35000.
      w.t.random = SequenceRandom(QList<float>(12, 0.5f) + QList<float>{draws[i]});
      w.timers.random_tick();
      QCOMPARE(w.timers.Random_Timer().interval(), expected[i]);
    }
    QCOMPARE(variations, 3);
    QCOMPARE(w.t.zaz.text(Zaz::Status), QStringLiteral("Processing Weather"));
  }

  void the_program_sends_the_weather_of_the_first_fix_to_the_aircraft() {
    QTemporaryDir home;
    // The Program runs on a manual clock, so the first position fix arrives only when the test
    // advances it.
    Program program(home.path(), std::make_unique<ManualClock>(), std::make_unique<ScriptedMessageBox>());
    QVERIFY(program.prepare());
    auto& clock = static_cast<ManualClock&>(program.clock());
    // The report file comes from the folder named by the SV_SOURCE_DATA environment variable.
    const QString metar = qEnvironmentVariable("SV_SOURCE_DATA") + QStringLiteral("/home/metar.txt");
    startup_after_show(program.ctx(), metar);  // imports it and loads the waypoints
    // Before any position, the aircraft's weather still has zero visibility.
    QCOMPARE(program.aircraft().weather().visibility, 0.0);
    clock.advance(5000);  // the first good position over Atlanta
    QCOMPARE(program.ctx().zaz.text(Zaz::LastStation), QStringLiteral("KATL"));
    QVERIFY(program.aircraft().weather().visibility > 0);
    // By then the program has also armed the minute timer and the 60000 ms random timer.
    QCOMPARE(program.weather_timers().Closest().interval(), kClosestMs);
    QCOMPARE(program.weather_timers().Random_Timer().interval(), 60000);
  }
};

QTEST_GUILESS_MAIN(TestWeatherTimers)
#include "tst_weather_timers.moc"
