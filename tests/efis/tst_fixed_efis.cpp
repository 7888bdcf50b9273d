// The Special EFIS's logic on the manual clock: load, the report on its
// ticker, picks and their clearing, "S", the late "C" and "P", the heading
// box, the focus and the unload.
#include "efis/fixed_efis.h"
#include "in_sim_fixture.h"

#include <QTest>

using namespace sv;

namespace {

// Spec_Efis 1 makes the fixture's constructor open and load a FixedEfis.
struct Special : test::InSimFixture<FixedEfis> {
  Special() : InSimFixture(1) {}
};

}  // namespace

class TestFixedEfis : public QObject {
  Q_OBJECT
 private slots:
  // A place stored on a screen that is gone: that side starts at the corner.
  void a_place_off_any_screen_starts_at_the_corner() {
    Special f;
    // ETOP and ELFT are stored at 15 per pixel. 1500 is 100 pixels down, but 45000 is 3000 pixels
    // across, off any screen, so x starts at 0 in the 235 by 216 window.
    f.t.state.parms.ETOP = 1500;
    f.t.state.parms.ELFT = 45000;
    f.open();
    QCOMPARE(f.rect, QRect(0, 100, 235, 216));
  }

  void load_places_and_starts_the_report_after_ten_seconds() {
    Special f;
    f.t.state.parms.ETOP = 1500;
    // 3000 / 15 puts the left edge at 200.
    f.t.state.parms.ELFT = 3000;
    f.open();
    const WindowFlags& flags = f.t.state.windows;
    QCOMPARE(flags.EfisOpen, int16_t(2));
    QCOMPARE(flags.PanelEfisOpen, int16_t(1));
    QCOMPARE(f.rect, QRect(200, 100, 235, 216));
    QVERIFY(f.efis->toolbar().lit(EfisToolbar::kV));
    QCOMPARE(f.efis->scene().heading, QStringLiteral("000"));
    f.writes.clear();
    f.advance(40000);
    QCOMPARE(f.writes, (QStringList{"t=14000 KSEA REPORT", "t=18000 Skies: scattered at 3510 feet.",
                                    "t=22000 Surface winds are 10 knots from 270 degrees.", "t=26000 Temperature is 59.",
                                    "t=30000 Visibility is 7 miles.", "t=34000 Reported barometer is 29.92.",
                                    "t=38000 "}));
  }

  void picks_show_then_clear_data() {
    QTest::addColumn<int>("which");  // 0 the VOR, 1 the station with a row, 2 the one without
    QTest::addColumn<QStringList>("writes");
    // The VOR one degree north is 60 nm at bearing 0 and is blanked 7 seconds later. Stations one
    // degree east and west at 47 N are 60 × cos 47° ≈ 41 nm away, at 90 and 270. The brief follows
    // the distance at once and is blanked 5 seconds later. The station without a row gets no brief
    // and no blanking.
    QTest::newRow("VOR") << 0 << QStringList{"t=15000 VOR  AHEAD (AHD) 116.90 DIS:60@0", "t=22000 "};
    // The brief takes the distance's place at once.
    QTest::newRow("station brief") << 1
                                   << QStringList{"t=15000  DIS:41@90", "t=15000 CLD1: SCT@3510  VIS:7", "t=20000 "};
    QTest::newRow("station without a row") << 2 << QStringList{"t=15000  DIS:41@270"};
  }
  void picks_show_then_clear() {
    QFETCH(int, which);
    Special f;
    f.advance(15000);  // the report runs: its title is on the ticker
    if (which > 0) f.show(EfisToolbar::kC);
    f.writes.clear();
    f.pick(which == 0 ? f.vor : which == 1 ? f.station : f.rowless);
    // The pick stops the Special ticker that carried the report.
    QVERIFY(!f.tickers.timer(Ticker::Special).running());  // the pick stopped the report
    f.advance(40000);
    QTEST(f.writes, "writes");
  }

