/*
 * Drives the shown main window through real mouse and key events on its picture buttons. It checks
 * that each control sits where the form's twips put it, that pictures act on release and never on
 * press, the right-button variants, the weather-report file choice, the label toggles, the
 * non-modal settings and help windows, and the career mask. Fixture owns a Program with a manual
 * clock and a scripted message box, and a ZazWindow with its instrument displays. flying() sets up
 * a sent route with a found point. seen() turns everything a user could notice into one string, so
 * any effect of an action shows as a changed string.
 */
#include "assembly/instrument_displays.h"
#include "mainwin/change_handlers.h"
#include "mainwin/program.h"
#include "mainwin/route_commands.h"
#include "mainwin/ui/parm_maint_window.h"
#include "mainwin/ui/picture_button.h"
#include "mainwin/ui/zaz_help_window.h"
#include "mainwin/ui/zaz_pictures.h"
#include "mainwin/ui/zaz_window.h"
#include "maps/ui/map_select_window.h"
#include "planning/ui/region_window.h"
#include "planning/ui/sid_star_window.h"
#include "platform/file_dialog.h"
#include "platform/manual_clock.h"
#include "shared/twips.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace sv;

namespace {

struct Fixture {
  QTemporaryDir home;
  // Points into the message box that Program owns after the move below; it stays valid only while
  // program is alive.
  ScriptedMessageBox* box = nullptr;
  std::unique_ptr<Program> program;
  // Members are destroyed in reverse order, so the window goes before the Program it refers to,
  // and the temporary home folder is removed last.
  std::unique_ptr<ZazWindow> window;

  Fixture() {
    auto b = std::make_unique<ScriptedMessageBox>();
    box = b.get();
    program = std::make_unique<Program>(home.path(), std::make_unique<ManualClock>(), std::move(b));
    window = std::make_unique<ZazWindow>(*program);
    add_instrument_displays(*program, *window);
    window->show();
  }
  Context& ctx() { return program->ctx(); }
  // The reference dynamic_cast throws std::bad_cast if the context's file dialog is not the
  // scripted one.
  ScriptedFileDialog& files() { return dynamic_cast<ScriptedFileDialog&>(program->ctx().files); }
  Zaz& zaz() { return program->ctx().zaz; }

  // Three points, the first sent (so A is active), the second row selected,
  // a found point X, and holds typed into the entry boxes.
  void flying() {
    // The three lists are parallel, one entry per route row. The speed list mixes knots and a Mach
    // number.
    zaz().set_lists({"A", "B", "C"}, {"5000", "7000", "9000"}, {"250", "250", "0.78"});
    for (int i = 0; i < 3; ++i) ctx().state.route.insert_row(i, {34.0 + i, -84, 5000.0 + 2000 * i, 250});
    // Sending makes A the active point and takes it off the lists, which is why
    // right_button_variants finds 2 route rows and a remaining list of B and C.
    send_route(ctx());
    zaz().select_row(1);
    // A fresh WpsRow acts as the found point X, with its position in the string form the waypoint
    // table uses.
    ctx().state.wps.current = WpsRow{};
    ctx().state.wps.current->Name = QStringLiteral("X");
    ctx().state.wps.current->Lat = QStringLiteral("340000");
    ctx().state.wps.current->Lon = QStringLiteral("0840000");
    zaz().set_text(Zaz::AltHld, QStringLiteral("12000"));
    zaz().set_text(Zaz::Speed, QStringLiteral("240"));
  }

  // Everything a picture's action could change that a user would see.
  QString seen() {
    QStringList out;
    // Every text field and every check box is included by index, so a field added to Zaz is
    // covered without changing this function.
    for (int f = 0; f < Zaz::kFieldCount; ++f) out.append(zaz().text(Zaz::Field(f)));
    for (int c = 0; c < Zaz::kCheckCount; ++c) out.append(QString::number(zaz().check(Zaz::Check(c))));
    out += zaz().WaypLst() + zaz().AltLst() + zaz().SpdLst();
    out.append(QString::number(zaz().selected_row()));
    // The message box texts and the count of file dialog questions count as changes, so an action
    // that only asks something still differs from before.
    out += box->texts();
    out.append(QString::number(files().asked.size()));
    // Class names of visible top-level windows are included, so an action that only opens a window
    // is also seen as a change.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) out.append(QLatin1String(w->metaObject()->className()));
    return out.join(u'|');
  }

