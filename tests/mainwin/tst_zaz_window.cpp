/*
 * Builds a ZazWindow on a Program whose home is a temporary folder, with a manual clock and a
 * scripted message box, and checks the window from start-up to exit. The checks cover a fresh
 * folder, reading an existing settings file, the timed custom-weather notice, read-outs that
 * mirror the Zaz model, and the route panel feeding route commands. They also cover how a long
 * found-waypoint name is shortened, a plan load and save round trip, the exit question, and a
 * search on the shipped navigation table. Fixture::put writes a file into the home folder, and it
 * has to run before load() so that load finds it.
 */
#include "mainwin/program.h"
#include "mainwin/ui/picture_button.h"
#include "mainwin/ui/route_panel.h"
#include "mainwin/ui/wx_notice.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/manual_clock.h"
#include "platform/ui/sim_window.h"
#include "shared/twips.h"
#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {
struct Fixture {
  QTemporaryDir home;
  // These raw pointers are taken before ownership moves into Program and stay valid for the
  // Program's lifetime.
  ManualClock* clock = nullptr;
  ScriptedMessageBox* box = nullptr;
  std::unique_ptr<Program> program;

  Fixture() {
    auto c = std::make_unique<ManualClock>();
    auto b = std::make_unique<ScriptedMessageBox>();
    clock = c.get();
    box = b.get();
    program = std::make_unique<Program>(home.path(), std::move(c), std::move(b));
  }
  // A failed open makes QVERIFY return from put only; the test itself goes on and fails later on
  // the missing settings.
  void put(const char* name, const QByteArray& bytes) {
    QFile f(home.filePath(QLatin1String(name)));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};
}  // namespace

