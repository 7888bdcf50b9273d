// Where the instrument windows stand on a small screen and a large one. A
// window that grows (the EFIS and the moving map opening their information
// panels, the map leaving its small mode, the Panel EFIS on the desktop
// widened and heightened by its handles) stays inside its screen's free
// area, frame and all, from every corner.
#include "efis/ui/efis_window.h"
#include "efis/ui/panel_efis_window.h"
#include "instrument_world.h"
#include "maps/ui/map_window.h"
#include "platform/ui/sim_window.h"
#include "two_screens.h"

#include <QScreen>
#include <QTest>
#include <functional>

using namespace sv;

namespace {

using World = test::InstrumentWorld;

ManualClock& clock_of(World& w) { return static_cast<ManualClock&>(w.program->clock()); }

// A VOR drawn at the middle of the display: a right press there picks it.
void draw_one_vor(World& w) {
  ProgramState& s = w.state();
  const int vor =
      s.waypoints.append(QStringLiteral("V"), QStringLiteral("AHEAD (AHD)"), QStringLiteral("116.90"), 34, -84);
  s.display.clear_hits();
  s.display.add_hit(50, 50, vor);
}

struct GrowCase {
  const char* name;
  std::function<QWidget*(World&)> open;       // shown at its place
  std::function<void(World&, QWidget*)> grow;  // what makes it taller or wider
};

const GrowCase kGrowing[] = {
    {"EFIS, information panel",
     [](World& w) -> QWidget* {
       w.state().parms.Spec_Efis = 0;
       w.hooks().Command4();
       return test::shown_window<EfisWindow>();
     },
     [](World& w, QWidget* window) {
       draw_one_vor(w);
       static_cast<EfisWindow*>(window)->Form_MouseDown(true, 50, 50);
     }},
    {"map, information panel",
     [](World& w) -> QWidget* {
       w.hooks().Command6();
       return test::shown_window<MapWindow>();
     },
     [](World& w, QWidget* window) {
       draw_one_vor(w);
       static_cast<MapWindow*>(window)->Form_MouseDown(true, 50, 50);
     }},
    {"map, out of its small mode",
     [](World& w) -> QWidget* {
       w.hooks().Command6();
       auto* map = test::shown_window<MapWindow>();
       map->bar().Label10_Click();
       return map;
     },
     [](World&, QWidget* window) { static_cast<MapWindow*>(window)->bar().Label10_Click(); }},
    {"Panel EFIS on the desktop, both handles",
     [](World& w) -> QWidget* {
       w.main->sim_window()->close();
       w.hooks().Command31();
       return test::shown_window<PanelEfisWindow>();
     },
     [](World& w, QWidget* window) {
       PanelEfis& efis = static_cast<PanelEfisWindow*>(window)->efis();
       for (auto hold : {&PanelEfis::Label15_MouseDown, &PanelEfis::Label14_MouseDown}) {
         (efis.*hold)(true);  // the right button grows
         clock_of(w).advance(40 * PanelEfis::kStepMs);
         efis.handle_MouseUp();
       }
     }},
};

enum Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
const char* const kCornerNames[] = {"top left", "top right", "bottom left", "bottom right"};

// Moves a window as its user drags it: its frame into a corner of `area`.
void drag_into_corner(QWidget* window, const QRect& area, Corner corner) {
  const QSize frame = window->frameGeometry().size();
  const bool right = corner == kTopRight || corner == kBottomRight;
  const bool bottom = corner == kBottomLeft || corner == kBottomRight;
  window->move(right ? area.right() + 1 - frame.width() : area.left(),
               bottom ? area.bottom() + 1 - frame.height() : area.top());
}

// A window's frame where it stands: on the desktop, or in the simulator's window.
QRect outer(const QWidget* w) { return w->isWindow() ? w->frameGeometry() : w->geometry(); }

QString described(QWidget* w) {
  const QRect r = outer(w);
  return QStringLiteral("%1 at %2,%3 %4x%5").arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestInstrumentPlaces : public QObject {
  Q_OBJECT
 private slots:
  void grows_inside_the_screen_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("corner");
    for (int i = 0; i < int(std::size(kGrowing)); ++i)
      for (int width : {1024, 1600})
        for (int corner = kTopLeft; corner <= kBottomRight; ++corner)
          QTest::addRow("%s, %d wide, %s", kGrowing[i].name, width, kCornerNames[corner]) << i << width << corner;
  }
  void grows_inside_the_screen() {
    QFETCH(int, index);
    QFETCH(int, screen);
    QFETCH(int, corner);
    const GrowCase& c = kGrowing[index];
    QScreen* on = test::screen_of_width(screen);
    QVERIFY(on);
    World w(on);
    QWidget* window = c.open(w);
    QVERIFY(window && window->isVisible());
    const QRect area = on->availableGeometry();
    drag_into_corner(window, area, Corner(corner));
    QVERIFY(area.contains(window->frameGeometry()));
    const QSize before = window->size();
    c.grow(w, window);
    QVERIFY2(window->height() > before.height() || window->width() > before.width(), "it did not grow");
    QVERIFY2(area.contains(window->frameGeometry()), qPrintable(described(window)));
  }
};

int main(int argc, char** argv) {
  test::use_two_screens();
  QApplication app(argc, argv);
  TestInstrumentPlaces test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_instrument_places.moc"