  PictureButton* picture(const QString& name) { return window->picture(name); }
  // Press and release are separate steps, so a test can inspect the button and the state between
  // them.
  void press(PictureButton* p, Qt::MouseButton b) { QTest::mousePress(p, b, {}, p->rect().center()); }
  void release(PictureButton* p, Qt::MouseButton b) { QTest::mouseRelease(p, b, {}, p->rect().center()); }
};

// The main window's controls where the form places them, in twips.
struct Place {
  const char* name;
  int left, top, width, height;
};
// Form positions in twips; the layout test compares each control's geometry with px_rect of these
// four numbers.
const Place kPlaces[] = {
    {"Text1", 1080, 210, 1215, 255},     {"Text2", 3360, 210, 1155, 255},     {"Text3", 1320, 450, 3195, 195},
    {"Status", 960, 690, 3555, 255},     {"Label19", 1080, 930, 3435, 255},   {"WindSpd", 840, 1155, 495, 255},
    {"WindDir", 1815, 1155, 495, 255},   {"TAS", 1560, 1395, 735, 255},       {"FWAYP", 900, 1860, 3645, 285},
    {"Hdg", 1065, 2145, 525, 255},       {"Dist", 2640, 2145, 675, 255},      {"Label28", 3855, 2145, 675, 255},
    {"AltHold", 1080, 2415, 615, 255},   {"SpdHold", 2745, 2415, 975, 255},   {"Label23", 135, 2835, 4440, 1440},
    {"WaypLst", 5640, 255, 1935, 2595},  {"AltLst", 7560, 255, 855, 2595},    {"SpdLst", 8400, 255, 615, 2595},
    {"Label16", 5940, 3525, 420, 255},   {"Label17", 6900, 3525, 420, 255},   {"FWP", 5055, 3885, 1455, 270},
    {"FoundWayp", 6600, 3885, 2310, 270}, {"AltHld", 7905, 4350, 975, 285},   {"Speed", 7905, 4800, 975, 285},
    {"Picture25", 4920, 270, 600, 360},  {"Picture16", 4920, 690, 600, 360},  {"Picture18", 4920, 1110, 600, 360},
    {"Picture17", 4920, 1530, 600, 360}, {"Picture19", 4920, 1965, 600, 360}, {"Picture20", 4920, 2400, 600, 360},
    {"Picture12", 5700, 2985, 840, 480}, {"Picture13", 6675, 2985, 840, 480}, {"Picture1", 7650, 2985, 600, 360},
    {"Picture30", 8370, 2985, 600, 360}, {"Picture22", 5055, 4260, 600, 360}, {"Picture21", 5775, 4260, 600, 360},
    {"Picture24", 7065, 4290, 750, 360}, {"Picture23", 7065, 4785, 750, 360}, {"Picture9", 5760, 5400, 720, 360},
    {"Picture10", 6600, 5400, 720, 360}, {"Picture11", 7440, 5400, 720, 360}, {"Picture14", 240, 4410, 840, 480},
    {"Picture15", 1200, 4410, 840, 480}, {"Picture26", 2160, 4410, 840, 480}, {"Picture27", 3120, 4410, 840, 480},
    {"Picture2", 240, 4995, 840, 480},   {"Picture3", 1200, 4995, 840, 480},  {"Picture4", 2160, 4995, 840, 480},
    {"Picture6", 3120, 4995, 840, 480},  {"Picture7", 240, 5595, 840, 480},   {"Picture5", 1200, 5595, 840, 480},
    {"Picture8", 2160, 5595, 840, 480},  {"Picture28", 3120, 5595, 840, 480},
};

}  // namespace

