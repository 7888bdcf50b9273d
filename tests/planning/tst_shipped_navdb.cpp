#include "mainwin/program.h"
#include "mainwin/waypoint_search.h"
#include "navdb_fixture.h"
#include "planning/shipped_navdb.h"
#include "platform/manual_clock.h"
#include "shared/zaz.h"

#include <QTemporaryDir>
#include <array>
#include <thread>
#include <QTest>

using namespace sv;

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

  // Two programs starting at once on a new folder fill the table once.
  void two_starts_at_once_fill_the_table_once() {
    QTemporaryDir home;
    const ProgramFolder folder(home.path());
    std::array<bool, 2> made{};
    {
      std::thread first([&] { made[0] = ensure_navigation_table(folder); });
      std::thread second([&] { made[1] = ensure_navigation_table(folder); });
      first.join();
      second.join();
    }
    QVERIFY(made[0] && made[1]);
    Database db(folder);
    QSqlQuery q = db.query(QStringLiteral("SELECT COUNT(*) FROM WPS"));
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toInt(), 15604);
  }
};

QTEST_GUILESS_MAIN(TestShippedNavdb)
#include "tst_shipped_navdb.moc"