  void blocked_or_empty_picks_change_nothing() {
    Special f;
    // While F is lit a pick writes nothing. With only P lit, a press at (50, 59) hits nothing.
    // With V back, a left press still picks nothing.
    f.efis->toolbar().Label13_Click();  // "F" lit
    f.pick(f.vor);
    f.efis->toolbar().Label13_Click();
    f.efis->toolbar().Label7_Click(EfisToolbar::kP);
    f.efis->Form_MouseDown(true, 50, 59);
    QCOMPARE(f.writes, QStringList{});
    QCOMPARE(f.efis->picked(), 0);
    f.efis->toolbar().Label7_Click(EfisToolbar::kV);
    f.efis->redraw_efis();
    f.efis->Form_MouseDown(false, 50, 59);  // the left button does not pick
    QCOMPARE(f.efis->picked(), 0);
  }

  void c_and_p_show_at_the_next_tick() {
    Special f;
    const int vors = f.t.state.display.HitCount;
    QCOMPARE(vors, 1);
    f.efis->toolbar().Label7_Click(EfisToolbar::kC);
    QVERIFY(f.t.state.display.Show_C);
    // Choosing C sets Show_C at once, but the hit rows change only at the next drawing tick, 2
    // seconds on, when the two stations replace the VOR.
    QCOMPARE(f.t.state.display.HitCount, vors);  // not drawn yet
    f.advance(2000);
    QCOMPARE(f.t.state.display.HitCount, 2);  // the two stations
    f.efis->toolbar().Label7_Click(EfisToolbar::kP);
    // Clicking P when it is already lit keeps it on, and C stays off.
    f.efis->toolbar().Label7_Click(EfisToolbar::kP);  // lit already: stays on
    QVERIFY(f.t.state.display.Show_P);
    QVERIFY(!f.t.state.display.Show_C);
  }

