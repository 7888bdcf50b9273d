/*
 * Drives the EFIS toolbar item by item through Bar. Bar wires the toolbar's redraw, close-panel
 * and topmost callbacks and the context hooks into one ordered log. It then loads the toolbar and
 * clears the log, so each test sees only what its own clicks cause. The tests compare the lit
 * items, the DisplayState Show_ flags and the log after clicks, presses and releases on the
 * overlay, zoom, AP, T, E, M and F items, and after unload.
 */
#include "efis/efis_toolbar.h"
#include "test_context.h"

#include <QTest>

using namespace sv;
using Item = EfisToolbar::Item;

namespace {

// A toolbar whose window calls are logged.
struct Bar {
  test::TestContext t;
  QStringList log;
  // The three callbacks are passed in order: redraw, close panel, then topmost on or off.
  EfisToolbar bar{t.ctx,
                  {[this] { log << QStringLiteral("redraw"); }, [this] { log << QStringLiteral("close panel"); },
                   [this](bool on) { log << (on ? QStringLiteral("topmost") : QStringLiteral("not topmost")); }}};
  Bar() {
    t.hooks.toggle_attach = [this] { log << QStringLiteral("toggle_attach"); };
    t.hooks.Show_Station_Report = [this] { log << QStringLiteral("station report"); };
    t.hooks.arm_Timer4 = [this](int ms) { log << QStringLiteral("Timer4 %1").arg(ms); };
    // Label16 starts as No, so the AP test can show that a refused AP leaves it unchanged.
    t.zaz.set_text(Zaz::Label16, QStringLiteral("No"));
    bar.load();
    // The log is cleared after load, so the load's own calls are not counted.
    log.clear();
  }
  DisplayState& d() { return t.state.display; }
  // The lit ones among A, V, N, W, C, P.
  QString overlay() const {
    // Reads lit states from the toolbar, while flags() reads DisplayState. Comparing the two
    // checks that lighting and the display flags agree.
    QString out;
    for (Item i :
         {EfisToolbar::kA, EfisToolbar::kV, EfisToolbar::kN, EfisToolbar::kW, EfisToolbar::kC, EfisToolbar::kP})
      if (bar.lit(i)) out += EfisToolbar::caption(i);
    return out;
  }
  QString flags() {
    QString out;
    if (d().Show_A) out += u'A';
    if (d().Show_V) out += u'V';
    if (d().Show_N) out += u'N';
    if (d().Show_W) out += u'W';
    if (d().Show_C) out += u'C';
    if (d().Show_P) out += u'P';
    return out;
  }
};

}  // namespace

class TestEfisToolbar : public QObject {
  Q_OBJECT
 private slots:
  void load_state() {
    Bar b;
    QCOMPARE(b.d().Zoom, 5);
    QCOMPARE(b.overlay(), QStringLiteral("V"));
    QCOMPARE(b.flags(), QStringLiteral("V"));
    QVERIFY(b.bar.lit(EfisToolbar::kT));
    QVERIFY(b.t.state.windows.TopmostState);
    QVERIFY(!b.bar.lit(EfisToolbar::kE) && !b.bar.lit(EfisToolbar::kF) && !b.bar.lit(EfisToolbar::kAP));
  }

