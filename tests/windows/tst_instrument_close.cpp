// Every instrument window closed from the desktop (Alt+F4, its close button),
// or with the simulator window it stands in, runs the unload its own close
// runs: its state is cleared and its button opens it again at once, without
// asking to close a window that is no longer there; on a small screen and a
// large one, each window whole on a screen though its stored place is not.
// Over a settings file that could not be read at start, the place each saves
// as it closes leaves the file as it was, until Settings' Save replaces it.
#include "efis/ui/efis_window.h"
#include "efis/ui/fixed_efis_window.h"
#include "efis/ui/panel_efis_window.h"
#include "gpsatc/ui/gps2_window.h"
#include "instrument_world.h"
#include "mainwin/parms_file.h"
#include "mainwin/settings_form.h"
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

#include <sys/stat.h>

using namespace sv;

namespace {

using World = test::InstrumentWorld;

template <typename W>
QWidget* shown(World&) {
  return test::shown_window<W>();
}

// What is at `path`: a regular file's bytes, or what else it is.
QByteArray what_is_at(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "nothing";
  if (S_ISLNK(st.st_mode)) return "link to " + QFile::encodeName(QFile::symLinkTarget(path));
  if (S_ISFIFO(st.st_mode)) return "pipe";
  if (S_ISDIR(st.st_mode)) return "folder";
  return test::read_file(path);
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

  void closed_over_unread_settings_data() {
    QTest::addColumn<QString>("fault");
    for (const char* fault : {"read error", "pipe", "device", "/dev/zero", "folder"})
      QTest::newRow(fault) << QString::fromLatin1(fault);
  }
  void closed_over_unread_settings() {
    QFETCH(QString, fault);
    World w(test::screen_of_width(1024), fault);
    const QString par = w.program->ctx().folder.path(QLatin1String(kParmsFile));
    const QByteArray before = what_is_at(par);
    QCOMPARE(w.box->shown.size(), 1);
    QVERIFY2(w.box->shown[0].text.startsWith(QStringLiteral("The settings could not be read")),
             qPrintable(w.box->shown[0].text));
    QCOMPARE(w.state().parms.SwitchDist, int16_t(5));
    for (const InstrumentCase& c : kCases) {
      c.press(w);
      QPointer<QWidget> window = c.shown(w);
      QVERIFY2(window && window->isVisible(), c.name);
      window->window()->move(120, 90);
      close_from_desktop(c.sim_closes ? static_cast<QWidget*>(w.main->sim_window()) : window.data());
      QVERIFY2(!c.open(w), c.name);
      if (c.sim_closes) w.main->sim_window()->show();
      QVERIFY2(what_is_at(par) == before, c.name);
    }
    QCOMPARE(w.box->shown.size(), 1);  // told at start alone

    // Settings' Save asks first: No leaves the file, Yes replaces it, and
    // every save after it writes.
    Context& ctx = w.program->ctx();
    w.read_fault.reset();
    w.state().parms.SwitchDist = 12;
    w.box->answers = {kNo};
    QVERIFY(!save_parms_or_tell(ctx));
    QCOMPARE(w.box->shown.last().text, QLatin1String(kReplaceUnreadParms));
    QCOMPARE(what_is_at(par), before);
    w.box->answers = {kYes};
    if (fault != u"read error" && fault != u"pipe") {
      QVERIFY(!save_parms_or_tell(ctx));  // told, and the folder or the link stays
      QCOMPARE(what_is_at(par), before);
      return;
    }
    QVERIFY(save_parms_or_tell(ctx));
    QCOMPARE(read_parms(ctx.folder).SwitchDist, int16_t(12));
    w.state().parms.SwitchDist = 13;
    QVERIFY(write_parms_or_tell(ctx));  // as a window saves its place
    QCOMPARE(read_parms(ctx.folder).SwitchDist, int16_t(13));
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
