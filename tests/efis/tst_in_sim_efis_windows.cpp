// The Special and Panel EFIS on screen (offscreen): made inside the
// simulator's window ("FS98MAIN") at their saved places, dragged by the
// heading box one to one, closed by it, the focus handed back on a release
// over the display, the Panel's label bar at its relative places while the
// "Width" handle is held, and Blank1 closing a second after the last window.
#include "assembly/instrument_displays.h"
#include "efis/ui/efis_view.h"
#include "efis/ui/event_label.h"
#include "efis/ui/item_label.h"
#include "efis/ui/panel_efis_window.h"
#include "efis/ui/fixed_efis_window.h"
#include "mainwin/program.h"
#include "mainwin/ui/blank1.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/manual_clock.h"
#include "platform/ui/sim_window.h"
#include "test_context.h"
#include "wxfetch/weather_tickers.h"

#include <QMouseEvent>
#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

// A stand-in for the simulator's window, found by its class name.
struct Screen {
  // The context holds the state, simulator values, clock and ctx the windows use. It is declared
  // before tickers because members are built in declaration order, and tickers takes t.ctx.
  test::TestContext t;
  WeatherTickers tickers{t.ctx};
  // Records what the windows ask of the host as strings in calls, which the tests compare, for
  // example "focus 1".
  RecordingWindowHost host;
  QWidget sim;
  Screen() {
    // Naming the widget with kSimWindowClass is how find_sim_window() returns it, so the tests can
    // check parentWidget() against &s.sim.
    sim.setObjectName(QLatin1String(kSimWindowClass));
    sim.resize(800, 600);
    sim.show();
    // Sets the aircraft at 47,8 and a VOR-type waypoint at 48,8, one degree of latitude north of
    // it, so the display has a symbol to draw.
    t.state.windows.SimWnd = 1;
    t.sim.lat = 47;
    t.sim.lon = 8;
    t.state.waypoints.append(QStringLiteral("V"), QStringLiteral("AHEAD (AHD)"), QStringLiteral("116.90"), 48, 8);
  }
};

