// Every instrument window closed from the desktop (Alt+F4, its close button),
// or with the simulator window it stands in, runs the unload its own close
// runs: its state is cleared and its button opens it again at once, without
// asking to close a window that is no longer there; on a small screen and a
// large one, each window whole on a screen though its stored place is not.
#include "efis/ui/efis_window.h"
#include "efis/ui/fixed_efis_window.h"
#include "efis/ui/panel_efis_window.h"
#include "gpsatc/ui/gps2_window.h"
#include "instrument_world.h"
#include "mainwin/ui/gps_window_host.h"
#include "maps/ui/map_window.h"
#include "maps/ui/planner_window.h"
#include "platform/ui/sim_window.h"
#include "shared/twips.h"
#include "two_screens.h"

#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <functional>

using namespace sv;

namespace {

using World = test::InstrumentWorld;

template <typename W>
QWidget* shown(World&) {
  return test::shown_window<W>();
}

// As the desktop closes a window: a close event from the window system.
void close_from_desktop(QWidget* window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window->windowHandle(), &close);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct InstrumentCase {
  const char* name;
  std::function<void(World&)> press;     // its button, with the settings it needs
  std::function<QWidget*(World&)> shown;  // the window on screen
  std::function<bool(World&)> open;       // the state its unload clears
  bool sim_closes = false;                // the simulator window closes, not the instrument's own
};

const InstrumentCase kCases[] = {
    {"GPS, floating",
     [](World& w) {
       w.state().parms.Spec_GPS = QStringLiteral("0");
       w.hooks().Command28();
     },
     [](World& w) -> QWidget* { return w.main->gps_host()->window(); }, [](World& w) { return w.state().windows.GpsOpen == 1; }},
    {"GPS inside the simulator window",
     [](World& w) {
       w.state().parms.Spec_GPS = QStringLiteral("1");
       w.hooks().Command28();
     },
     [](World& w) -> QWidget* { return w.main->gps_host()->window(); }, [](World& w) { return w.state().windows.GpsOpen == 1; },
     true},
    {"EFIS",
     [](World& w) {
       w.state().parms.Spec_Efis = 0;
       w.hooks().Command4();
     },
     shown<EfisWindow>, [](World& w) { return w.state().windows.EfisOpen == 1; }},
    {"Special EFIS inside the simulator window", [](World& w) { w.hooks().Command29(); }, shown<FixedEfisWindow>,
     [](World& w) { return w.state().windows.PanelEfisOpen == 1; }, true},
    {"Panel EFIS inside the simulator window", [](World& w) { w.hooks().Command31(); }, shown<PanelEfisWindow>,
     [](World& w) { return w.state().windows.PanelEfisOpen == 1; }, true},
    {"Special EFIS without a simulator window",
     [](World& w) {
       w.main->sim_window()->close();
       w.hooks().Command29();
     },
     shown<FixedEfisWindow>, [](World& w) { return w.state().windows.PanelEfisOpen == 1; }},
    {"Map", [](World& w) { w.hooks().Command6(); }, shown<MapWindow>,
     [](World& w) { return w.program->ctx().zaz.text(Zaz::Label14) == u"map"; }},
    {"Map Planner", [](World& w) { w.hooks().show_Map1(); }, shown<PlannerWindow>,
     [](World& w) { return w.state().windows.PlannerOpen == u"1"; }},
};

}  // namespace

class TestInstrumentClose : public QObject {
  Q_OBJECT
 private slots:
  void closed_from_the_desktop_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("screen");  // its width: the main window opens on it
    for (int width : {1024, 1600})
      for (int i = 0; i < int(std::size(kCases)); ++i)
        QTest::addRow("%s, %d wide", kCases[i].name, width) << i << width;
  }
  void closed_from_the_desktop() {
    QFETCH(int, index);
    QFETCH(int, screen);
    const InstrumentCase& c = kCases[index];
    QScreen* on = test::screen_of_width(screen);
    QVERIFY(on);
    World w(on);
    // Places kept on a larger screen: past this screen's corner.
    Parms& parms = w.state().parms;
    const QPoint past = on->availableGeometry().bottomRight() - QPoint(40, 20);
    parms.GLFT = parms.MLFT = past.x() * kTwipsPerPixel;
    parms.GTOP = past.y() * kTwipsPerPixel;
    parms.ELFT = parms.GLFT;
    parms.ETOP = parms.MTOP = parms.GTOP;
    c.press(w);
    QPointer<QWidget> window = c.shown(w);
    QVERIFY(window && window->isVisible());
    QVERIFY(test::whole_on_a_screen(window->window()->frameGeometry()));
    QVERIFY(c.open(w));
    close_from_desktop(c.sim_closes ? static_cast<QWidget*>(w.main->sim_window()) : window.data());
    QVERIFY(!window || !window->isVisible());
    QVERIFY(!c.open(w));
    if (c.sim_closes) w.main->sim_window()->show();
    const int boxes = w.box->shown.size();
    c.press(w);
    QVERIFY2(w.box->shown.size() == boxes, qPrintable(w.box->texts().join(u'\n')));
    QVERIFY(c.open(w));
    QVERIFY(c.shown(w) && c.shown(w)->isVisible());
  }
};

// Two screens: a small one, and a large one on its right.
int main(int argc, char** argv) {
  test::use_two_screens();
  QApplication app(argc, argv);
  TestInstrumentClose test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_instrument_close.moc"