  void send_moves_the_target_only_with_a_valid_pick_data() {
    QTest::addColumn<int>("how");  // 0 valid, 1 none yet, 2 nothing drawn, 3 store reloaded
    QTest::newRow("valid") << 0;
    QTest::newRow("no pick yet") << 1;
    QTest::newRow("pick of nothing") << 2;
    QTest::newRow("store reloaded") << 3;
  }
  void send_moves_the_target_only_with_a_valid_pick() {
    QFETCH(int, how);
    Special f;
    ActiveLeg& leg = f.t.state.leg;
    f.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("OLD"));
    leg.set_target(46.5, 7.5);
    leg.HoldAlt = 9000;
    leg.HoldSpd = 250;
    // Only a valid pick lets Label10 send. The old FWAYP and target become the previous point, the
    // picked VOR at 48 N becomes the target, and both holds are cleared. With no pick, a press
    // that hits nothing, or Text8 set to 0 after the pick, nothing changes.
    if (how == 0 || how == 3) f.pick(f.vor);
    if (how == 2) {
      f.t.state.display.HitCount = 0;
      f.efis->Form_MouseDown(true, 50, 50);
    }
    if (how == 3) f.t.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
    f.efis->Label10_Click();
    if (how == 0) {
      QCOMPARE(f.t.zaz.text(Zaz::FWAYP), QStringLiteral("AHEAD (AHD)"));
      QCOMPARE(leg.PrevName, QStringLiteral("OLD"));
      QCOMPARE(leg.PrevWpt.lat, 46.5);
      QCOMPARE(leg.PrevWpt.lon, 7.5);
      QCOMPARE(leg.ActiveLat, 48.0);
      QCOMPARE(leg.HoldAlt, 0);
      QCOMPARE(leg.HoldSpd, 0.0);
    } else {
      QCOMPARE(f.t.zaz.text(Zaz::FWAYP), QStringLiteral("OLD"));
      QCOMPARE(leg.PrevName, QString());
      QCOMPARE(leg.PrevWpt.lat, 0.0);
      QCOMPARE(leg.ActiveLat, 46.5);
      QCOMPARE(leg.HoldAlt, 9000);
    }
  }

  void heading_box_drags_one_to_one_and_closes_on_right_release() {
    Special f;
    f.rect = QRect(100, 100, 235, 216);
    f.efis->TxtHdg_MouseDown(false, 49.6, 5.2);  // grabbed at (50, 5)
    QVERIFY(f.efis->held());
    f.efis->TxtHdg_MouseMove(60, 10);
    // The expected move fits a grab at (50, 5). Going to (60, 10) is 10 units at 2.35 pixels,
    // about 24, and 5 units at 2.16 pixels, about 11, so the corner moves from (100, 100) to (124,
    // 111).
    QCOMPARE(f.rect.topLeft(), QPoint(124, 111));  // 10 units of 235 px, 5 of 216
    f.efis->TxtHdg_MouseUp(false);
    QVERIFY(!f.efis->held());
    f.efis->TxtHdg_MouseMove(70, 10);  // no drag: stays
    QCOMPARE(f.rect.topLeft(), QPoint(124, 111));
    QCOMPARE(f.closes, 0);
    f.efis->TxtHdg_MouseDown(true, 50, 5);
    // A right press and release closes the window, which saves the place at 15 per pixel.
    f.efis->TxtHdg_MouseUp(true);
    QCOMPARE(f.closes, 1);
    QCOMPARE(f.t.state.parms.ETOP, 111 * 15);
    QCOMPARE(f.t.state.parms.ELFT, 124 * 15);
  }

  void a_drag_pauses_drawing() {
    Special f;
    f.efis->TxtHdg_MouseDown(false, 50, 5);
    f.t.sim.hdg = 90;
    f.advance(2000);
    // While the heading box is held the tick does not redraw, so heading 90 appears only after
    // release.
    QCOMPARE(f.efis->scene().heading, QStringLiteral("000"));
    f.efis->TxtHdg_MouseUp(false);
    f.advance(2000);
    QCOMPARE(f.efis->scene().heading, QStringLiteral("090"));
  }

  void focus_goes_back_to_the_simulator() {
    Special f;
    f.t.state.windows.SimWnd = 1;
    f.host.calls.clear();
    f.efis->focus_back();
    QCOMPARE(f.host.calls, QStringList{"focus 1"});
  }

  void closing_stops_every_writer_data() {
    QTest::addColumn<int>("gps_open");
    QTest::newRow("GPS closed") << 0;
    QTest::newRow("GPS open") << 1;
  }
  void closing_stops_every_writer() {
    QFETCH(int, gps_open);
    Special f;
    f.t.state.windows.GpsOpen = static_cast<int16_t>(gps_open);
    f.advance(15000);  // the ticker runs
    f.pick(f.vor);     // and a pick waits for its clearing
    f.efis->Text1_DblClick();
    f.t.zaz.set_text(Zaz::Label14, QStringLiteral("efis"));
    f.efis->Form_Unload();
    f.writes.clear();
    const WindowFlags& flags = f.t.state.windows;
    QCOMPARE(flags.EfisOpen, int16_t(0));
    QCOMPARE(flags.PanelEfisOpen, int16_t(0));
    QCOMPARE(f.t.zaz.text(Zaz::Label14), QString());
    // Closing arms Blank1 only with the GPS window closed.
    QCOMPARE(f.blank1_armed, gps_open == 1 ? 0 : 1);
    // After unload, neither the report nor the pick clearing writes anything for 40 seconds, even
    // though Label23 changes.
    f.t.zaz.set_text(Zaz::Label23, QStringLiteral("new weather"));  // would restart an open window's ticker
    f.advance(40000);
    QCOMPARE(f.writes, QStringList{});
    QCOMPARE(flags.PanelEfisOpen, int16_t(0));
    QVERIFY(!f.efis->is_open());
    QVERIFY(f.t.folder.exists(QStringLiteral("sv98.par")));
  }

  void reopening_restores_place_zoom_and_overlay() {
    Special f;
    f.efis->toolbar().Label7_Click(EfisToolbar::kPlus);
    f.efis->toolbar().Label7_Click(EfisToolbar::kN);
    f.rect.moveTo(40, 30);
    f.efis->Form_Unload();
    f.open();
    // Neither + nor N survives the reopen: zoom is back at 5 with only V lit, while the place (40,
    // 30) is kept.
    QCOMPARE(f.rect.topLeft(), QPoint(40, 30));
    QCOMPARE(f.t.state.display.Zoom, 5);
    const EfisToolbar& bar = f.efis->toolbar();
    for (auto item : {EfisToolbar::kA, EfisToolbar::kN, EfisToolbar::kW, EfisToolbar::kC, EfisToolbar::kP})
      QVERIFY(!bar.lit(item));
    QVERIFY(bar.lit(EfisToolbar::kV));
    QVERIFY(f.t.state.display.Show_V && !f.t.state.display.Show_N);
  }
};

QTEST_GUILESS_MAIN(TestFixedEfis)
#include "tst_fixed_efis.moc"