class TestZazWindow : public QObject {
  Q_OBJECT
 private slots:
  void starts_on_a_fresh_folder_without_a_box() {
    Fixture f;
    QVERIFY(f.program->ctx().folder.prepare());
    ZazWindow window(*f.program);
    // An empty path means no weather report is imported at start-up.
    QVERIFY(window.load(QString()));
    QVERIFY(window.isVisible());
    // Starting on a fresh folder shows no message box at all.
    QVERIFY(f.box->shown.isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Skyvane 98 (Pre-Release 2.03)"));
    QCOMPARE(window.readout(Zaz::Status)->text(), QStringLiteral("No database currently loaded."));
    QCOMPARE(window.readout(Zaz::Label17)->text(), QStringLiteral("Yes"));
    // The window's sim window is the one find_sim_window locates, and it is shown along with the
    // main window.
    QVERIFY(find_sim_window() == window.sim_window());
    QVERIFY(window.sim_window()->isVisible());
  }

  void reads_existing_settings() {
    Fixture f;
    // Settings are key=value lines ending in CRLF; any key missing here keeps its default.
    f.put("sv98.par", "SwitchDist=4\r\nUOM=M\r\nQSend=False\r\n");
    ZazWindow window(*f.program);
    QVERIFY(window.load(QString()));
    QCOMPARE(f.program->ctx().state.parms.SwitchDist, int16_t(4));
    QCOMPARE(f.program->ctx().state.parms.UOM, QStringLiteral("M"));
    QCOMPARE(f.program->ctx().state.parms.QSend, QStringLiteral("False"));
  }

  void notice_closes_itself_after_1300_ms() {
    Fixture f;
    // A temperatures file alone makes the notice show only its temperatures label.
    f.put("temps.txt", "5\r\n20000\r\n-10\r\n30000\r\n-30\r\n40000\r\n");
    ZazWindow window(*f.program);
    QVERIFY(window.load(QString()));
    auto* notice = window.findChild<WxNotice*>();
    QVERIFY(notice);
    // The QPointer turns null once the notice is deleted, so the test can tell hiding apart from
    // deletion.
    QPointer<WxNotice> alive(notice);
    QVERIFY(notice->isVisible());
    QVERIFY(!notice->winds_label()->isVisible());
    QVERIFY(notice->temps_label()->isVisible());
    QCOMPARE(notice->windowTitle(), QStringLiteral("Custom Weather"));
    // The notice is still visible at 1299 ms of manual clock and is gone at exactly 1300.
    f.clock->advance(1299);
    QVERIFY(notice->isVisible());
    f.clock->advance(1);
    QVERIFY(!alive || !alive->isVisible());
    // Deletion is deferred; only after DeferredDelete events are delivered does the guarded
    // pointer become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
  }

  void read_outs_mirror_the_model() {
    Fixture f;
    ZazWindow window(*f.program);
    Zaz& zaz = f.program->ctx().zaz;
    zaz.set_text(Zaz::FWAYP, QStringLiteral("ATL"));
    zaz.set_lists({QStringLiteral("MACEY"), QStringLiteral("KJFK")}, {QStringLiteral("9000"), QStringLiteral("0")},
                  {QStringLiteral("250"), QStringLiteral("0.78")});
    QCOMPARE(window.readout(Zaz::FWAYP)->text(), QStringLiteral("ATL"));
    QCOMPARE(window.list(0)->count(), 2);
    // List 2 is the speed list; its second row shows the Mach entry as text.
    QCOMPARE(window.list(2)->item(1)->text(), QStringLiteral("0.78"));
  }

  void route_area_drives_the_route_commands() {
    Fixture f;
    ZazWindow window(*f.program);
    window.show();
    Context& ctx = f.program->ctx();
    RoutePanel& panel = *window.route_panel();
    QCOMPARE(window.picture(QStringLiteral("Picture20"))->geometry(), px_rect(4920, 2400, 600, 360));
    QCOMPARE(panel.box(Zaz::AltHld)->geometry(), px_rect(7905, 4350, 975, 285));
    QVERIFY(panel.box(Zaz::FoundWayp)->isReadOnly());
    // Find (Picture22) stays disabled while FWP is empty, and typing into it enables Find but not
    // Picture21.
    QVERIFY(!window.picture(QStringLiteral("Picture22"))->isEnabled());
    QTest::keyClicks(panel.box(Zaz::FWP), QStringLiteral("ATL"));
    QCOMPARE(ctx.zaz.text(Zaz::FWP), QStringLiteral("ATL"));
    QVERIFY(window.picture(QStringLiteral("Picture22"))->isEnabled());
    QVERIFY(!window.picture(QStringLiteral("Picture21"))->isEnabled());

    ctx.zaz.set_lists({"A", "B", "C"}, {"5000", "7000", "9000"}, {"250", "250", "0.78"});
    // The speed is 250 for the first two rows and 0.78 for the third.
    for (int i = 0; i < 3; ++i) ctx.state.route.insert_row(i, {34.0 + i, -84, 5000.0 + 2000 * i, i < 2 ? 250 : 0.78});
    // Sending shows the first row as the active point with its altitude, and the lists shrink from
    // 3 rows to 2.
    QTest::mouseClick(window.picture(QStringLiteral("Picture20")), Qt::LeftButton);
    QCOMPARE(window.readout(Zaz::FWAYP)->text(), QStringLiteral("A"));
    QCOMPARE(window.readout(Zaz::AltHold)->text(), QStringLiteral("5000"));
    QCOMPARE(window.list(0)->count(), 2);

    // A row picked in the speed list is the row of all three.
    window.list(2)->setCurrentRow(1);
    QCOMPARE(ctx.zaz.selected_row(), 1);
    QCOMPARE(window.list(0)->currentRow(), 1);
    // After the send the lists hold B and C, so selected row 1 is C, and its name fills FoundWayp.
    QCOMPARE(panel.box(Zaz::FoundWayp)->text(), QStringLiteral("C"));

    // Typing reaches the model; a right click on the waypoint list leaves row mode.
    QTest::keyClicks(panel.box(Zaz::AltHld), QStringLiteral("12"));
    // The box already held "0", so typing "12" appends and the model reads "012".
    QCOMPARE(ctx.zaz.text(Zaz::AltHld), QStringLiteral("012"));
    QTest::mouseClick(window.list(0)->viewport(), Qt::RightButton);
    // Leaving row mode clears the selection in every list and puts the altitude box back to "0".
    QCOMPARE(ctx.zaz.selected_row(), -1);
    QCOMPARE(window.list(1)->currentRow(), -1);
    QCOMPARE(panel.box(Zaz::AltHld)->text(), QStringLiteral("0"));

    // The right button on Send flies direct to the found point.
    ctx.state.wps.current = WpsRow{};
    ctx.state.wps.current->Name = QStringLiteral("X");
    ctx.state.wps.current->Lat = QStringLiteral("340000");
    ctx.state.wps.current->Lon = QStringLiteral("0840000");
    QTest::mouseClick(window.picture(QStringLiteral("Picture20")), Qt::RightButton);
    QCOMPARE(window.readout(Zaz::FWAYP)->text(), QStringLiteral("X"));
    // Flying direct keeps the route rows, so the list still has 2.
    QCOMPARE(window.list(0)->count(), 2);

    // With an active point the left button on Picture12 is accepted as well, setting Label16 and
    // UPDHDG together.
    QTest::mouseClick(window.picture(QStringLiteral("Picture12")), Qt::LeftButton);
    QCOMPARE(window.readout(Zaz::Label16)->text(), QStringLiteral("Yes"));
    QCOMPARE(ctx.zaz.check(Zaz::UPDHDG), 1);
  }

  // A long name shows its beginning and its whole identifier, as a picked
  // route row (the name alone) or a search (with the type) puts it there.
  void found_waypoint_keeps_beginning_and_identifier_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beginning");
    QTest::addColumn<QString>("ident");
    QTest::newRow("route row") << "Hartsfield Jackson Atla (KATL)" << "Hartsfield" << "(KATL)";
    QTest::newRow("search") << "Chicago O'Hare Internat (KORD)-A" << "Chicago" << "(KORD)-A";
    QTest::newRow("padded") << "Choo Choo        (GQO)-V" << "Choo Choo" << "(GQO)-V";
    // A name that fits is shown unchanged, so beginning and ident are the whole text.
    QTest::newRow("short") << "Rome (RMG)-V" << "Rome (RMG)-V" << "Rome (RMG)-V";
  }
  void found_waypoint_keeps_beginning_and_identifier() {
    QFETCH(QString, name);
    QFETCH(QString, beginning);
    QFETCH(QString, ident);
    Fixture f;
    ZazWindow window(*f.program);
    window.show();
    QLineEdit* box = window.route_panel()->box(Zaz::FoundWayp);
    f.program->ctx().zaz.set_text(Zaz::FoundWayp, name);
    // The shown text must keep the name's start and its identifier; only the middle may go.
    QVERIFY2(box->text().startsWith(beginning) && box->text().endsWith(ident), qPrintable(box->text()));
    QVERIFY2(test::shows_whole(box), qPrintable(box->text()));
    // The tooltip carries the full name only when the shown text differs from it, and is empty
    // otherwise.
    QCOMPARE(box->toolTip(), box->text() == name ? QString() : name);
  }

