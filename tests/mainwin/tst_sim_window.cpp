// The simulator window at the program's start: beside the main window on the
// main window's screen, here a laptop's with a wider screen on its right,
// where there is room but not on the same screen; its radios read as a pilot
// reads them.
#include "mainwin/program.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/manual_clock.h"
#include "platform/sim_aircraft.h"
#include "platform/ui/sim_window.h"
#include "test_context.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {
struct Started {
  QTemporaryDir home;
  std::unique_ptr<Program> program;
  std::unique_ptr<ZazWindow> window;

  Started() {
    program = std::make_unique<Program>(home.path(), std::make_unique<ManualClock>(),
                                        std::make_unique<ScriptedMessageBox>());
    window = std::make_unique<ZazWindow>(*program);
  }
};
}  // namespace

class TestSimWindow : public QObject {
  Q_OBJECT
 private slots:
  void opens_beside_the_main_window_on_its_screen() {
    Started s;
    QVERIFY(s.window->load(QString()));
    const QWidget* sim = s.window->sim_window();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen, QRect(0, 0, 1366, 768));
    const QRect main = s.window->frameGeometry();
    const QRect beside = sim->frameGeometry();
    QVERIFY(screen.contains(main));
    QVERIFY(screen.contains(beside));
    QVERIFY(!main.intersects(beside));
    QVERIFY(beside.left() > main.right());
    QCOMPARE(beside.top(), main.top());
    QCOMPARE(sim->screen(), s.window->screen());
  }

  void radios_read_as_a_pilot_reads_them() {
    ManualClock clock;
    SimAircraft aircraft(clock);
    SimWindow window(aircraft);
    const auto radios = [&window] {
      for (auto* label : window.findChildren<QLabel*>())
        if (label->text().startsWith(u"NAV1")) return label->text().split(u'\n');
      return QStringList();
    };
    QCOMPARE(radios().mid(0, 3), (QStringList{"NAV1  -  OBS 0", "NAV2  -  OBS 0", "ADF   -"}));
    aircraft.upd_Nav1OBS(201);
    aircraft.upd_nav1(0x1410);
    aircraft.upd_nav2(0x0805);
    aircraft.upd_adf(0x0379);
    QCOMPARE(radios().mid(0, 3), (QStringList{"NAV1  114.10  OBS 201", "NAV2  108.05  OBS 0", "ADF   379"}));
  }
};

// Two screens, the first a laptop's, the second a wider one on its right.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(test::fixture("mainwin/two-screens.json")));
  QApplication app(argc, argv);
  TestSimWindow test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_sim_window.moc"
