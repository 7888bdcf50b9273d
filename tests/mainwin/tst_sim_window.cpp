// The simulator window on a small screen and a large one side by side: it
// opens beside the main window on the main window's screen (over its edge
// where the screen is too narrow for both), takes the room of its widest
// read-outs from the start, and stays whole inside that screen whatever a
// flight sends it; its radios read as a pilot reads them.
#include "caption_fit.h"
#include "mainwin/program.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/manual_clock.h"
#include "platform/sim_aircraft.h"
#include "platform/ui/sim_window.h"
#include "two_screens.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace sv;

namespace {
struct Started {
  QTemporaryDir home;
  ManualClock* clock = nullptr;
  std::unique_ptr<Program> program;
  std::unique_ptr<ZazWindow> window;

  Started() {
    auto c = std::make_unique<ManualClock>();
    clock = c.get();
    program = std::make_unique<Program>(home.path(), std::move(c), std::make_unique<ScriptedMessageBox>());
    window = std::make_unique<ZazWindow>(*program);
  }
};

// The read-out a label shows, by its first line.
QStringList lines_of(const SimWindow& window, const QString& first) {
  for (auto* label : window.findChildren<QLabel*>())
    if (label->text().startsWith(first)) return label->text().split(u'\n');
  return {};
}

// What a flight from Atlanta to Chicago sends the simulator, step by step.
struct Step {
  const char* name;
  std::function<void(SimAircraft&)> send;
  const char* shown;  // a line that shows it
};
const Step kFlight[] = {
    {"climbing through 17000 ft", [](SimAircraft& a) { a.place(34.9123, -84.7781, 341.6, 17000, 288); },
     "Altitude   17000 ft"},
    {"NAV1 tuned", [](SimAircraft& a) { a.upd_Nav1OBS(341); a.upd_nav1(0x1410); }, "NAV1  114.10  OBS 341"},
    {"ADF tuned", [](SimAircraft& a) { a.upd_adf(0x1715); }, "ADF   1715"},
    {"autopilot targets",
     [](SimAircraft& a) { a.upd_APHead(341); a.upd_APAlt(33000); a.upd_APAirSpeed(450); a.upd_APMachNumber(0.78); },
     "Altitude   33000"},
    {"winds aloft", [](SimAircraft& a) { a.upd_wind3(24000, 45000, 115, 275, 0, 0); }, "Wind 3  24000 ft  115 kt from 275"},
    {"cold layers",
     [](SimAircraft& a) { a.upd_temps(1000, 59, 36000, -69, 0, 0, 0, 0, 1013.2); },
     "        -69 deg at 36000 ft"},
    {"high clouds", [](SimAircraft& a) { a.upd_cloud2(25000, 33000, 6, 0, 0, 0, 1); }, "Cloud 2 25000-33000 ft  6/8"},
};
}  // namespace

class TestSimWindow : public QObject {
  Q_OBJECT
 private slots:
  void stays_on_its_screen_through_a_flight_data() {
    QTest::addColumn<int>("width");  // of the screen the main window opens on
    QTest::addColumn<bool>("room_for_both");
    QTest::newRow("1024 x 768") << 1024 << false;
    QTest::newRow("1600 x 1000") << 1600 << true;
  }
  void stays_on_its_screen_through_a_flight() {
    QFETCH(int, width);
    QFETCH(bool, room_for_both);
    Started s;
    QScreen* on = test::screen_of_width(width);
    QVERIFY(on);
    s.window->setScreen(on);
    QVERIFY(s.window->load(QString()));
    SimWindow* sim = s.window->sim_window();
    const QRect area = on->availableGeometry();
    const QRect main = s.window->frameGeometry();
    QCOMPARE(sim->screen(), on);
    QVERIFY(area.contains(main));
    QVERIFY(area.contains(sim->frameGeometry()));
    QCOMPARE(sim->frameGeometry().top(), main.top());
    if (room_for_both) {
      QVERIFY(sim->frameGeometry().left() > main.right());
    } else {  // against the screen's two edges, the simulator over the main window's
      QCOMPARE(main.left(), area.left());
      QCOMPARE(sim->frameGeometry().right(), area.right());
    }
    const QSize opened = sim->size();
    for (const Step& step : kFlight) {
      step.send(s.program->aircraft());
      s.clock->advance(SimAircraft::kStepMs);  // the aircraft's next step shows what it holds
      QCoreApplication::processEvents();       // the layout's pass, where a window grows
      const QRect now = sim->frameGeometry();
      QVERIFY2(area.contains(now), step.name);
      QVERIFY2(sim->size() == opened, step.name);
      const QStringList cut = test::captions_that_do_not_fit(sim);
      QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
      bool shown = false;
      for (auto* label : sim->findChildren<QLabel*>()) shown |= label->text().split(u'\n').contains(QLatin1String(step.shown));
      QVERIFY2(shown, step.shown);
    }
    // A value past any a flight sends still shows whole: the window grows inwards.
    s.program->aircraft().upd_wind2(1234567, 1300000, 12345, 275.5, 0, 0);
    s.clock->advance(SimAircraft::kStepMs);
    QTRY_VERIFY(sim->width() > opened.width());
    QTRY_VERIFY(area.contains(sim->frameGeometry()));
    QVERIFY(test::captions_that_do_not_fit(sim).isEmpty());
  }

  void radios_read_as_a_pilot_reads_them() {
    ManualClock clock;
    SimAircraft aircraft(clock);
    SimWindow window(aircraft);
    QCOMPARE(lines_of(window, QStringLiteral("NAV1")).mid(0, 3),
             (QStringList{"NAV1  -  OBS 0", "NAV2  -  OBS 0", "ADF   -"}));
    aircraft.upd_Nav1OBS(201);
    aircraft.upd_nav1(0x1410);
    aircraft.upd_nav2(0x0805);
    aircraft.upd_adf(0x0379);
    QCOMPARE(lines_of(window, QStringLiteral("NAV1")).mid(0, 3),
             (QStringList{"NAV1  114.10  OBS 201", "NAV2  108.05  OBS 0", "ADF   379"}));
  }
};

// Two screens: a small one, and a large one on its right.
int main(int argc, char** argv) {
  test::use_two_screens();
  QApplication app(argc, argv);
  TestSimWindow test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_sim_window.moc"
