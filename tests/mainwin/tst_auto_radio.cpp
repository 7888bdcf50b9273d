/*
 * Tests AutoRadio, which reacts when the active waypoint name (FWAYP) changes. It looks up a
 * waypoint entry by that name and puts the entry's frequency into Label28 at once. Six seconds
 * after the last change, it sends the tuning calls to the simulator. A NAV tuning first sets the
 * course from the heading and then, a second later, the frequency; an ADF tuning is a single call.
 * A change made during the wait restarts it, and the settings AutoF and Use_Nav decide whether and
 * what is tuned.
 */
#include "mainwin/auto_radio.h"
#include "test_context.h"

#include <QTest>

using namespace sv;

namespace {

// Turns Auto Radio on with NAV 1 and sets heading 45, which the tests expect as the course value.
struct RadioFixture {
  test::TestContext t;
  AutoRadio radio{t.ctx};
  RadioFixture() {
    t.state.parms.AutoF = 1;
    t.state.parms.Use_Nav = 1;
    t.zaz.set_text(Zaz::Hdg, QStringLiteral("45"));
  }
  // Adds a waypoint entry at zero coordinates; only its type, name and frequency matter here.
  void entry(const QString& type, const QString& name, const QString& freq) {
    t.state.waypoints.append(type, name, freq, 0, 0);
  }
  // Changing the active waypoint text is what starts a lookup and the tuning wait.
  void activate(const QString& name) { t.zaz.set_text(Zaz::FWAYP, name); }
};

}  // namespace

class TestAutoRadio : public QObject {
  Q_OBJECT
 private slots:
  void nav_course_first_then_frequency() {
    RadioFixture f;
    // Use_Nav 2 sends the calls to NAV 2 instead of NAV 1.
    f.t.state.parms.Use_Nav = 2;
    f.entry(QStringLiteral("V"), QStringLiteral("ATLANTA (ATL)"), QStringLiteral("113.4"));
    f.activate(QStringLiteral("ATLANTA (ATL)"));
    QCOMPARE(f.t.zaz.text(Zaz::Label28), QStringLiteral("113.4"));
    // Nothing is sent at 5999 ms; the course goes at 6000 ms and the frequency at 7000 ms.
    f.t.clock.advance(5999);
    QVERIFY(f.t.sim.calls.isEmpty());
    f.t.clock.advance(1);
    QCOMPARE(f.t.sim.calls, QStringList{"upd_Nav2OBS(45)"});
    f.t.clock.advance(999);
    QCOMPARE(f.t.sim.calls.size(), 1);
    f.t.clock.advance(1);
    QCOMPARE(f.t.sim.calls, (QStringList{"upd_Nav2OBS(45)", "upd_nav2(4928)"}));
    // Later time sends nothing more, so each change tunes only once.
    f.t.clock.advance(60000);
    QCOMPARE(f.t.sim.calls.size(), 2);  // one shot
  }

  void adf_at_once() {
    RadioFixture f;
    f.entry(QStringLiteral("N"), QStringLiteral("BEACON"), QStringLiteral("359"));
    f.activate(QStringLiteral("BEACON"));
    // The ADF call comes at 6000 ms with no second step.
    f.t.clock.advance(6000);
    QCOMPARE(f.t.sim.calls, QStringList{"upd_adf(857)"});
  }