// Sends a mouse event to `w` with the pointer at `global`.
void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint global) {
  // The event carries both coordinates, so the local point is derived from the same global point
  // the test tracks.
  const QPointF local = w->mapFromGlobal(global);
  // A release reports no buttons still held, while a press or move reports the button as held. A
  // move carries NoButton as its own button, as Qt expects.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent e(type, local, QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

class TestInSimEfisWindows : public QObject {
  Q_OBJECT
 private slots:
  void special_lives_in_the_simulator_window_and_follows_a_drag() {
    Screen s;
    s.t.state.parms.Spec_Efis = 1;
    s.t.state.parms.ETOP = 1500;
    s.t.state.parms.ELFT = 3000;
    // The QPointer turns null if the window deletes itself, which the close check below allows.
    QPointer<FixedEfisWindow> w = new FixedEfisWindow(s.t.ctx, s.tickers, s.host, find_sim_window());
    w->efis().Form_Load();
    w->show();
    QCOMPARE(w->parentWidget(), &s.sim);
    QCOMPARE(w->geometry(), QRect(200, 100, 235, 216));

    EventLabel* box = w->heading_box();
    // The pointer is kept in global coordinates because the box moves with the window. Each
    // mouse() call maps it to the box's new local place.
    QPoint pointer = box->mapToGlobal(box->rect().center());
    mouse(box, QEvent::MouseButtonPress, Qt::LeftButton, pointer);
    // The first move of (20,10) must carry the window from (200,100) to about (220,110). A
    // Manhattan slack of 2 pixels is allowed on this one step only.
    mouse(box, QEvent::MouseMove, Qt::LeftButton, pointer += QPoint(20, 10));
    const QPoint first = w->pos();
    QVERIFY2((first - QPoint(220, 110)).manhattanLength() <= 2, qPrintable(QString::number(first.x())));
    for (int i = 0; i < 3; ++i) {  // from there on each pixel of the pointer is a pixel of the window
      mouse(box, QEvent::MouseMove, Qt::LeftButton, pointer += QPoint(-7, 5));
      QCOMPARE(w->pos(), first + QPoint(-7, 5) * (i + 1));
    }
    mouse(box, QEvent::MouseButtonRelease, Qt::LeftButton, pointer);
    QVERIFY(w->isVisible());

    // Cleared so that only what the release over the view causes is compared.
    s.host.calls.clear();
    EfisView* view = w->view();
    mouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, view->mapToGlobal(QPoint(100, 100)));
    QCOMPARE(s.host.calls, QStringList{"focus 1"});

    const QPoint last = w->pos();
    // A right press and release on the heading box close the window. Its place is written back as
    // twips, pixels times 15: near (199,125) after the drags, ETOP is about 1875.
    mouse(box, QEvent::MouseButtonPress, Qt::RightButton, pointer);
    mouse(box, QEvent::MouseButtonRelease, Qt::RightButton, pointer);
    QVERIFY(!w || !w->isVisible());
    QCOMPARE(s.t.state.parms.ETOP, last.y() * 15);
    QCOMPARE(s.t.state.parms.ELFT, last.x() * 15);
    QCOMPARE(s.t.state.windows.PanelEfisOpen, int16_t(0));
    // Deleting a null pointer does nothing, so this works whether or not the window has already
    // deleted itself.
    delete w.data();
  }

  // With nullptr as the simulator window, the EFIS becomes its own frameless top-level tool
  // window.
  void desktop_window_without_a_simulator() {
    test::TestContext t;
    WeatherTickers tickers{t.ctx};
    RecordingWindowHost host;
    FixedEfisWindow w(t.ctx, tickers, host, nullptr);
    QVERIFY(w.isWindow());
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w.windowFlags() & Qt::Tool);  // no task-bar entry
  }

  void panel_bar_keeps_its_places_while_width_grows() {
    Screen s;
    s.t.state.parms.Spec_Efis = 2;
    s.t.zaz.set_text(Zaz::Label14, QStringLiteral("efis"));
    auto* w = new PanelEfisWindow(s.t.ctx, s.tickers, s.host, find_sim_window());
    w->efis().Form_Load();
    w->show();
    QCOMPARE(w->parentWidget(), &s.sim);
    // Each bar control's x as a percentage of the current width, so places before and after the
    // resize can be compared.
    const auto places = [w] {
      QList<double> out;
      for (int i = 0; i < kPanelBarControls; ++i) out << w->bar_control(i)->x() * 100.0 / w->width();
      return out;
    };
    const QList<double> before = places();
    const int width = w->width();
    // Image2_MouseDown brings up the size handles. handle(false) is the one held with the right
    // button below.
    w->efis().Image2_MouseDown();
    QVERIFY(w->handle(false)->isVisible());
    mouse(w->handle(false), QEvent::MouseButtonPress, Qt::RightButton, w->handle(false)->mapToGlobal(QPoint(2, 2)));
    // The handle is held for 1000 ms of manual clock. The extra second after the release shows
    // that growth stops with the release, because the width is still only 10 pixels more.
    s.t.clock.advance(1000);
    mouse(w->handle(false), QEvent::MouseButtonRelease, Qt::RightButton, w->handle(false)->mapToGlobal(QPoint(2, 2)));
    s.t.clock.advance(1000);
    QCOMPARE(w->width(), width + 10);  // 150 twips
    const QList<double> after = places();
    // Each control must stay within half a percentage point of its old relative place.
    for (int i = 0; i < kPanelBarControls; ++i) QVERIFY(std::abs(after[i] - before[i]) < 0.5);
    w->close();
  }

  // The program's "Efis1" and "Efis2" commands, with the simulator's window open.
  void commands_open_the_windows_inside_the_simulator_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("Special") << 1;
    QTest::newRow("Panel") << 2;
  }
  void commands_open_the_windows_inside_the_simulator() {
    QFETCH(int, kind);
    QTemporaryDir home;
    // The clock moves into Program, but time still refers to it. Moving a unique_ptr hands over
    // ownership; it does not move the object.
    auto clock = std::make_unique<ManualClock>();
    ManualClock& time = *clock;
    Program program(home.path(), std::move(clock), std::make_unique<ScriptedMessageBox>());
    ZazWindow main(program);
    add_instrument_displays(program, main);
    main.show();
    QWidget sim;
    sim.setObjectName(QLatin1String(kSimWindowClass));
    sim.resize(800, 600);
    sim.show();
    Context& ctx = program.ctx();
    ctx.zaz.set_text(Zaz::Text8, QStringLiteral("1"));  // the waypoint store is loaded
    ctx.state.parms.Spec_Efis = static_cast<int16_t>(kind);
    ctx.state.parms.ETOP = 1500;
    ctx.state.parms.ELFT = 3000;
    // At 15 twips a pixel these give y 40, x 60, height 300 and width 400: the Panel rectangle
    // expected below.
    ctx.state.parms.E2_TOP = 600;
    ctx.state.parms.E2_LFT = 900;
    ctx.state.parms.E2_HGT = 4500;
    ctx.state.parms.E2_WTH = 6000;
    // True while any top-level widget is a Blank1.
    const auto blank1_up = [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Blank1*>(w)) return true;
      return false;
    };
    ctx.hooks.open_efis();
    // open_efis opens the kind chosen by Spec_Efis. The window is then found inside the simulator
    // widget as EFIS1 or EFIS2.
    QWidget* efis = sim.findChild<QWidget*>(kind == 1 ? QStringLiteral("EFIS1") : QStringLiteral("EFIS2"));
    QVERIFY(efis && efis->isVisible());
    QCOMPARE(efis->geometry(), kind == 1 ? QRect(200, 100, 235, 216) : QRect(60, 40, 400, 300));
    QCOMPARE(ctx.state.windows.PanelEfisOpen, int16_t(1));
    QVERIFY(blank1_up());
    auto* box = efis->findChild<EventLabel*>(QStringLiteral("TxtHdg"));
    const QPoint at = box->mapToGlobal(box->rect().center());
    mouse(box, QEvent::MouseButtonPress, Qt::RightButton, at);
    // The Panel closes on the right press alone, while the Special needs the release as well.
    if (kind == 1) mouse(box, QEvent::MouseButtonRelease, Qt::RightButton, at);
    QCOMPARE(ctx.state.windows.PanelEfisOpen, int16_t(0));
    time.advance(1000);
    // Runs pending deleteLater requests, so widgets closed during the advance are actually gone
    // before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!blank1_up());
    QVERIFY(!sim.findChild<QWidget*>(kind == 1 ? QStringLiteral("EFIS1") : QStringLiteral("EFIS2")));
  }

  void blank1_closes_a_second_after_the_last_window_unless_the_gps_is_open_data() {
    QTest::addColumn<int>("gps_open");
    QTest::addColumn<bool>("closed");
    QTest::newRow("GPS closed") << 0 << true;
    QTest::newRow("GPS open") << 1 << false;
  }
  void blank1_closes_a_second_after_the_last_window_unless_the_gps_is_open() {
    QFETCH(int, gps_open);
    Screen s;
    // WA_DeleteOnClose makes closing delete the Blank1, which nulls the QPointer the test reads.
    QPointer<Blank1> blank1 = new Blank1(s.t.clock, s.t.state.windows);
    blank1->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the EFIS window reaches Blank1 through this hook.
    s.t.hooks.arm_Blank1_close = [&] { blank1->arm_close(); };
    s.t.state.windows.GpsOpen = static_cast<int16_t>(gps_open);
    auto* w = new FixedEfisWindow(s.t.ctx, s.tickers, s.host, find_sim_window());
    w->efis().Form_Load();
    w->close();
    // At 999 ms Blank1 must still exist. One millisecond more, reaching 1000, closes it unless
    // GpsOpen is 1.
    s.t.clock.advance(999);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(blank1);
    s.t.clock.advance(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFETCH(bool, closed);
    QCOMPARE(blank1.isNull(), closed);
    delete blank1.data();
  }
};

QTEST_MAIN(TestInSimEfisWindows)
#include "tst_in_sim_efis_windows.moc"
