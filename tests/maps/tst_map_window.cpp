// The moving map window offscreen: its load, the redraw ticks on the fake
// clock, a right press opening the panel, what it paints, and its unload.
#include "efis/ui/scene_view.h"
#include "maps/ui/map_window.h"
#include "shared/file_slot.h"
#include "weather_rows.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace sv;

namespace {

struct Window : test::WindowFixture<MapWindow> {
  int vor = 0;

  Window() {
    t.sim.lat = 40;
    t.sim.lon = -75;
    t.state.parms.MTOP = 300;
    t.state.parms.MLFT = 450;
    vor = t.state.waypoints.append(QStringLiteral("V"), QStringLiteral("EAST (EST)"), QStringLiteral("113.40"), 40, -74);
    open();
  }
  // Whether the colour shows within a few pixels of the point in map units.
  bool shows(double x, double y, QRgb colour, int reach = 3) {
    const QImage img = w->view()->grab().toImage();
    return test::shows_near(img, QPoint(int(x * img.width() / 100), int(y * img.height() / 100)), colour, reach);
  }
};

}  // namespace

class TstMapWindow : public QObject {
  Q_OBJECT
 private slots:
  void loads_and_redraws_on_the_clock() {
    Window f;
    QCOMPARE(f.t.zaz.text(Zaz::Label14), QStringLiteral("map"));
    QCOMPARE(f.host.calls, (QStringList{"find FS98MAIN: 0", "topmost Map on"}));
    QCOMPARE(f.w->pos(), QPoint(30, 20));
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Map"));
    QCOMPARE(f.w->height(), 194);
    QCOMPARE(f.t.state.display.HitTable[1].x, 65.0);
    QVERIFY(f.shows(65, 50, qRgb(0, 0, 255)));
    QVERIFY(f.shows(51, 51, qRgb(224, 224, 224), 4));  // the aircraft picture

    f.t.sim.lon = -74.5;  // the aircraft moves; the map follows at the next tick
    f.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("EAST"));
    f.t.zaz.set_text(Zaz::Hdg, QStringLiteral("90"));
    f.t.clock.advance(2999);
    QCOMPARE(f.t.state.display.HitTable[1].x, 65.0);
    f.t.clock.advance(1);
    QCOMPARE(f.t.state.display.HitTable[1].x, 57.5);
    QCOMPARE(f.w->line("MapStatus")->text(), QStringLiteral("H:90 D: ETA::"));
    QCOMPARE(f.w->line("Text1")->text(), f.w->line("MapStatus")->text());
    QVERIFY(!f.w->line("MapStatus")->isVisible());
  }

  void right_press_opens_the_panel() {
    Window f;
    f.w->Form_MouseDown(true, 10, 10);
    QCOMPARE(f.w->height_twips(), kMapPanelHeightTwips);
    QCOMPARE(f.w->panel().Text8, f.vor);
    f.w->Form_DblClick();
    QCOMPARE(f.w->height_twips(), kMapHeightTwips);
  }

  // The panel's radio buttons tune the frequency as the user left it; Send acts on the pick.
  void panel_buttons_take_the_edited_frequency() {
    Window f;
    f.w->Form_MouseDown(true, 10, 10);
    auto* frequency = f.w->findChild<QLineEdit*>(QStringLiteral("Text3"));
    frequency->clear();
    QTest::keyClicks(frequency, QStringLiteral("108.05"));
    QTest::mouseClick(f.w->findChild<QPushButton*>(QStringLiteral("Command17")), Qt::LeftButton);
    QCOMPARE(f.t.sim.writes(QStringLiteral("upd_nav")), QStringList{"upd_nav2(2053)"});
    QTest::mouseClick(f.w->findChild<QPushButton*>(QStringLiteral("Command15")), Qt::LeftButton);
    QCOMPARE(f.t.zaz.text(Zaz::FWAYP), QStringLiteral("EAST (EST)"));
  }

  // A name and a weather line longer than their fields read from their beginning.
  void panel_fields_show_the_beginning_of_long_texts() {
    Window f;
    f.t.state.waypoints.append(QStringLiteral("C"), QStringLiteral("CHARLOTTE/DOUGLAS INTERNATIONAL"),
                               QStringLiteral("KCLT"), 40, -75.5);
    QVERIFY(test::store_rows(f.t.folder, {test::cloud_row("KCLT", 3, 20748, 0, 0, 59, 10, 10)}));
    f.w->bar().Label7_Click(MapBar::kC);
    f.t.clock.advance(3000);
    f.w->Form_MouseDown(true, 40, 50);
    QCOMPARE(f.w->findChild<QLineEdit*>(QStringLiteral("Text9"))->text(), QStringLiteral("C1: SCT @ 20000"));
    for (const char* name : {"Text7", "Text9"}) {
      auto* field = f.w->findChild<QLineEdit*>(QLatin1String(name));
      QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) > field->width(), name);  // longer than its box
      QVERIFY2(test::shows_from_start(field), name);
    }
  }

  void unload_saves_its_place() {
    Window f;
    f.w->bar().Label7_Click(MapBar::kC);
    f.w->move(60, 75);
    f.w->close();
    f.w = nullptr;
    QCOMPARE(f.t.state.parms.MTOP.value_or(0), 75 * 15);
    QCOMPARE(f.t.state.parms.MLFT, 60 * 15);
    QVERIFY(f.t.zaz.text(Zaz::Label14).isEmpty());
    QVERIFY(f.t.state.display.Show_V && !f.t.state.display.Show_C);
    QVERIFY(f.t.box.shown.isEmpty());
  }

  void a_settings_file_that_cannot_be_written_is_told() {
    Window f;
    const auto hold = f.t.slot.try_take();  // another operation holds the file
    QVERIFY(hold);
    f.w->close();
    f.w = nullptr;
    QCOMPARE(f.t.box.shown.size(), 1);
  }
};

QTEST_MAIN(TstMapWindow)
#include "tst_map_window.moc"