  void zoom_ladder_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("to");
    // Zoom steps by 1 below 10 and by 10 from 10 upward, and stops at 50 going up and at 3 going
    // down. Each click asks for exactly one redraw, even at a limit.
    QTest::newRow("+ at 9") << 9 << int(EfisToolbar::kPlus) << 10;
    QTest::newRow("+ at 10") << 10 << int(EfisToolbar::kPlus) << 20;
    QTest::newRow("+ at 50") << 50 << int(EfisToolbar::kPlus) << 50;
    QTest::newRow("- at 20") << 20 << int(EfisToolbar::kMinus) << 10;
    QTest::newRow("- at 10") << 10 << int(EfisToolbar::kMinus) << 9;
    QTest::newRow("- at 3") << 3 << int(EfisToolbar::kMinus) << 3;
  }
  void zoom_ladder() {
    QFETCH(int, from);
    QFETCH(int, item);
    QFETCH(int, to);
    Bar b;
    b.d().Zoom = from;
    b.bar.Label7_Click(item);
    QCOMPARE(b.d().Zoom, to);
    QCOMPARE(b.log, QStringList{"redraw"});
  }

  void radio_group_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("log");
    // The overlay items act as one radio group. Clicking the lit item does nothing and logs
    // nothing. C and P close the panel before their redraw, and a second C counts as a click on
    // the lit item.
    QTest::newRow("the lit item changes nothing") << QList<int>{EfisToolbar::kV} << "V"
                                                  << "V" << QStringList{};
    QTest::newRow("A") << QList<int>{EfisToolbar::kA} << "A"
                       << "A" << QStringList{"redraw"};
    QTest::newRow("C closes the panel") << QList<int>{EfisToolbar::kC} << "C"
                                        << "C" << QStringList{"close panel", "redraw"};
    QTest::newRow("C twice changes nothing more") << QList<int>{EfisToolbar::kC, EfisToolbar::kC} << "C"
                                                  << "C" << QStringList{"close panel", "redraw"};
    QTest::newRow("P closes the panel") << QList<int>{EfisToolbar::kP} << "P"
                                        << "P" << QStringList{"close panel", "redraw"};
    QTest::newRow("C then N") << QList<int>{EfisToolbar::kC, EfisToolbar::kN} << "N"
                              << "N" << QStringList{"close panel", "redraw", "redraw"};
    QTest::newRow("P then C") << QList<int>{EfisToolbar::kP, EfisToolbar::kC} << "C"
                              << "C" << QStringList{"close panel", "redraw", "close panel", "redraw"};
  }
  void radio_group() {
    QFETCH(QList<int>, clicks);
    QFETCH(QString, lit);
    QFETCH(QString, flags);
    QFETCH(QStringList, log);
    Bar b;
    for (int c : clicks) b.bar.Label7_Click(c);
    QCOMPARE(b.overlay(), lit);
    QCOMPARE(b.flags(), flags);
    QCOMPARE(b.log, log);
  }

  void ap_item() {
    Bar b;
    b.bar.Label7_Click(EfisToolbar::kAP);
    // With no flight plan in FWAYP, the AP item only shows the message and stays unlit.
    QCOMPARE(b.t.box.texts(), QStringList{"Must load and send flight plan first!"});
    QVERIFY(!b.bar.lit(EfisToolbar::kAP));
    QCOMPARE(b.t.zaz.text(Zaz::Label16), QStringLiteral("No"));
    b.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("ATL"));
    b.bar.Label7_Click(EfisToolbar::kAP);
    QVERIFY(b.bar.lit(EfisToolbar::kAP));
    // With FWAYP set, AP lights, checks UPDHDG and sets Label17 to Yes. A second click unlights AP
    // and unchecks UPDHDG but leaves AutSwitch at 1.
    QCOMPARE(b.t.zaz.check(Zaz::UPDHDG), 1);
    QCOMPARE(b.t.zaz.text(Zaz::Label17), QStringLiteral("Yes"));
    b.bar.Label7_Click(EfisToolbar::kAP);
    QVERIFY(!b.bar.lit(EfisToolbar::kAP));
    QCOMPARE(b.t.zaz.check(Zaz::UPDHDG), 0);
    QCOMPARE(b.t.zaz.check(Zaz::AutSwitch), 1);  // Auto Switch stays
  }

  void topmost_and_attach() {
    Bar b;
    b.bar.Label7_Click(EfisToolbar::kT);  // left click: not topmost
    QVERIFY(!b.bar.lit(EfisToolbar::kT));
    QVERIFY(!b.t.state.windows.TopmostState);
    // A right click while attached: the press detaches, then the click runs "T".
    b.t.state.windows.Attached = 1;
    b.bar.Label7_Click(EfisToolbar::kT);  // a left click does nothing while attached
    // A right press on T while attached calls toggle_attach. The test then sets Attached and
    // TopmostState by hand, so the right release followed by the click runs T again.
    b.bar.Label7_MouseDown(EfisToolbar::kT, true);
    b.t.state.windows.Attached = 0;  // as toggle_attach leaves it
    b.t.state.windows.TopmostState = true;
    b.bar.Label7_MouseUp(EfisToolbar::kT, true);
    b.bar.Label7_Click(EfisToolbar::kT);
    // The log holds three entries in order: the first left click, the attach toggle from the right
    // press, and the T run after the right release.
    QCOMPARE(b.log, (QStringList{"not topmost", "toggle_attach", "not topmost"}));
    QVERIFY(!b.t.state.windows.TopmostState);
    QVERIFY(!b.bar.lit(EfisToolbar::kT));
  }

  void right_release_on_C_reports_then_selects() {
    Bar b;
    // A right press and release on C opens the station report before the click selects C, closes
    // the panel and redraws.
    b.bar.Label7_MouseDown(EfisToolbar::kC, true);
    b.bar.Label7_MouseUp(EfisToolbar::kC, true);
    b.bar.Label7_Click(EfisToolbar::kC);
    QCOMPARE(b.log, (QStringList{"station report", "close panel", "redraw"}));
    QCOMPARE(b.overlay(), QStringLiteral("C"));
  }

  void simulator_efis_outlives_the_window() {
    Bar b;
    b.bar.Label10_Click();
    QVERIFY(b.bar.lit(EfisToolbar::kE));
    QCOMPARE(b.t.state.windows.SimEfisOn, int16_t(1));
    // The window closes and loads again: "E" is unlit, and its first click switches the display off.
    Bar reloaded;
    // SimEfisOn is already 1 before load, yet load leaves E unlit. The first click then writes
    // upd_EFIS(0) and sets SimEfisOn to 0.
    reloaded.t.state.windows.SimEfisOn = 1;
    reloaded.bar.load();
    QVERIFY(!reloaded.bar.lit(EfisToolbar::kE));
    reloaded.bar.Label10_Click();
    QCOMPARE(reloaded.t.state.windows.SimEfisOn, int16_t(0));
    QCOMPARE(reloaded.t.sim.writes(), QStringList{"upd_EFIS(0)"});
    QVERIFY(!reloaded.bar.lit(EfisToolbar::kE));
  }

  void m_and_f_items() {
    Bar b;
    b.bar.Label11_MouseUp();
    // Releasing M only arms Timer4 for 500 ms.
    QCOMPARE(b.log, QStringList{"Timer4 500"});
    b.bar.Label13_Click();
    QVERIFY(b.bar.lit(EfisToolbar::kF));
    b.bar.Label13_Click();
    QVERIFY(!b.bar.lit(EfisToolbar::kF));
    // Toggling F changes only its lit state; the one log entry is still the Timer4 arming.
    QCOMPARE(b.log.size(), 1);  // "F" takes effect at the next tick
  }

  void unload_brings_back_the_vor_overlay() {
    Bar b;
    b.bar.Label7_Click(EfisToolbar::kP);
    b.bar.unload();
    // After P was chosen, unload puts the display flags back to V alone.
    QCOMPARE(b.flags(), QStringLiteral("V"));
  }
};

QTEST_GUILESS_MAIN(TestEfisToolbar)
#include "tst_efis_toolbar.moc"
