/*
 * Tests WaypointLoad::run. As the asserts show, it reads WPS rows from the folder's database,
 * filtered by parms.Wayp or by the custom region file. It appends them to state.waypoints and then
 * appends the weather stations, marked with weather_marks colours and pictures. LoadFixture wires
 * the Load_Waypoints and Load_Region_File hooks to the real code and records each timer interval,
 * each enable call and each Status text. run() sets Text8 to "0" first, because a "1" there stops
 * a load. A full load ends with WaypReady -1 and Text8 "1"; an unreadable row or missing weather
 * leaves 0 and "0".
 */
#include "navdb_fixture.h"
#include "planning/navaid_import.h"
#include "planning/region_file.h"
#include "planning/waypoint_load.h"
#include "planning/weather_marks.h"
#include "shared/text_file.h"
#include "test_context.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cstring>

using namespace sv;

namespace {

// A context with the loader wired as the program wires it, and the hooks it calls recorded.
struct LoadFixture {
  test::TestContext t;
  WaypointLoad load{t.ctx};
  QStringList statuses;
  // Each list records the intervals passed to the matching timer hook, in call order.
  QList<int> timer1, closest;
  QList<bool> enabled;

  LoadFixture() {
    // The hook calls the real loader, so a request made during a load goes through load.run()
    // again.
    t.hooks.Load_Waypoints = [this] { load.run(); };
    t.hooks.Load_Region_File = [this] { Load_Region_File(t.ctx); };
    t.hooks.set_Timer1_interval = [this](int ms) { timer1.append(ms); };
    t.hooks.set_Closest_interval = [this](int ms) { closest.append(ms); };
    t.hooks.set_main_enabled = [this](bool on) { enabled.append(on); };
    // Every Status change is kept in order, so progress_every_250 can check the whole sequence.
    QObject::connect(&t.zaz, &Zaz::textChanged, [this](Zaz::Field f) {
      if (f == Zaz::Status) statuses.append(t.zaz.text(Zaz::Status));
    });
    // "0" means no region file, so parms.Wayp alone chooses the rows.
    t.state.parms.CustomDB = QStringLiteral("0");
  }
  void station(const QString& id, const QString& name, double lat = 0, double lon = 0) {
    // Stations go into state.stations.entries; those with a weather row are appended after the WPS
    // rows.
    t.state.stations.entries.append({id, lat, lon, name, QStringLiteral("GA"), QStringLiteral("US")});
  }
  void run() {
    // A "1" left in Text8 by an earlier load would stop this one, as loaded_flag_stops_a_load
    // shows.
    t.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
    t.hooks.Load_Waypoints();
  }
  QStringList names(const QString& type = {}) const {
    QStringList out;
    const WaypointStore& s = t.state.waypoints;
    // The store is indexed from 1 to WaypCount. Column 0 holds the type and column 1 the name.
    for (int i = 1; i <= s.WaypCount; ++i)
      if (type.isEmpty() || s.WaypText[i][0] == type) out.append(s.WaypText[i][1]);
    return out;
  }
};

// Longitudes are -30, -29, -31, 5 and 5, and the last row's type is a lower-case "v". The Americas
// row loads -30 and -31 but not -29.
QList<WpsRow> longitude_rows() {
  return {test::wps(QStringLiteral("W30"), QStringLiteral("V"), 40, -30),
          test::wps(QStringLiteral("W29"), QStringLiteral("N"), 40, -29),
          test::wps(QStringLiteral("W31"), QStringLiteral("W"), 40, -31),
          test::wps(QStringLiteral("E5"), QStringLiteral("A"), 40, 5),
          test::wps(QStringLiteral("lower v"), QStringLiteral("v"), 40, 5)};
}

}  // namespace

