// Where the instrument windows stand on a small screen and a large one. A
// window that grows (the EFIS and the moving map opening their information
// panels, the map leaving its small mode, the Panel EFIS on the desktop
// widened and heightened by its handles) stays inside its screen's free
// area, frame and all, from every corner. In a new program folder the EFIS,
// the map, the GPS and the map planner, or the Special EFIS and the GPS
// inside the simulator's window, open where none stands in front of
// another's title bar or label bar; a place stored once stays as it was.
//
// `--large-first` runs it with the large screen as the first, where windows
// without a place open.
#include "efis/ui/efis_window.h"
#include "efis/ui/fixed_efis_window.h"
#include "efis/ui/item_label.h"
#include "efis/ui/panel_efis_window.h"
#include "gpsatc/ui/gps2_window.h"
#include "instrument_world.h"
#include "mainwin/ui/gps_window_host.h"
#include "maps/ui/map_window.h"
#include "maps/ui/planner_window.h"
#include "platform/ui/sim_window.h"
#include "shared/twips.h"
#include "two_screens.h"

#include <QScreen>
#include <QTest>
#include <cstring>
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

// The kinds of window a new program folder opens, each by its own button.
enum Kind { kEfis, kMap, kGps, kPlanner, kSpecialEfisInSim, kGpsInSim };

QWidget* open_kind(World& w, Kind kind) {
  ProgramState& s = w.state();
  switch (kind) {
    case kEfis:
      s.parms.Spec_Efis = 0;
      w.hooks().Command4();
      return test::shown_window<EfisWindow>();
    case kMap:
      w.hooks().Command6();
      return test::shown_window<MapWindow>();
    case kGps:
    case kGpsInSim:
      s.parms.Spec_GPS = kind == kGps ? QStringLiteral("0") : QStringLiteral("1");
      w.hooks().Command28();
      return w.main->gps_host()->window();
    case kPlanner:
      w.hooks().show_Map1();
      return test::shown_window<PlannerWindow>();
    case kSpecialEfisInSim:
      w.hooks().Command29();
      return test::shown_window<FixedEfisWindow>();
  }
  return nullptr;
}

// What a window opened beside it must leave uncovered, where it stands: its
// title bar and its label bar's items; all of the GPS, whose lines answer clicks.
QRect title_and_bar(QWidget* w) {
  const QRect frame = outer(w);
  if (qobject_cast<Gps2Window*>(w)) return frame;
  QRect head(frame.topLeft(), QSize(frame.width(), w->isWindow() ? w->geometry().top() - frame.top() : 0));
  const QPoint client = w->isWindow() ? w->geometry().topLeft() : w->pos();
  for (const ItemLabel* item : w->findChildren<ItemLabel*>()) {
    const QRect at(item->mapTo(w, QPoint(0, 0)), item->size());
    if (item->isVisible() && at.top() < w->height() / 4) head |= at.translated(client);
  }
  return head;
}

bool kept_on_top(const QWidget* w) { return w->isWindow() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// Whether the window opened as `b`th stands in front of the one opened as
// `a`th: one kept on top in front of one that is not, else the later one.
bool in_front(const QWidget* b_window, int b, const QWidget* a_window, int a) {
  if (kept_on_top(b_window) != kept_on_top(a_window)) return kept_on_top(b_window);
  return b > a;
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

  void open_clear_of_each_other_data() {
    QTest::addColumn<QList<int>>("kinds");  // opened in this order
    QTest::newRow("EFIS, map, GPS, map planner") << QList<int>{kEfis, kMap, kGps, kPlanner};
    QTest::newRow("map, GPS, map planner") << QList<int>{kMap, kGps, kPlanner};
    QTest::newRow("map planner, map, GPS") << QList<int>{kPlanner, kMap, kGps};
    QTest::newRow("inside the simulator's window: Special EFIS, GPS") << QList<int>{kSpecialEfisInSim, kGpsInSim};
  }
  void open_clear_of_each_other() {
    QFETCH(QList<int>, kinds);
    World w(QGuiApplication::primaryScreen());
    QList<QWidget*> open;
    for (int kind : kinds) {
      QWidget* window = open_kind(w, Kind(kind));
      QVERIFY(window && window->isVisible());
      open << window;
      QVERIFY2(!window->isWindow() || test::whole_on_a_screen(window->frameGeometry()), qPrintable(described(window)));
      for (int a = 0; a < open.size(); ++a)
        for (int b = 0; b < open.size(); ++b)
          if (in_front(open[b], b, open[a], a))
            QVERIFY2(!outer(open[b]).intersects(title_and_bar(open[a])),
                     qPrintable(described(open[b]) + QStringLiteral(" covers the bar of ") + described(open[a])));
    }
  }

  // The EFIS stored over the top left corner, where the map opens too: each
  // window with a place keeps it; the GPS, with none, opens clear of both.
  void stored_places_stay() {
    World w(QGuiApplication::primaryScreen());
    Parms& parms = w.state().parms;
    const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    parms.ETOP = parms.MTOP = corner.y() * kTwipsPerPixel;
    parms.ELFT = parms.MLFT = corner.x() * kTwipsPerPixel;
    QWidget* map = open_kind(w, kMap);
    QWidget* efis = open_kind(w, kEfis);
    QCOMPARE(map->pos(), corner);
    QCOMPARE(efis->pos(), corner);
    QWidget* gps = open_kind(w, kGps);
    QVERIFY(!outer(gps).intersects(title_and_bar(map)));
    QVERIFY(!outer(gps).intersects(title_and_bar(efis)));
  }
};

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  const auto large =
      std::find_if(args.begin(), args.end(), [](const char* a) { return !std::strcmp(a, "--large-first"); });
  const bool large_first = large != args.end();
  if (large_first) args.erase(large);
  test::use_two_screens(large_first);
  int count = int(args.size());
  QApplication app(count, args.data());
  TestInstrumentPlaces test;
  return QTest::qExec(&test, count, args.data());
}
#include "tst_instrument_places.moc"
