#include "mainwin/program.h"
#include "mainwin/waypoint_search.h"
#include "navdb_fixture.h"
#include "planning/shipped_navdb.h"
#include "platform/manual_clock.h"
#include "platform/start_database.h"
#include "shared/zaz.h"
#include "weather/weather_schema.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <array>
#include <thread>
#include <QTest>

using namespace sv;

namespace {

// Every row of a table (or the schema) in its own order, each as one text.
QStringList table_rows(Database& db, const QString& select) {
  QSqlQuery q = db.query(select);
  QStringList rows;
  if (!q.exec()) return {QStringLiteral("cannot read: ") + select};
  while (q.next()) {
    QStringList values;
    for (int i = 0; i < q.record().count(); ++i) {
      const QVariant v = q.value(i);
      values.append(v.isNull() ? QStringLiteral("NULL") : QLatin1String(v.typeName()) + u':' + v.toString());
    }
    rows.append(values.join(u'|'));
  }
  return rows;
}

int wps_count(const ProgramFolder& folder) {
  Database db(folder);
  QSqlQuery q = db.query(QStringLiteral("SELECT COUNT(*) FROM WPS"));
  return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

}  // namespace

// The navigation table a new program folder gets from the shipped files.
class TestShippedNavdb : public QObject {
  Q_OBJECT
 private slots:
  void new_folder_gets_real_navaids_and_airports() {
    QTemporaryDir home;
    auto box = std::make_unique<ScriptedMessageBox>();
    Program program(home.path(), std::make_unique<ManualClock>(), std::move(box));
    QVERIFY(program.prepare());
    Context& ctx = program.ctx();
    test::put_weather(ctx.folder, {{QStringLiteral("KATL")}});
    ctx.state.parms.Wayp = 2;
    ctx.state.parms.CustomDB = QStringLiteral("0");
    ctx.hooks.Load_Waypoints();
    const WaypointStore& store = ctx.state.waypoints;
    QHash<QString, int> counts;
    for (int i = 1; i <= store.WaypCount; ++i) ++counts[store.WaypText[i][0]];
    QVERIFY(store.WaypCount > 10000);
    QVERIFY(counts[QStringLiteral("V")] > 3000 && counts[QStringLiteral("N")] > 6000 && counts[QStringLiteral("A")] > 5000);

    // Find ATL: the search goes through the rows in table order; the Atlanta VORTAC and airport are among them.
    ctx.zaz.set_text(Zaz::FWP, QStringLiteral("ATL"));
    WaypointSearch& search = program.waypoint_search();
    search.Command21_Click();
    QStringList found;
    while (search.next_enabled()) {
      found.append(ctx.zaz.text(Zaz::FoundWayp));
      search.Command22_Click();
    }
    QVERIFY2(found.contains(QStringLiteral("Atlanta          (ATL)-V")), qPrintable(found.join(u'|')));
    bool airport = false;
    for (const QString& f : found) airport = airport || (f.contains(QStringLiteral("(KATL)")) && f.endsWith(QStringLiteral("-A")));
    QVERIFY(airport);

    // A second start keeps the table as it is.
    QVERIFY(ensure_navigation_table(ctx.folder));
    Database db(ctx.folder);
    QSqlQuery q = db.query(QStringLiteral("SELECT COUNT(*) FROM WPS"));
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toInt(), store.WaypCount);  // "All" admits every row; the station list is empty
  }

  // Two programs starting at once fill the table once: on a new folder one
  // copy of the built database wins; where a database without the table is
  // there already, one fill.
  void two_starts_at_once_fill_the_table_once_data() {
    QTest::addColumn<bool>("database_there");
    QTest::newRow("new folder") << false;
    QTest::newRow("database without the table") << true;
  }
  void two_starts_at_once_fill_the_table_once() {
    QFETCH(bool, database_there);
    QTemporaryDir home;
    const ProgramFolder folder(home.path());
    if (database_there) QVERIFY(Database(folder).exec(QStringLiteral("CREATE TABLE Other (x)")));
    std::array<bool, 2> made{};
    {
      std::thread first([&] { made[0] = ensure_navigation_table(folder); });
      std::thread second([&] { made[1] = ensure_navigation_table(folder); });
      first.join();
      second.join();
    }
    QVERIFY(made[0] && made[1]);
    QCOMPARE(wps_count(folder), 15604);
    QCOMPARE(QDir(home.path()).entryList(QDir::Files).filter(QStringLiteral(".mdb.")), QStringList());
  }

  // The database a new folder gets whole holds, row by row, what the fills
  // make from the shipped files: the navigation table, the station list and
  // the empty weather table with its view.
  void a_new_folder_gets_the_tables_the_fills_make() {
    QTemporaryDir copied_home, filled_home;
    const ProgramFolder copied(copied_home.path()), filled(filled_home.path());
    QVERIFY(ensure_navigation_table(copied));
    QFile empty(filled.path(QLatin1String(kDatabaseFile)));  // an empty file is a database without tables
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(ensure_navigation_table(filled));
    Database a(copied), b(filled);
    QVERIFY(a.has_table(QStringLiteral("Stations")));  // came with the copy, before any weather step
    QVERIFY(!b.has_table(QStringLiteral("Stations")));
    QVERIFY(ensure_weather_schema(b));
    QVERIFY(ensure_weather_schema(a));

    const QStringList selects = {QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name"),
                                 QStringLiteral("SELECT rowid, * FROM WPS ORDER BY rowid"),
                                 QStringLiteral("SELECT rowid, * FROM Stations ORDER BY rowid"),
                                 QStringLiteral("SELECT * FROM Weather"),
                                 QStringLiteral("SELECT * FROM SelectStations")};
    for (const QString& select : selects) {
      const QStringList want = table_rows(b, select), got = table_rows(a, select);
      QCOMPARE(got.size(), want.size());
      for (qsizetype i = 0; i < want.size(); ++i) QCOMPARE(got[i], want[i]);
    }
    QCOMPARE(table_rows(a, QStringLiteral("SELECT COUNT(*) FROM WPS")), QStringList{QStringLiteral("qlonglong:15604")});
  }

  // A folder that holds a database keeps it, and one that cannot be written gets none.
  void the_built_database_goes_only_into_a_writable_folder_without_one() {
    QTemporaryDir home;
    const ProgramFolder folder(home.path());
    QVERIFY(Database(folder).exec(QStringLiteral("CREATE TABLE Other (x)")));
    QVERIFY(!place_start_database(folder));
    QVERIFY(!Database(folder).has_table(QStringLiteral("WPS")));

    QTemporaryDir shared;
    const ProgramFolder read_only(shared.path());
    const QFile::Permissions was = QFile::permissions(shared.path());
    QVERIFY(QFile::setPermissions(shared.path(), QFile::ReadOwner | QFile::ExeOwner));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(shared.path(), was); });
    QVERIFY(!place_start_database(read_only));
    QVERIFY(!ensure_navigation_table(read_only));
    QVERIFY(!QFileInfo::exists(read_only.path(QLatin1String(kDatabaseFile))));
  }
};

QTEST_GUILESS_MAIN(TestShippedNavdb)
#include "tst_shipped_navdb.moc"