class TestWaypointLoad : public QObject {
  Q_OBJECT
 private slots:
  void database_access_data() {
    QTest::addColumn<int>("wayp");
    QTest::addColumn<QStringList>("loaded");
    QTest::newRow("0 Americas") << 0 << QStringList{"W30", "W31"};
    QTest::newRow("1 Europe-Other") << 1 << QStringList{"W30", "W29", "E5", "lower v"};
    QTest::newRow("2 All") << 2 << QStringList{"W30", "W29", "W31", "E5", "lower v"};
    QTest::newRow("3 None") << 3 << QStringList{};
  }
  void database_access() {
    QFETCH(int, wayp);
    QFETCH(QStringList, loaded);
    LoadFixture f;
    test::put_wps(f.t.folder, longitude_rows());
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    f.station(QStringLiteral("KATL"), QStringLiteral("Atlanta"), 33.63, -84.43);
    f.t.state.parms.Wayp = static_cast<int16_t>(wayp);
    f.run();
    // Only the leading WPS entries are compared here; the station entries follow them.
    QCOMPARE(f.names().mid(0, loaded.size()), loaded);
    QCOMPARE(f.names(QStringLiteral("C")), QStringList{"Atlanta"});  // the stations follow
    QCOMPARE(f.t.state.waypoints.WaypCount, loaded.size() + 1);
    // -1 marks a load that finished every row.
    QCOMPARE(f.t.state.waypoints.WaypReady, int16_t(-1));
    QCOMPARE(f.t.zaz.text(Zaz::Text8), QStringLiteral("1"));
    QCOMPARE(f.t.zaz.text(Zaz::Status), QStringLiteral("All waypoints loaded."));
    // A finished load sets each interval exactly once: 5000 ms and 60000 ms.
    QCOMPARE(f.timer1, QList<int>{5000});
    QCOMPARE(f.closest, QList<int>{60000});
    QCOMPARE(f.enabled.last(), true);
  }

  void entry_columns() {
    LoadFixture f;
    // Frequencies are given as 116.8 for the "V" row and 110.0 for the lower-case "v" row. Only
    // the "V" row keeps it as text in column 2.
    test::put_wps(f.t.folder, {test::wps(QStringLiteral("SEATTLE (SEA)"), QStringLiteral("V"), 47.458333, -122.308333, 116.8),
                               test::wps(QStringLiteral("lower v"), QStringLiteral("v"), 1, 1, 110.0),
                               test::wps(QStringLiteral("FIX"), QStringLiteral("W"), -10, 10)});
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    f.run();
    const WaypointStore& s = f.t.state.waypoints;
    QCOMPARE(s.WaypText[1][0], QStringLiteral("V"));
    QCOMPARE(s.WaypText[1][2], QStringLiteral("116.8"));
    // Positions are compared within 1e-6 rather than for exact equality.
    QVERIFY(qAbs(s.WaypPos[1][0] - 47.458333) < 1e-6 && qAbs(s.WaypPos[1][1] + 122.308333) < 1e-6);
    QCOMPARE(s.WaypText[2][0], QStringLiteral("v"));  // not a VOR: no frequency text
    QCOMPARE(s.WaypText[2][2], QString());
    QCOMPARE(s.WaypPos[3][0], -10.0);
  }

  void imported_short_lines_load_again() {
    LoadFixture f;
    {
      Database db(f.t.folder);
      // import_wps_file fills WPS from the navaids fixture, which includes a short line.
      QVERIFY(import_wps_file(db, test::fixture(QStringLiteral("planning/navaids.nav")), ImportKind::Navaids, nullptr).ok);
    }
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    f.run();
    QVERIFY(f.t.box.shown.isEmpty());
    QCOMPARE(f.t.state.waypoints.WaypReady, int16_t(-1));
    QCOMPARE(f.t.state.waypoints.WaypCount, 3);
    QCOMPARE(f.t.state.waypoints.WaypText[3][0], QString());  // the short line: no type, no frequency
  }

