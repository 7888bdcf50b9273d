// Where the GPS window stands as it opens: floating on top, or inside the
// simulator's window, and back where it was when it opens again.
#include "gpsatc/gps2.h"
#include "gpsatc/gps_atc.h"
#include "gpsatc/ui/gps2_window.h"
#include "mainwin/program.h"
#include "mainwin/ui/gps_window_host.h"
#include "platform/manual_clock.h"
#include "platform/ui/sim_window.h"
#include "shared/program_state.h"
#include "shared/twips.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

// The members are destroyed in reverse order: the simulator window, then `main`, which deletes its
// child `host`, then `program`. So `host` never outlives the Program it was given.
struct Fixture {
  QTemporaryDir home;
  // Borrowed from the ManualClock owned by `program`, and kept so the tests can advance time.
  ManualClock* clock = nullptr;
  std::unique_ptr<Program> program;
  QWidget main;
  std::unique_ptr<SimWindow> sim;
  GpsWindowHost* host = nullptr;

  // A simulator window exists only when `sim_open` is true, so placement inside it can fail over
  // to floating.
  explicit Fixture(bool sim_open) {
    auto c = std::make_unique<ManualClock>();
    clock = c.get();
    program = std::make_unique<Program>(home.path(), std::move(c), std::make_unique<ScriptedMessageBox>());
    program->ctx().folder.prepare();
    if (sim_open) {
      sim = std::make_unique<SimWindow>(program->aircraft());
      sim->show();
    }
    host = new GpsWindowHost(*program, &main);
    main.show();
  }
  ProgramState& state() { return program->ctx().state; }
  // Opens the GPS through the program, stops the opened window's Timer1, and returns the window
  // the host now holds.
  Gps2Window* open() {
    program->gps_atc().open().Timer1().stop();
    return host->window();
  }
};

}  // namespace

class TestGpsWindowHost : public QObject {
  Q_OBJECT
 private slots:
  // The window goes inside when Spec_GPS is "1" or ATCon is -1, but only while a simulator window
  // exists.
  void placement_data() {
    QTest::addColumn<int>("atcon");
    QTest::addColumn<QString>("spec_gps");
    QTest::addColumn<bool>("sim_open");
    QTest::addColumn<bool>("inside");
    QTest::newRow("floating") << 0 << "0" << true << false;
    QTest::newRow("special GPS") << 0 << "1" << true << true;
    QTest::newRow("ATC flight") << -1 << "0" << true << true;
    QTest::newRow("no simulator window: floats") << 0 << "1" << false << false;
  }
  void placement() {
    QFETCH(int, atcon);
    QFETCH(QString, spec_gps);
    QFETCH(bool, sim_open);
    QFETCH(bool, inside);
    Fixture f(sim_open);
    f.state().parms.ATCon = int16_t(atcon);
    f.state().parms.Spec_GPS = spec_gps;
    // GLFT and GTOP are in twips; `px` converts them to the expected pixel position.
    f.state().parms.GLFT = 1500;
    f.state().parms.GTOP = 750;
    Gps2Window* w = f.open();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->parentWidget() != nullptr, inside);
    if (inside) QCOMPARE(w->parentWidget(), f.sim.get());
    QCOMPARE(w->isWindow(), !inside);
    QCOMPARE(bool(w->windowFlags() & Qt::WindowStaysOnTopHint), !inside);
    QCOMPARE(w->pos(), QPoint(px(1500), px(750)));
    // Opening the GPS minimizes the main window in every row.
    QVERIFY(f.main.isMinimized());
  }

  // Moved, closed by its menu and opened again: it stands where it closed.
  void reopens_where_it_closed() {
    Fixture f(true);
    f.state().parms.Spec_GPS = QStringLiteral("1");
    QPointer<Gps2Window> w = f.open();
    w->move(40, 25);
    Gps2& gps = *f.program->gps_atc().window();
    gps.menu_Click(GpsLabels::Label13);
    // The QPointer becomes null once the closed window is deleted; QTRY waits for that.
    QTRY_VERIFY(!w);
    // The position is saved in twips: 40 px x kTwipsPerPixel.
    QCOMPARE(f.state().parms.GLFT, 40 * kTwipsPerPixel);
    f.clock->advance(1000);
    QCOMPARE(f.open()->pos(), QPoint(40, 25));
  }
};

QTEST_MAIN(TestGpsWindowHost)
#include "tst_gps_window_host.moc"