  void what_is_tuned_data() {
    QTest::addColumn<QString>("freq");
    QTest::addColumn<int>("use_nav");
    QTest::addColumn<int>("autof");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("calls");
    // "00" and "0" clear the label and tune nothing.
    QTest::newRow("00 empties the label") << "00" << 1 << 1 << "" << QStringList{};
    QTest::newRow("0 empties the label") << "0" << 1 << 1 << "" << QStringList{};
    QTest::newRow("Use_Nav 0: no NAV") << "113.4" << 0 << 1 << "113.4" << QStringList{};
    QTest::newRow("Use_Nav 0: ADF still") << "359" << 0 << 1 << "359" << QStringList{"upd_adf(857)"};
    // 190, read by the code as NAV, goes to NAV 1 with a course first.
    QTest::newRow("190 kHz goes to NAV") << "190" << 1 << 1 << "190" << QStringList{"upd_Nav1OBS(45)", "upd_nav1(36864)"};
    QTest::newRow("Auto Radio off") << "113.4" << 1 << 0 << "113.4" << QStringList{};
    QTest::newRow("not a number") << "ABC" << 1 << 1 << "ABC" << QStringList{};
  }
  void what_is_tuned() {
    QFETCH(QString, freq);
    QFETCH(int, use_nav);
    QFETCH(int, autof);
    QFETCH(QString, label);
    QFETCH(QStringList, calls);
    RadioFixture f;
    f.t.state.parms.Use_Nav = static_cast<int16_t>(use_nav);
    f.t.state.parms.AutoF = static_cast<int16_t>(autof);
    f.entry(QStringLiteral("V"), QStringLiteral("P"), freq);
    f.activate(QStringLiteral("P"));
    QCOMPARE(f.t.zaz.text(Zaz::Label28), label);
    // 8000 ms leaves room for both NAV calls.
    f.t.clock.advance(8000);
    QCOMPARE(f.t.sim.calls, calls);
  }

  void burst_of_changes_tunes_once() {
    RadioFixture f;
    f.entry(QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("350"));
    f.entry(QStringLiteral("N"), QStringLiteral("B"), QStringLiteral("359"));
    f.activate(QStringLiteral("A"));
    f.t.clock.advance(3000);
    // This change at 3000 ms restarts the wait, so tuning comes at 9000 ms, and only for B.
    f.activate(QStringLiteral("B"));
    f.t.clock.advance(5999);
    QVERIFY(f.t.sim.calls.isEmpty());
    f.t.clock.advance(1);
    QCOMPARE(f.t.sim.calls, QStringList{"upd_adf(857)"});
  }

  void last_entry_of_a_name_wins() {
    RadioFixture f;
    f.entry(QStringLiteral("V"), QStringLiteral("TWIN"), QStringLiteral("113.4"));
    // Both entries share a name; the later-added NDB is the one used.
    f.entry(QStringLiteral("N"), QStringLiteral("TWIN"), QStringLiteral("359"));
    f.activate(QStringLiteral("TWIN"));
    QCOMPARE(f.t.zaz.text(Zaz::Label28), QStringLiteral("359"));
    f.t.zaz.set_text(Zaz::Label28, QStringLiteral("115"));
    // A name with no entry leaves the label text as it was.
    f.activate(QStringLiteral("ELSEWHERE"));
    QCOMPARE(f.t.zaz.text(Zaz::Label28), QStringLiteral("115"));  // no entry: the label keeps its text
  }

  void found_point_counts_only_when_it_is_the_active_one() {
    RadioFixture f;
    f.entry(QStringLiteral("V"), QStringLiteral("ROUTE VOR"), QStringLiteral("110.2"));
    WpsRow found;
    found.Name = QStringLiteral("SEARCHED NDB");
    found.Type = QStringLiteral("N");
    found.Frequency = 359.0;
    // A searched point is used only when its name matches the active waypoint, even if the store
    // has no entry for it.
    f.t.state.wps.current = found;
    // A search for another point leaves the active point's own frequency.
    f.activate(QStringLiteral("ROUTE VOR"));
    QCOMPARE(f.t.zaz.text(Zaz::Label28), QStringLiteral("110.2"));
    // The found point made active (direct-to, Modify) gives its frequency, also when the store lacks it.
    f.activate(QStringLiteral("SEARCHED NDB"));
    QCOMPARE(f.t.zaz.text(Zaz::Label28), QStringLiteral("359"));
    f.t.clock.advance(6000);
    QCOMPARE(f.t.sim.writes(), QStringList{"upd_adf(857)"});
  }
};

QTEST_GUILESS_MAIN(TestAutoRadio)
#include "tst_auto_radio.moc"
