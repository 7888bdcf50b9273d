// The Panel EFIS's logic on the manual clock: placement, the top line
// (summary, picks, tickers), the handles, "C" and "P", the heading box and
// the unload.
#include "efis/panel_efis.h"
#include "in_sim_fixture.h"

#include <QTest>

using namespace sv;

namespace {

struct Panel : test::InSimFixture<PanelEfis> {
  Panel() : InSimFixture(2) {}
  // Sets the active point's name, heading and distance that the top line summarises.
  void active(const QString& name, const QString& hdg, const QString& dist) {
    t.zaz.set_text(Zaz::FWAYP, name);
    t.zaz.set_text(Zaz::Hdg, hdg);
    t.zaz.set_text(Zaz::Dist, dist);
  }
};

// Negative test values become nullopt, so −1 in the data stands for a value never stored.
std::optional<int32_t> twips(int v) { return v < 0 ? std::nullopt : std::optional<int32_t>(v); }

}  // namespace

class TestPanelEfis : public QObject {
  Q_OBJECT
 private slots:
  void placement_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("rect");
    // Sizes divide by 15, so 4500 and 6000 give 300 by 400. Unset values, or a top or left of 0,
    // fall back to 226 by 197. A top far off the screen is clamped to 0, a tiny size gives the
    // width floor and height 60, and a huge size stops at 2000.
    QTest::newRow("never closed") << -1 << -1 << -1 << 0 << QRect(0, 0, 226, 197);
    QTest::newRow("both 0") << 0 << 0 << 4500 << 6000 << QRect(0, 0, 226, 197);
    QTest::newRow("saved") << 1500 << 3000 << 4500 << 6000 << QRect(200, 100, 400, 300);
    QTest::newRow("top far off") << 32000 << 3000 << 4500 << 6000 << QRect(200, 0, 400, 300);
    QTest::newRow("top 0: no size") << 0 << 3000 << 4500 << 6000 << QRect(200, 0, 226, 197);
    QTest::newRow("left 0: no size") << 1500 << 0 << 4500 << 6000 << QRect(0, 100, 226, 197);
    QTest::newRow("size below the floor") << 1500 << 3000 << 15 << 15 << QRect(200, 100, -1, 60);
    QTest::newRow("size far beyond any screen") << 1500 << 3000 << 90000000 << 90000000 << QRect(200, 100, 2000, 2000);
  }
  void placement() {
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, height);
    QFETCH(int, width);
    QFETCH(QRect, rect);
    Panel f;
    Parms& p = f.t.state.parms;
    p.E2_TOP = twips(top);
    p.E2_LFT = twips(left);
    p.E2_HGT = twips(height);
    p.E2_WTH = width;
    f.open();
    // −1 stands for the width floor, which is only known from min_width() once the window is open.
    if (rect.width() < 0) rect.setWidth(f.efis->min_width());
    QCOMPARE(f.rect, rect);
    QCOMPARE(p.E2_TOP, twips(top));  // the stored values stay
  }

  void load_flags_and_topmost_data() {
    QTest::addColumn<QString>("auto_act");
    QTest::addColumn<QStringList>("calls");
    // Only with AutoAct "True" is the host asked to keep EFIS2 topmost.
    QTest::newRow("AutoAct True") << "True" << QStringList{"find FS98MAIN: 1", "topmost EFIS2 on"};
    QTest::newRow("AutoAct False") << "False" << QStringList{"find FS98MAIN: 1"};
  }
  void load_flags_and_topmost() {
    QFETCH(QString, auto_act);
    Panel f;
    f.t.state.parms.AutoAct = auto_act;
    f.host.calls.clear();
    f.open();
    QTEST(f.host.calls, "calls");
    const WindowFlags& flags = f.t.state.windows;
    QCOMPARE(flags.EfisOpen, int16_t(3));
    QCOMPARE(flags.PanelEfisOpen, int16_t(1));
    QCOMPARE(flags.SimWnd, int16_t(1));
    QCOMPARE(flags.TopmostState, auto_act == u"True");
    QCOMPARE(f.t.zaz.text(Zaz::Label14), QStringLiteral("efis"));
    // After load the label bar is up, not the top line.
    QVERIFY(!f.efis->line_shown());
  }

  void top_line_timeline() {
    Panel f;
    f.active(QStringLiteral("SEATTLE TACOMA"), QStringLiteral("123"), QStringLiteral("45"));
    f.writes.clear();
    f.advance(2000);
    QCOMPARE(f.writes, QStringList{"t=2000 SEATTLE TAC  H:123  NM:45"});
    // The pick replaces the summary at 2000, is cleared at 9000, and the summary returns on the
    // next two-second refreshes at 10000 and 12000.
    f.pick(f.vor);  // at 2000: the pick holds the line for 7000 ms
    f.advance(10000);
    QCOMPARE(f.writes, (QStringList{"t=2000 SEATTLE TAC  H:123  NM:45", "t=2000 AHEAD (AHD 116.90 DIS:60@0",
                                    "t=9000 ", "t=10000 SEATTLE TAC  H:123  NM:45", "t=12000 SEATTLE TAC  H:123  NM:45"}));
    f.writes.clear();
    // Ticker lines come 4000 ms apart: the title at 16000 and the first report line at 20000,
    // counting from 12000.
    f.efis->Label7_MouseUp(EfisToolbar::kC, true);  // the current station's ticker, short wording
    f.advance(8000);
    QCOMPARE(f.writes, (QStringList{"t=16000 KSEA REPORT", "t=20000 Skies: Sct. at 3510 feet."}));
    f.writes.clear();
    f.active(QString(), QString(), QString());  // no active point: the line keeps its text
    f.advance(30000);
    QCOMPARE(f.writes.last(), QStringLiteral("t=40000 "));
    QCOMPARE(f.efis->line(), QString());
    f.advance(10000);
    QCOMPARE(f.writes.last(), QStringLiteral("t=40000 "));
  }

  void a_station_pick_starts_its_ticker() {
    Panel f;
    f.show(EfisToolbar::kC);
    f.pick(f.station);
    // The station pick leaves Timer1 stopped. The ticker's first line still arrives 4000 ms later.
    QVERIFY(!f.efis->Timer1().running());
    f.advance(4000);
    QCOMPARE(f.writes, QStringList{"t=4000 KSEA REPORT"});
    f.writes.clear();
    f.pick(f.rowless);  // no row: the run stops at its next tick, the line stays
    f.advance(8000);
    QCOMPARE(f.writes, QStringList{});
    QCOMPARE(f.efis->line(), QStringLiteral("KSEA REPORT"));
  }

  void c_and_p_redraw_at_once() {
    Panel f;
    QCOMPARE(f.t.state.display.HitCount, 1);
    // Each toolbar press redraws without waiting for the clock: HitCount goes from 1 to 2 at once.
    f.efis->toolbar().Label7_Click(EfisToolbar::kC);
    QCOMPARE(f.t.state.display.HitCount, 2);
    f.efis->toolbar().Label7_Click(EfisToolbar::kP);
    QVERIFY(f.t.state.display.Show_P);
    f.efis->toolbar().Command14_Click();  // "P" pressed twice is off again
    QVERIFY(!f.t.state.display.Show_P);
  }

  void width_grows_while_held_and_shrinks_to_the_floor() {
    Panel f;
    const QRect start = f.rect;
    // Label15 resizes the width and Label14 the height. true grows and false shrinks, each only
    // while held.
    f.efis->Image2_MouseDown();
    QVERIFY(f.efis->handles_shown());
    f.efis->Label15_MouseDown(true);
    f.advance(1000);
    f.efis->handle_MouseUp();
    f.advance(1000);
    QCOMPARE(f.rect.width() - start.width(), 10);  // ten steps of 15 twips
    QCOMPARE(f.rect.height(), start.height());
    f.efis->Label14_MouseDown(false);
    f.advance(30000);  // far past the floor
    f.efis->Image2_MouseUp();
    QCOMPARE(f.rect.height(), PanelEfis::kMinHeight);
    f.efis->Label15_MouseDown(false);
    f.advance(30000);
    f.efis->handle_MouseUp();
    QCOMPARE(f.rect.width(), f.efis->min_width());
    QVERIFY(f.efis->min_width() > 100);
  }

  void drawing_pauses_while_a_handle_is_held() {
    Panel f;
    f.efis->Label14_MouseDown(true);
    f.t.sim.hdg = 90;
    f.advance(2000);
    // While a handle is held the scene keeps its old heading, even after 2000 ms. The new heading
    // of 90 appears only after the release.
    QCOMPARE(f.efis->scene().heading, QStringLiteral("000"));
    f.efis->handle_MouseUp();
    f.advance(2000);
    QCOMPARE(f.efis->scene().heading, QStringLiteral("090"));
  }

  void bar_width_floor_data() {
    QTest::addColumn<int>("heading_box");
    QTest::addColumn<int>("min_width");
    QTest::newRow("heading box 20 px") << 20 << 146;  // 20 px in 13.78 units
    QTest::newRow("heading box 30 px") << 30 << 218;
  }
  void bar_width_floor() {
    QFETCH(int, heading_box);
    std::array<int, kPanelBarControls> widths;
    widths.fill(7);
    widths[5] = 4;  // "-"
    // Every control is 7 pixels wide except "-" at 4 and the heading box. Making the box 10 pixels
    // wider raises the floor by 72.
    widths[6] = heading_box;
    QTEST(panel_bar_min_width(widths), "min_width");
  }

  void d_swaps_the_top_line_and_the_label_bar() {
    Panel f;
    f.efis->Text1_Click();  // hidden: nothing
    QVERIFY(!f.efis->line_shown());
    f.efis->Label11_MouseUp();
    QVERIFY(f.efis->line_shown());
    f.efis->Label11_MouseUp();
    QVERIFY(!f.efis->line_shown());
    f.efis->Label11_MouseUp();
    f.efis->Text1_Click();
    QVERIFY(!f.efis->line_shown());
  }

  void heading_box_closes_on_the_right_press() {
    Panel f;
    f.rect = QRect(100, 50, 300, 250);
    // The drag moves the window left from x 100 to 70. The right press then closes it and stores
    // (70,50,300,250) times 15 as twips: 750, 1050, 3750 and 4500.
    f.efis->TxtHdg_MouseDown(false, 50, 5);
    f.efis->TxtHdg_MouseMove(40, 5);
    f.efis->TxtHdg_MouseUp(true);  // a release does not close this window
    QCOMPARE(f.rect.topLeft(), QPoint(70, 50));
    QCOMPARE(f.closes, 0);
    f.efis->TxtHdg_MouseDown(true, 50, 5);
    QCOMPARE(f.closes, 1);
    const Parms& p = f.t.state.parms;
    QCOMPARE(p.E2_TOP, 750);
    QCOMPARE(p.E2_LFT, 1050);
    QCOMPARE(p.E2_HGT, 3750);
    QCOMPARE(p.E2_WTH, 4500);
  }

  void closing_stops_ticker_pick_and_resize() {
    Panel f;
    // The ticker, a pick and a held width handle are all running when Form_Unload comes. Forty
    // seconds later no line is written and the rectangle is unchanged. Blank1 has been armed
    // exactly once.
    f.efis->Label7_MouseUp(EfisToolbar::kC, true);
    f.advance(4500);  // the title is up
    f.pick(f.vor);
    f.efis->Label15_MouseDown(true);
    f.efis->Label7_MouseUp(EfisToolbar::kC, true);
    const QRect at_close = f.rect;
    f.efis->Form_Unload();
    f.writes.clear();
    f.advance(40000);
    QCOMPARE(f.writes, QStringList{});
    QCOMPARE(f.rect, at_close);
    QCOMPARE(f.t.state.windows.PanelEfisOpen, int16_t(0));
    QCOMPARE(f.blank1_armed, 1);
  }
};

QTEST_GUILESS_MAIN(TestPanelEfis)
#include "tst_panel_efis.moc"