class TestZazPictures : public QObject {
  Q_OBJECT
 private slots:
  void every_control_at_its_place_after_start_up() {
    Fixture f;
    QVERIFY(f.program->prepare());
    QVERIFY(f.window->load(QStringLiteral("metar.txt")));  // the shipped sample report file
    QVERIFY(f.ctx().state.stations.StationCount() > 0);
    // The scripted dialog answers the next file question with this path to a shipped plan, which
    // the Picture1 click below loads.
    f.files().answers = {f.ctx().folder.path(QStringLiteral("katl-kord.fpl"))};  // a shipped plan
    QTest::mouseClick(f.picture(QStringLiteral("Picture1")), Qt::LeftButton);
    QVERIFY(f.zaz().RouteRows() > 2);
    QTest::mouseClick(f.picture(QStringLiteral("Picture20")), Qt::LeftButton);
    QVERIFY(!f.zaz().text(Zaz::FWAYP).isEmpty());
    // 9300 by 6240 twips giving 620 by 416 pixels means 15 twips per pixel in both directions.
    QCOMPARE(f.window->size(), QSize(620, 416));  // 9300 x 6240 twips
    for (const Place& p : kPlaces) {
      QWidget* w = f.window->control(QLatin1String(p.name));
      QVERIFY2(w, p.name);
      QVERIFY2(w->isVisible(), p.name);
      QCOMPARE(w->geometry(), px_rect(p.left, p.top, p.width, p.height));
    }
    // There are 29 pictures, the same as the Picture entries in kPlaces. Picture29 is not among
    // kPlaces and stays hidden until the career mask is shown.
    QCOMPARE(f.window->pictures()->pictures().size(), 29);
    QCOMPARE(f.window->list(0)->count(), f.zaz().RouteRows());
    QVERIFY(!f.window->control(QStringLiteral("Picture29"))->isVisible());
  }