  void reload_clears_reused_entries() {
    LoadFixture f;
    test::put_wps(f.t.folder, {test::wps(QStringLiteral("VOR"), QStringLiteral("V"), 40, -100, 113.4),
                               test::wps(QStringLiteral("FIX"), QStringLiteral("W"), 40, 10)});
    // The weather row is {id, cl1, cl2, visibility varies, thunder, precipitation code}; here KATL
    // has precipitation code 3.
    test::put_weather(f.t.folder, {{QStringLiteral("KATL"), 0, 0, false, false, 3}});
    f.station(QStringLiteral("KATL"), QStringLiteral("Atlanta"));
    f.run();
    QCOMPARE(f.t.state.waypoints.WaypCount, 3);
    f.t.state.parms.Wayp = 1;  // the VOR at 100 W drops out: the fix takes its index
    f.run();
    const WaypointStore& s = f.t.state.waypoints;
    QCOMPARE(s.WaypCount, 2);
    QCOMPARE(s.WaypText[1][1], QStringLiteral("FIX"));
    // Entry 1 held the VOR's frequency and the station's weather from the first load. The reload
    // must clear both, not leave them in place.
    QCOMPARE(s.WaypText[1][2], QString());
    QCOMPARE(s.WaypWx[1].precip, 0);
    QCOMPARE(s.WaypText[2][0], QStringLiteral("C"));
  }

  void custom_region() {
    LoadFixture f;
    test::put_wps(f.t.folder, {test::wps(QStringLiteral("W15"), QStringLiteral("V"), 40, -15),
                               test::wps(QStringLiteral("E25"), QStringLiteral("V"), 40, 25),
                               test::wps(QStringLiteral("W5"), QStringLiteral("V"), 40, -5),
                               test::wps(QStringLiteral("E5"), QStringLiteral("N"), 40, 5),
                               test::wps(QStringLiteral("W10"), QStringLiteral("A"), 40, -10),
                               test::wps(QStringLiteral("fix"), QStringLiteral("W"), 40, -5),
                               test::wps(QStringLiteral("lower v"), QStringLiteral("v"), 40, -5),
                               test::wps(QStringLiteral("N61"), QStringLiteral("V"), 61, -5)});
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    // West 10 More West, East 20 More East, North 60 More North, South 0 Less; VORs, NDBs, airports.
    f.t.put(QStringLiteral("east.ptn"), "10\r\n1\r\n1\r\n20\r\n1\r\n0\r\n60\r\n1\r\n1\r\n0\r\n0\r\n1\r\n1\r\n1\r\n0\r\n1\r\n");
    f.t.state.parms.CustomDB = QStringLiteral("east.ptn");
    f.run();
    // W15 and E25 are outside the longitudes, N61 is beyond 60 north, the fix is dropped because
    // fixes are off, and the lower-case "v" is no VOR. The rest keep table order.
    QCOMPARE(f.names(), (QStringList{"W5", "E5", "W10"}));
    QCOMPARE(f.t.state.region.WestLon, 10);
    QVERIFY(f.t.box.shown.isEmpty());
  }

  void region_file_failure_still_loads() {
    LoadFixture f;
    test::put_wps(f.t.folder, longitude_rows());
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    f.t.state.parms.CustomDB = QStringLiteral("missing.ptn");
    f.run();  // all region members 0, all includes off: no WPS row
    // The error is shown, yet the load still completes, with Text8 at "1".
    QCOMPARE(f.t.box.texts(), QStringList{QLatin1String(kRegionFileError)});
    QCOMPARE(f.t.state.waypoints.WaypCount, 0);
    QCOMPARE(f.t.zaz.text(Zaz::Text8), QStringLiteral("1"));
  }

