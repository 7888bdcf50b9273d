/*
 * Exercises the main window's Find (Command21_Click) and Next (Command22_Click) over a small
 * waypoint file put in the test folder, reading each match from FoundWayp as name and type joined
 * by a dash. The checks cover which buttons and pictures are enabled, the end-of-matches and
 * not-found texts, the hourglass balance, and that Next follows the search cursor in state.wps
 * even when another window moved it.
 */
#include "../planning/navdb_fixture.h"
#include "mainwin/waypoint_search.h"
#include "planning/wps_search.h"
#include "test_context.h"

#include <QSignalSpy>
#include <QTest>

using namespace sv;

class TestWaypointSearch : public QObject {
  Q_OBJECT
 private slots:
  void find_next_until_no_more() {
    test::TestContext t;
    test::put_wps(t.folder, {test::wps(QStringLiteral("ATLANTA"), QStringLiteral("V"), 33, -84, 116.9),
                             test::wps(QStringLiteral("BOSTON"), QStringLiteral("V"), 42, -71, 112.7),
                             test::wps(QStringLiteral("ATLANTIC CITY"), QStringLiteral("A"), 39, -74)});
    WaypointSearch search(t.ctx);
    QVERIFY(!search.find_picture_enabled() && !search.next_picture_enabled() && !search.next_enabled());
    // Lower-case atl matches ATLANTA and ATLANTIC CITY but not BOSTON.
    t.zaz.set_text(Zaz::FWP, QStringLiteral("atl"));
    QVERIFY(search.find_picture_enabled());
    search.Command21_Click();
    QCOMPARE(t.zaz.text(Zaz::FoundWayp), QStringLiteral("ATLANTA-V"));
    QVERIFY(search.next_enabled() && search.next_picture_enabled());
    int hourglass = 0;
    // Each hourglass on adds one and each off takes one away, so 0 afterwards means every on was
    // matched.
    t.hooks.hourglass = [&](bool on) { hourglass += on ? 1 : -1; };
    search.Command22_Click();
    QCOMPARE(t.zaz.text(Zaz::FoundWayp), QStringLiteral("ATLANTIC CITY-A"));
    search.Command22_Click();
    QCOMPARE(t.zaz.text(Zaz::FoundWayp), QStringLiteral("No more matches."));
    QVERIFY(!search.next_enabled());
    QVERIFY(search.next_picture_enabled());  // the picture stays enabled
    QCOMPARE(hourglass, 0);
    QCOMPARE(t.zaz.text(Zaz::FWP), QStringLiteral("atl"));

    // A?L still finds ATLANTA, with one character standing at the question mark.
    t.zaz.set_text(Zaz::FWP, QStringLiteral("A?L"));
    search.Command21_Click();
    QCOMPARE(t.zaz.text(Zaz::FoundWayp), QStringLiteral("ATLANTA-V"));
    t.zaz.set_text(Zaz::FWP, QStringLiteral("ZZZ"));
    search.Command21_Click();
    QCOMPARE(t.zaz.text(Zaz::FoundWayp), QStringLiteral("Not Found"));
    QVERIFY(!search.next_enabled());
    t.zaz.set_text(Zaz::FWP, QString());
    search.Command21_Click();  // an empty text finds the first row
    QCOMPARE(t.zaz.text(Zaz::FoundWayp), QStringLiteral("ATLANTA-V"));
  }

  void next_continues_another_windows_search() {
    test::TestContext t;
    test::put_wps(t.folder, {test::wps(QStringLiteral("LAX"), QStringLiteral("V"), 33, -118, 113.6),
                             test::wps(QStringLiteral("SEA"), QStringLiteral("V"), 47, -122, 116.8),
                             test::wps(QStringLiteral("KLAX"), QStringLiteral("A"), 33, -118),
                             test::wps(QStringLiteral("SEATTLE"), QStringLiteral("A"), 47, -122)});
    WaypointSearch search(t.ctx);
    t.zaz.set_text(Zaz::FWP, QStringLiteral("LAX"));
    search.Command21_Click();
    // The plan editor searches the same cursor...
    wps_open(t.state.wps);
    QCOMPARE(wps_find_first(t.folder, t.state.wps, QStringLiteral("SEA")), WpsFind::Found);
    // ...and the main window's Next continues that search.
    search.Command22_Click();
    // After SEA at row 1, the next row starting with SEA is SEATTLE; KLAX in between does not
    // match.
    QCOMPARE(t.zaz.text(Zaz::FoundWayp), QStringLiteral("SEATTLE-A"));
  }

  void broken_database_is_reported() {
    test::TestContext t;
    // Text in place of the database file gives one message and leaves Next disabled.
    t.put(QStringLiteral("rwxdb.mdb"), "this is not a database file at all, only text that fills the header");
    WaypointSearch search(t.ctx);
    search.Command21_Click();
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY(!search.next_enabled());
  }
};

QTEST_GUILESS_MAIN(TestWaypointSearch)
#include "tst_waypoint_search.moc"