  void plan_buttons_load_and_save() {
    Fixture f;
    ZazWindow window(*f.program);
    window.show();
    QCOMPARE(window.picture(QStringLiteral("Picture19"))->geometry(), px_rect(4920, 1965, 600, 360));
    QCOMPARE(window.picture(QStringLiteral("Picture1"))->geometry(), px_rect(7650, 2985, 600, 360));
    // A plan line is name, latitude, longitude, altitude and speed separated by '|', with CRLF
    // line ends.
    const QByteArray plan = "A|34|-84|5000|250\r\nB|35|-83|7000|0.78\r\n";
    f.put("trip.fpl", plan);
    auto& files = dynamic_cast<ScriptedFileDialog&>(f.program->ctx().files);
    files.answers = {f.home.filePath(QStringLiteral("trip.fpl"))};
    // A right click on Picture1 loads the chosen plan into the lists.
    QTest::mouseClick(window.picture(QStringLiteral("Picture1")), Qt::RightButton);
    QCOMPARE(window.list(0)->count(), 2);
    QCOMPARE(window.list(2)->item(1)->text(), QStringLiteral("0.78"));
    files.answers = {f.home.filePath(QStringLiteral("copy.fpl"))};
    // Saving to the second answer must give back the loaded file byte for byte.
    QTest::mouseClick(window.picture(QStringLiteral("Picture19")), Qt::LeftButton);
    QFile copy(f.home.filePath(QStringLiteral("copy.fpl")));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), plan);
  }

  void exit_answered_no_keeps_the_window() {
    Fixture f;
    ZazWindow window(*f.program);
    QVERIFY(window.load(QString()));
    f.box->answers = {kNo};
    window.close();
    // A No answer turns the close down, so the window stays visible.
    QVERIFY(window.isVisible());
    QCOMPARE(f.box->shown.last().text, QStringLiteral("Are you sure you want to exit?"));
  }

  void search_on_the_shipped_table_and_the_active_waypoint_label() {
    Fixture f;
    QVERIFY(f.program->prepare());  // the shipped navigation table
    ZazWindow window(*f.program);
    QVERIFY(window.load(QString()));
    RoutePanel& panel = *window.route_panel();
    QTest::keyClicks(panel.box(Zaz::FWP), QStringLiteral("(ATL)"));
    QTest::keyClick(panel.box(Zaz::FWP), Qt::Key_Return);
    // The search finds the padded name with its type suffix, and Picture21 then reports that
    // nothing more matches.
    QCOMPARE(panel.box(Zaz::FoundWayp)->text(), QStringLiteral("Atlanta          (ATL)-V"));
    QTest::mouseClick(window.picture(QStringLiteral("Picture21")), Qt::LeftButton);
    QCOMPARE(panel.box(Zaz::FoundWayp)->text(), QStringLiteral("No more matches."));

    f.program->ctx().zaz.set_text(Zaz::FWAYP, QStringLiteral("BOSTON"));
    // A double click on the active-waypoint read-out copies its text into the search box.
    QTest::mouseDClick(window.readout(Zaz::FWAYP), Qt::LeftButton);
    QCOMPARE(panel.box(Zaz::FWP)->text(), QStringLiteral("BOSTON"));
    QCOMPARE(window.picture(QStringLiteral("Picture26"))->label(), QStringLiteral("Load Region"));
  }
};

QTEST_MAIN(TestZazWindow)
#include "tst_zaz_window.moc"