  void stations_with_weather() {
    LoadFixture f;
    test::put_wps(f.t.folder, {test::wps(QStringLiteral("FIX"), QStringLiteral("W"), 40, 10)});
    test::put_weather(f.t.folder, {{QStringLiteral("KATL"), 3, 6, true, false, 1},
                                   {QStringLiteral("KSEA"), 8, 2, true, true, 9},
                                   {QStringLiteral("EGLL"), 0, 0, false, false, 10}});
    f.station(QStringLiteral("KATL"), QStringLiteral("Atlanta"), 33.63, -84.43);
    f.station(QStringLiteral("KXXX"), QStringLiteral("No weather"));
    f.station(QStringLiteral("ksea"), QStringLiteral("Seattle"));  // identifiers compare without case
    f.station(QStringLiteral("EGLL"), QStringLiteral("London"));
    // The random source gives 0.99 and then 0.0. The first value goes to KATL's picture, the
    // second to KSEA's.
    f.t.random = SequenceRandom({0.99f, 0.0f});
    f.run();
    const WaypointStore& s = f.t.state.waypoints;
    // KXXX has no weather row, so it is left out. The stations follow FIX at index 1, which puts
    // Atlanta at index 2.
    QCOMPARE(f.names(QStringLiteral("C")), (QStringList{"Atlanta", "Seattle", "London"}));
    // For a station entry, column 2 holds the station identifier.
    QCOMPARE(s.WaypText[2][2], QStringLiteral("KATL"));
    QCOMPARE(s.WaypPos[2][0], 33.63);
    QCOMPARE(s.WaypWx[2].cover, rgb(255, 0, 0));   // visibility varies
    QCOMPARE(s.WaypWx[2].precip, rgb(0, 255, 0));
    QCOMPARE(s.WaypWx[2].picture, 5);              // Int(0 + 0.99 x 5) + 1
    QCOMPARE(s.WaypWx[3].cover, rgb(255, 255, 255));  // thunder wins
    // With code 9 and a random value of 0: Int(5 x 8 + 0 x 5) + 1 = 41.
    QCOMPARE(s.WaypWx[3].picture, 41);
    QCOMPARE(s.WaypWx[4].precip, 0);               // code 10: no precipitation, no picture
    QCOMPARE(s.WaypWx[4].picture, 0);
    QCOMPARE(s.WaypWx[4].cover, rgb(0, 255, 255));
  }

  void marks_tables_data() {
    QTest::addColumn<int>("cl1");
    QTest::addColumn<int>("cl2");
    QTest::addColumn<int>("precip");
    QTest::addColumn<int>("cover");
    QTest::addColumn<int>("precip_colour");
    // With random 0.5 the picture is Int(5 x (precip - 1) + 2.5) + 1 = 5 x (precip - 1) + 3. For
    // rain 4 that gives 18.
    QTest::newRow("clear, dry") << 0 << 0 << 0 << rgb(0, 255, 255) << 0;
    QTest::newRow("larger coverage, rain 4") << 2 << 4 << 4 << rgb(19, 179, 11) << rgb(0, 128, 0);
    QTest::newRow("overcast, 7") << 8 << 1 << 7 << rgb(247, 143, 30) << rgb(128, 128, 0);
    QTest::newRow("8") << 5 << 0 << 8 << rgb(15, 130, 9) << rgb(128, 0, 0);
  }
  void marks_tables() {
    QFETCH(int, cl1);
    QFETCH(int, cl2);
    QFETCH(int, precip);
    QFETCH(int, cover);
    QFETCH(int, precip_colour);
    SequenceRandom random({0.5f});
    const auto marks = weather_marks({cl1, cl2, false, false, precip}, random);
    QCOMPARE(marks->cover, cover);
    QCOMPARE(marks->precip, precip_colour);
    if (precip > 0) QCOMPARE(marks->picture, 5 * (precip - 1) + 3);
    // Code 11 gives no marks at all, unlike code 10, which still has a cover colour.
    QVERIFY(!weather_marks({0, 0, false, false, 11}, random));
  }