  void pictures_act_on_release_not_on_press_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("acts");  // false: its window is not built yet
    const std::pair<const char*, bool> rows[] = {
        {"Picture25", true},  {"Picture16", true},  {"Picture18", true},  {"Picture17", true},  {"Picture20", true},
        {"Picture12", true},  {"Picture13", true},  {"Picture22", true},  {"Picture24", true},  {"Picture23", true},
        {"Picture10", true},  {"Picture11", true},  {"Picture14", true},  {"Picture15", true},  {"Picture26", true},
        {"Picture3", true},   {"Picture4", true},   {"Picture5", true},   {"Picture8", true},   {"Picture28", true},
        {"Picture19", true},  {"Picture1", true},   {"Picture2", true},   {"Picture7", true},   {"Picture30", true},
        {"Picture6", true},   {"Picture9", true},   {"Picture27", true},
    };
    // Each pair becomes one data row named after its picture, so a failure names the button.
    for (auto [name, acts] : rows) QTest::newRow(name) << QString(QLatin1String(name)) << acts;
  }
  void pictures_act_on_release_not_on_press() {
    QFETCH(QString, name);
    QFETCH(bool, acts);
    Fixture f;
    f.flying();
    // Typing into FWP is what enables the Find picture; without it, the isEnabled check below
    // fails for that button.
    QTest::keyClicks(f.window->control(QStringLiteral("FWP")), QStringLiteral("X"));  // enables Find
    // Two No answers decline any confirmation an action raises, so the exit picture leaves the
    // window open and the snapshot can still be taken.
    f.box->answers = {kNo, kNo};  // the exit question among them
    // The modal windows (region, SID/STAR, the map chooser) are closed as soon as they show.
    bool modal_window = false;
    // These three pictures open modal dialogs. The zero-delay timer runs inside the dialog's own
    // event loop and records which dialog it was. It then rejects the dialog so that the release
    // returns. A dialog closed this way leaves no trace in seen(), so modal_window stands in as
    // the evidence that the button acted.
    if (name == u"Picture26" || name == u"Picture30" || name == u"Picture11")
      QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        modal_window = qobject_cast<RegionWindow*>(modal) || qobject_cast<SidStarWindow*>(modal) ||
                       qobject_cast<MapSelectWindow*>(modal);
        if (modal) modal->reject();
      });
    PictureButton* p = f.picture(name);
    QVERIFY(p->isEnabled());
    const QString before = f.seen();
    f.press(p, Qt::LeftButton);
    // A press changes only the button's look; the snapshot must equal the one taken before it.
    QVERIFY(p->pressed_look());
    QCOMPARE(f.seen(), before);
    f.release(p, Qt::LeftButton);
    QVERIFY(!p->pressed_look());
    // After release, the picture counts as acting if the visible state changed or one of the
    // expected modal dialogs appeared.
    QCOMPARE(f.seen() != before || modal_window, acts);
  }

  void right_button_variants() {
    Fixture f;
    f.flying();
    // Clear: the left button empties the route, the right one only the active point.
    f.release(f.picture(QStringLiteral("Picture17")), Qt::NoButton);  // a release without its press does nothing
    // Still the 2 rows that flying() left, so the stray release changed nothing.
    QCOMPARE(f.zaz().RouteRows(), 2);
    // A right click on Clear drops only the active point: the active fields are emptied, the leg
    // resets to a previous name of "0" and a latitude of 0, and B and C stay listed.
    QTest::mouseClick(f.picture(QStringLiteral("Picture17")), Qt::RightButton);
    QCOMPARE(f.zaz().text(Zaz::FWAYP), QString());
    QCOMPARE(f.zaz().text(Zaz::AltHold), QString());
    QCOMPARE(f.ctx().state.leg.PrevName, QStringLiteral("0"));
    QCOMPARE(f.ctx().state.leg.ActiveLat, 0.0);
    QCOMPARE(f.zaz().WaypLst(), (QStringList{"B", "C"}));
    // A left click on Clear empties the route list as well.
    QTest::mouseClick(f.picture(QStringLiteral("Picture17")), Qt::LeftButton);
    QCOMPARE(f.zaz().RouteRows(), 0);

    // Send: the right button flies direct to the found point and keeps the route.
    f.flying();
    QTest::mouseClick(f.picture(QStringLiteral("Picture20")), Qt::RightButton);
    QCOMPARE(f.zaz().text(Zaz::FWAYP), QStringLiteral("X"));
    QCOMPARE(f.zaz().RouteRows(), 2);
    // A plain left click on Send then sends the next route row, B, in place of X.
    QTest::mouseClick(f.picture(QStringLiteral("Picture20")), Qt::LeftButton);
    QCOMPARE(f.zaz().text(Zaz::FWAYP), QStringLiteral("B"));
  }

  void load_metar_names_the_chosen_file() {
    Fixture f;
    f.files().answers = {f.ctx().folder.path(QStringLiteral("reports/today.txt"))};
    QTest::mouseClick(f.picture(QStringLiteral("Picture2")), Qt::LeftButton);
    // The dialog is asked to start in the data folder with this filter string, and the answer
    // lands in all_zaz as a full path.
    QCOMPARE(f.files().asked.last().folder, f.ctx().folder.dir());
    QCOMPARE(f.files().asked.last().filter, QStringLiteral("METAR Weather (*.txt)|*.txt"));
    QCOMPARE(f.zaz().text(Zaz::all_zaz), f.ctx().folder.path(QStringLiteral("reports/today.txt")));
    // Label19 shows only the file name of the chosen path.
    QCOMPARE(f.window->readout(Zaz::Label19)->text(), QStringLiteral("today.txt"));
    QTest::mouseClick(f.picture(QStringLiteral("Picture2")), Qt::LeftButton);  // cancelled: both stay
    QCOMPARE(f.window->readout(Zaz::Label19)->text(), QStringLiteral("today.txt"));
  }

  void toggles_keep_their_labels_in_step() {
    Fixture f;
    PictureButton* ap = f.picture(QStringLiteral("Picture12"));
    PictureButton* sw = f.picture(QStringLiteral("Picture13"));
    QTest::mouseClick(ap, Qt::LeftButton);  // no active point: refused
    // The refusal is the only message shown, and neither the label nor the UPDHDG check moves.
    QCOMPARE(f.box->texts(), QStringList{QStringLiteral("Must load and send flight plan first!")});
    QCOMPARE(f.window->readout(Zaz::Label16)->text(), QStringLiteral("No"));
    QCOMPARE(f.zaz().check(Zaz::UPDHDG), 0);
    f.flying();
    // With an active point, each right click on Picture12 flips the label between Yes and No, and
    // UPDHDG follows it as 1 or 0.
    for (const char* label : {"Yes", "No", "Yes"}) {
      QTest::mouseClick(ap, Qt::RightButton);
      QCOMPARE(f.window->readout(Zaz::Label16)->text(), QLatin1String(label));
      QCOMPARE(f.zaz().check(Zaz::UPDHDG), label[0] == 'Y' ? 1 : 0);
    }
    for (const char* label : {"Yes", "No"}) {
      // Picture13 flips with the left button, starting from No, and keeps AutSwitch in step with
      // Label17.
      QTest::mouseClick(sw, Qt::LeftButton);
      QCOMPARE(f.window->readout(Zaz::Label17)->text(), QLatin1String(label));
      QCOMPARE(f.zaz().check(Zaz::AutSwitch), label[0] == 'Y' ? 1 : 0);
    }
  }

  void settings_and_help_open_without_blocking() {
    Fixture f;
    QTest::mouseClick(f.picture(QStringLiteral("Picture5")), Qt::LeftButton);
    QTest::mouseClick(f.picture(QStringLiteral("Picture5")), Qt::LeftButton);
    // A second click does not build a second settings window.
    QCOMPARE(f.window->findChildren<ParmMaintWindow*>().size(), 1);  // one Settings window at a time
    // The settings window is not modal, so the clicks above return without a dialog loop.
    QVERIFY(!f.window->findChild<ParmMaintWindow*>()->isModal());
    QTest::mouseClick(f.picture(QStringLiteral("Picture8")), Qt::LeftButton);
    QVERIFY(f.window->findChild<ZazHelpWindow*>()->isVisible());
  }

  void career_mask_follows_the_status_line() {
    Fixture f;
    int clicks = 0;
    f.ctx().hooks.Image1_Click = [&] { ++clicks; };
    QWidget* mask = f.window->control(QStringLiteral("Picture29"));
    f.window->show_career_mask();
    QVERIFY(mask->isVisible());
    // The mask covers the whole client area of the window.
    QCOMPARE(mask->geometry(), f.window->rect());
    auto* label18 = qobject_cast<QLabel*>(f.window->control(QStringLiteral("Label18")));
    f.zaz().set_text(Zaz::Status, QStringLiteral("Loading Waypoints 40%"));
    // While waypoints load, Label18 mirrors the status text as it is.
    QCOMPARE(label18->text(), QStringLiteral("Loading Waypoints 40%"));
    f.zaz().set_text(Zaz::Status, QStringLiteral("All waypoints loaded."));
    // Both the finished-loading status and this status text replace the mirror with kClickJet.
    QCOMPARE(label18->text(), QLatin1String(kClickJet));
    f.zaz().set_text(Zaz::Status, QStringLiteral("Not Conected"));
    QCOMPARE(label18->text(), QLatin1String(kClickJet));
    // A click on Image1 reaches the context's Image1_Click hook exactly once.
    QTest::mouseClick(f.window->control(QStringLiteral("Image1")), Qt::LeftButton);
    QCOMPARE(clicks, 1);
  }
};

QTEST_MAIN(TestZazPictures)
#include "tst_zaz_pictures.moc"