  // The store's columns are taken zeroed from the system and never written
  // before a load reaches them: an entry past the count reads as empty.
  void entries_no_load_reached_read_empty() {
    // Reading an untouched entry as null holds only if a default QString is all zero bytes, so
    // that is checked first.
    const QString empty;
    std::array<unsigned char, sizeof empty> bytes;
    std::memcpy(bytes.data(), &empty, sizeof empty);
    QVERIFY(std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b == 0; }));
    WaypointStore store;
    // Indexing at kWaypCapacity shows the columns reach past the capacity, since entries start at
    // 1.
    QVERIFY(store.WaypText[kWaypCapacity][1].isNull());
    QCOMPARE(store.WaypPos[kWaypCapacity][1], 0.0);
    QCOMPARE(store.WaypWx[kWaypCapacity].picture, 0);
    // append returns the new entry's index: 1 in an empty store.
    QCOMPARE(store.append(QStringLiteral("W"), QStringLiteral("FIX"), {}, 1, 2), 1);
    // A copy keeps entry 1, and its untouched entry 2 still reads as null.
    const WaypointStore copy = store;
    QCOMPARE(copy.WaypText[1][1], QStringLiteral("FIX"));
    QVERIFY(copy.WaypText[2][1].isNull());
  }

  void no_weather() {
    LoadFixture f;
    test::put_wps(f.t.folder, longitude_rows());
    f.station(QStringLiteral("KATL"), QStringLiteral("Atlanta"));
    f.t.zaz.set_text(Zaz::Status, QStringLiteral("before"));
    f.run();  // no Weather table at all
    QCOMPARE(f.t.box.texts(), QStringList{"No weather has been loaded."});
    QCOMPARE(f.t.state.waypoints.WaypCount, 0);
    // Without weather nothing is loaded: WaypReady stays 0, Text8 stays "0", Status keeps
    // "before", and the main window is enabled again.
    QCOMPARE(f.t.state.waypoints.WaypReady, int16_t(0));
    QCOMPARE(f.t.zaz.text(Zaz::Text8), QStringLiteral("0"));
    QCOMPARE(f.t.zaz.text(Zaz::Status), QStringLiteral("before"));
    QCOMPARE(f.enabled.last(), true);
    test::put_weather(f.t.folder, {});  // an empty table is no weather too
    f.t.box.shown.clear();
    f.run();
    QCOMPARE(f.t.box.texts(), QStringList{"No weather has been loaded."});
  }

  void empty_table_with_weather_loads_the_stations() {
    LoadFixture f;
    // There are no WPS rows, yet the station with weather still loads, and no message appears.
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    f.station(QStringLiteral("KATL"), QStringLiteral("Atlanta"));
    f.run();
    QVERIFY(f.t.box.shown.isEmpty());
    QCOMPARE(f.names(), QStringList{"Atlanta"});
  }

  void no_stations() {
    LoadFixture f;
    test::put_wps(f.t.folder, longitude_rows());
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    f.run();
    // With no stations, Label23 says so, and the load still ends with "All waypoints loaded.".
    QCOMPARE(f.t.zaz.text(Zaz::Label23), QStringLiteral("No weather loaded..."));
    QCOMPARE(f.t.zaz.text(Zaz::Status), QStringLiteral("All waypoints loaded."));
  }

  void progress_every_250() {
    // 249 rows give no progress line and no yield. 600 rows give a line at 250 and at 500 and 600
    // / 250 = 2 yields.
    for (const int rows : {249, 600}) {
      LoadFixture f;
      QList<WpsRow> list;
      for (int i = 0; i < rows; ++i) list.append(test::wps(QStringLiteral("FIX%1").arg(i), QStringLiteral("W"), 40, 10));
      test::put_wps(f.t.folder, list);
      test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
      int yields = 0;
      // ctx.yield is counted to check that it runs once for every 250 rows.
      f.t.ctx.yield = [&yields] { ++yields; };
      f.run();
      const QStringList want = rows == 600 ? QStringList{"250 waypoints loaded.", "500 waypoints loaded.", "All waypoints loaded."}
                                           : QStringList{"All waypoints loaded."};
      QCOMPARE(f.statuses, want);
      QCOMPARE(yields, rows / 250);
    }
  }

  void active_waypoint_frequency() {
    LoadFixture f;
    // TWIN has two rows, the second with 359. LAST has two rows, the second with no frequency.
    test::put_wps(f.t.folder, {test::wps(QStringLiteral("TWIN"), QStringLiteral("V"), 40, 10, 113.4),
                               test::wps(QStringLiteral("TWIN"), QStringLiteral("N"), 41, 10, 359),
                               test::wps(QStringLiteral("LAST"), QStringLiteral("V"), 41, 10, 110.2),
                               test::wps(QStringLiteral("LAST"), QStringLiteral("W"), 41, 10)});
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    f.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("TWIN"));
    f.run();
    // Label28 takes the frequency of the last row whose name matches FWAYP. For TWIN that is 359,
    // and for LAST the empty frequency of the fix.
    QCOMPARE(f.t.zaz.text(Zaz::Label28), QStringLiteral("359"));
    f.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("LAST"));
    f.run();
    QCOMPARE(f.t.zaz.text(Zaz::Label28), QString());
    f.t.zaz.set_text(Zaz::Label28, QStringLiteral("115"));
    f.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("NOWHERE"));
    f.run();
    QCOMPARE(f.t.zaz.text(Zaz::Label28), QStringLiteral("115"));  // no match keeps the label
  }

  void loaded_flag_stops_a_load() {
    LoadFixture f;
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    f.t.zaz.set_text(Zaz::Text8, QStringLiteral("1"));
    // With Text8 already "1", FirstFix, the timers and Status are all left untouched.
    f.t.state.leg.FirstFix = 1;
    f.t.hooks.Load_Waypoints();
    QVERIFY(f.timer1.isEmpty());
    QCOMPARE(f.t.state.leg.FirstFix, int16_t(1));
    QVERIFY(f.statuses.isEmpty());
  }

  void row_that_cannot_be_read() {
    LoadFixture f;
    WpsRow bad = test::wps(QStringLiteral("BAD"), QStringLiteral("W"), 40, 10);
    // "xx01000" cannot be read as a longitude. The load stops at BAD, and the message quotes its
    // name.
    bad.Lon = QStringLiteral("xx01000");
    WpsRow no_freq = test::wps(QStringLiteral("NOFREQ"), QStringLiteral("V"), 40, 10);
    // A VOR whose Frequency is empty also leaves WaypReady at 0.
    no_freq.Frequency.reset();
    test::put_wps(f.t.folder, {test::wps(QStringLiteral("GOOD"), QStringLiteral("W"), 40, 10), bad});
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    f.run();
    // GOOD, appended before the bad row, stays in the store.
    QCOMPARE(f.t.state.waypoints.WaypCount, 1);  // what was appended stays
    QCOMPARE(f.t.state.waypoints.WaypReady, int16_t(0));
    QCOMPARE(f.t.zaz.text(Zaz::Text8), QStringLiteral("0"));
    QCOMPARE(f.t.box.shown.size(), 1);
    QVERIFY(f.t.box.shown[0].text.contains(QStringLiteral("\"BAD\"")));
    QCOMPARE(f.enabled.last(), true);

    LoadFixture g;
    test::put_wps(g.t.folder, {no_freq});
    test::put_weather(g.t.folder, {{QStringLiteral("KATL")}});
    g.run();
    QCOMPARE(g.t.state.waypoints.WaypReady, int16_t(0));
  }

  void request_during_a_load_runs_after_it() {
    LoadFixture f;
    QList<WpsRow> list;
    for (int i = 0; i < 300; ++i) list.append(test::wps(QStringLiteral("FIX%1").arg(i), QStringLiteral("W"), 40, 10));
    test::put_wps(f.t.folder, list);
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    int yields = 0;
    // On the first yield the region is switched to None and a load is requested again. The request
    // is not run inside the current load; it runs after it, which gives the second interval and a
    // count of 0.
    f.t.ctx.yield = [&] {
      if (++yields == 1) {
        f.t.state.parms.Wayp = 3;  // the region changes while the first load runs
        f.t.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
        f.t.hooks.Load_Waypoints();
        QCOMPARE(f.timer1.size(), 1);  // not nested
      }
    };
    f.run();
    QCOMPARE(f.timer1.size(), 2);
    QCOMPARE(f.t.state.waypoints.WaypCount, 0);  // the second load's "None"
    QCOMPARE(f.t.zaz.text(Zaz::Text8), QStringLiteral("1"));
    // After both loads, running() is false.
    QVERIFY(!f.load.running());
  }

  void load_leaves_the_search_cursor_past_the_end() {
    LoadFixture f;
    test::put_wps(f.t.folder, longitude_rows());
    test::put_weather(f.t.folder, {{QStringLiteral("KATL")}});
    // A cursor row left from before must be cleared by the load, which also puts the position at
    // kPastEnd.
    f.t.state.wps.current = test::wps(QStringLiteral("W30"), QStringLiteral("V"), 40, -30);
    f.run();
    QVERIFY(!f.t.state.wps.current);
    QCOMPARE(f.t.state.wps.position, WpsCursor::kPastEnd);
  }
};

QTEST_GUILESS_MAIN(TestWaypointLoad)
#include "tst_waypoint_load.moc"
