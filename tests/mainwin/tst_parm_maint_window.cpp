/*
 * Tests the settings window: each control loads from the parsed parms and saves back to the parms
 * file. Number boxes are validated, and the busy, read-only, locked and failed-write paths keep
 * the file intact. The tests also cover close confirmation, interlocks between boxes and options,
 * the career sign-in, and region pattern files. The Settings fixture parses a line list into
 * state.parms, then opens the window on its context; fake message boxes and file dialogs answer
 * from queued answers and record what was shown. Save is reached by clicking save_parms or calling
 * save_parms_Click; leave_descend and leave_minutes stand for focus leaving those boxes.
 */
#include "gpsatc/career_file.h"
#include "gpsatc/ui/signin_window.h"
#include "mainwin/parms_file.h"
#include "mainwin/settings_actions.h"
#include "mainwin/settings_form.h"
#include "mainwin/ui/parm_maint_window.h"
#include "platform/settings_lock.h"
#include "shared/text_file.h"
#include "test_context.h"
#include "write_limit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace sv;

namespace {

// Every setting away from its start value; GPSWidth 0 shows as 465.
const QStringList kSettings = {
    "SwitchDist=7",  "TransPeriods=30", "TransSecs=2",      "UnlimitedVis=40", "FSClouds=0",  "MaxTurb=100",
    "UOM=F",         "ETOP=",           "ELFT=",            "MTOP=",           "MLFT=0",      "GTOP=0",
    "GLFT=0",        "Wind=False",      "Wayp=1",           "AutoAct=False",   "Spec_GPS=2",  "ATCon=True",
    "ATC_Mask=0",    "QSend=True",      "Efis=0",           "AutoR=1",         "FastScr=1",   "Spec_Efis=2",
    "Descend=1500",  "Minutes=5",       "CustomDB=east.ptn", "AutoF=1",        "Use_Nav=2",   "E2_TOP=0",
    "E2_LFT=0",      "E2_HGT=0",        "E2_WTH=0",         "Wind_C=0",        "GPSWidth=0",  "SmartSw=1",
};

// Owns one open settings window at a time; open() replaces it, so a test can close and reopen on
// the same state.
struct Settings : test::TestContext {
  std::unique_ptr<ParmMaintWindow> window;
  // Counts calls to the Load_Waypoints hook, so tests see whether a reload happened.
  int loads = 0;

  explicit Settings(const QStringList& file = kSettings) {
    // Parms are set before open(), so the window built there shows them.
    state.parms = parse_parms(file);
    zaz.set_text(Zaz::Text7, QStringLiteral("0"));
    hooks.Load_Waypoints = [this] { ++loads; };
    open();
  }
  void open() {
    window = std::make_unique<ParmMaintWindow>(ctx);
    // Without this, closing by Save, Command1 or close() would delete the widget the unique_ptr
    // still owns; now a close only hides it and isVisible can be checked.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    // Making it the active window lets focusWidget checks and key clicks reach the window's
    // controls.
    QApplication::setActiveWindow(window.get());
  }
  QLineEdit* edit(const char* name) const { return window->control_as<QLineEdit>(QLatin1String(name)); }
  QCheckBox* check(const char* name) const { return window->control_as<QCheckBox>(QLatin1String(name)); }
  QRadioButton* option(const char* name) const { return window->control_as<QRadioButton>(QLatin1String(name)); }
  void click(const char* name, Qt::MouseButton button = Qt::LeftButton) const {
    QWidget* w = window->control(QLatin1String(name));
    // The click goes through the mouse path at mid height, 8 pixels in. The Efis and region tests
    // show handlers react to it differently from key_toggle's Space.
    QTest::mouseClick(w, button, {}, QPoint(8, w->height() / 2));
  }
  // Toggles by keyboard: focus first so the Space press goes to this control.
  void key_toggle(const char* name) const {
    QWidget* w = window->control(QLatin1String(name));
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Space);
  }
  // Lines of the saved parms file without endings; an unreadable or missing file reads as an empty
  // list.
  QStringList file() const { return text::read_lines(folder.path(kParmsFile)).value_or(QStringList()); }
};

// Replaces the value on each line that starts with key=, e.g. "UOM=F" becomes "UOM=M"; a key with
// no line leaves the list unchanged.
QStringList with(QStringList lines, const QString& key, const QString& value) {
  for (QString& l : lines)
    if (l.startsWith(key + u'=')) l = key + u'=' + value;
  return lines;
}

}  // namespace

class TestParmMaintWindow : public QObject {
  Q_OBJECT
 private slots:
  void every_control_loads_and_saves_back() {
    Settings t;
    QCOMPARE(t.window->windowTitle(), QStringLiteral("Settings"));
    // tt shows 60, the product of tp 30 and ts 2, and is read-only (disabled).
    const std::pair<const char*, const char*> texts[] = {
        {"sd", "7"},      {"tp", "30"},    {"ts", "2"},     {"tt", "60"},        {"uv", "40"}, {"mx_turb", "100"},
        {"UOM", "F"},     {"Text2", "1500"}, {"Text3", "5"}, {"Text1", "east.ptn"}, {"Text7", "465"}};
    for (auto [name, text] : texts) QCOMPARE(t.edit(name)->text(), QLatin1String(text));
    QVERIFY(!t.edit("tt")->isEnabled());
    QVERIFY(t.option("Option6")->isChecked());
    const std::pair<const char*, bool> checks[] = {
        {"Check1", false}, {"Check2", false}, {"Check3", true},  {"Check14", true}, {"Check4", true},
        {"Check5", true},  {"Check6", false}, {"Check7", true},  {"Check8", true},  {"Check9", false},
        {"Check12", true}, {"Check10", true}, {"Check13", false}, {"Check15", true}, {"Check11", true}};
    for (auto [name, on] : checks) QVERIFY2(t.check(name)->isChecked() == on, name);
    QVERIFY(t.option("Option9")->isChecked() && t.option("Option9")->isEnabled());
    QVERIFY(t.option("Option4")->isChecked());
    // Loading also stores the shown 465 into parms.
    QCOMPARE(t.state.parms.GPSWidth, int16_t(465));

    QTest::mouseClick(t.window->control(QStringLiteral("save_parms")), Qt::LeftButton);
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kParmsSaved)});
    QVERIFY(!t.window->isVisible());
    // Save writes back the same lines, with only GPSWidth changed from 0 to 465.
    QCOMPARE(t.file(), with(kSettings, QStringLiteral("GPSWidth"), QStringLiteral("465")));
  }

  void start_values_load_and_save() {
    Parms start;
    start.set_twins();
    // Lines come from a default Parms with set_twins; the save must spell them the same way, e.g.
    // Spec_GPS 0 and UOM U.
    Settings t(parms_lines(start, QStringLiteral("0")));
    QVERIFY(!t.check("Check3")->isChecked());  // Spec_GPS "0"
    QVERIFY(!t.check("Check4")->isChecked());
    QVERIFY(!t.option("Option8")->isEnabled());  // AutoF 0
    QVERIFY(t.option("Option1")->isChecked());
    t.window->save_parms_Click();
    const QStringList saved = t.file();
    QVERIFY(saved.contains(QStringLiteral("Spec_GPS=0")));
    QVERIFY(saved.contains(QStringLiteral("Use_Nav=1")));
    QVERIFY(saved.contains(QStringLiteral("CustomDB=0")));
    QVERIFY(saved.contains(QStringLiteral("UOM=U")));
  }

  // What the unit options show is what Save stores: a unit text the window
  // has no option for shows and saves as U.S.
  void unit_shown_is_unit_saved_data() {
    // Empty and unknown unit texts both fall to Option1 and U; F is shown by Option6, not Option2.
    QTest::addColumn<QString>("uom");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("saved");
    QTest::newRow("empty") << "" << "Option1" << "U";
    QTest::newRow("U.S.") << "U" << "Option1" << "U";
    QTest::newRow("metric") << "M" << "Option2" << "M";
    QTest::newRow("metric with feet") << "F" << "Option6" << "F";
    QTest::newRow("unknown") << "Q" << "Option1" << "U";
  }
  void unit_shown_is_unit_saved() {
    QFETCH(QString, uom);
    QFETCH(QString, option);
    QFETCH(QString, saved);
    Settings t(with(kSettings, QStringLiteral("UOM"), uom));
    QVERIFY(t.option(option.toLatin1().constData())->isChecked());
    // The UOM box shows what Save will store, so "Q" already reads "U" after loading.
    QCOMPARE(t.edit("UOM")->text(), saved);
    t.window->save_parms_Click();
    QVERIFY(t.file().contains(QStringLiteral("UOM=") + saved));
    QCOMPARE(t.state.parms.UOM, saved);
  }

  void a_box_without_a_number_stores_nothing() {
    Settings t;
    const Parms before = t.state.parms;
    t.edit("sd")->setText(QStringLiteral("9"));
    // The bad box stops Save before anything is stored: the 9 typed in sd stays out of parms, no
    // file is written, and focus moves to the box at fault.
    t.edit("uv")->setText(QStringLiteral("far"));
    t.window->save_parms_Click();
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY(t.box.shown[0].text.contains(QStringLiteral("Maximum Visibility")));
    QCOMPARE(t.state.parms.SwitchDist, before.SwitchDist);
    QVERIFY(!t.folder.exists(kParmsFile));
    QVERIFY(t.window->isVisible());
    QCOMPARE(QApplication::focusWidget(), t.edit("uv"));
  }

  // A settings file marked read-only answers as a busy one; a folder that
  // cannot be written says so. Either way the file stays as it was.
  void read_only_settings_are_left_alone() {
    Settings t;
    // A read-only file answers kParmsBusy and keeps its content.
    t.put(QString::fromLatin1(kParmsFile), "SwitchDist=3\r\n");
    const QString file = t.folder.path(kParmsFile);
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    t.window->save_parms_Click();
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kParmsBusy)});
    QVERIFY(t.window->isVisible());
    QCOMPARE(test::read_file(file), QByteArray("SwitchDist=3\r\n"));

    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    const QFile::Permissions was = QFile::permissions(t.home.path());
    // The file is writable again, but its home folder is not; the guard restores the folder's mode
    // even when a QCOMPARE returns early.
    QVERIFY(QFile::setPermissions(t.home.path(), QFile::ReadOwner | QFile::ExeOwner));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(t.home.path(), was); });
    t.box.shown.clear();
    t.window->save_parms_Click();
    QCOMPARE(t.box.texts(), QStringList{t.folder.read_only_text() + QStringLiteral(" The settings were not saved.")});
    QCOMPARE(test::read_file(file), QByteArray("SwitchDist=3\r\n"));
  }

  // A settings file that could not be read at start is replaced only once
  // the user says so; No keeps the window open and the file as it was.
  void unread_settings_are_replaced_after_the_question() {
    Settings t;
    // The settings are marked as not read at start, so Save first asks before replacing the file.
    t.state.parms_writable = false;
    t.put(QString::fromLatin1(kParmsFile), "SwitchDist=3\r\n");
    t.edit("sd")->setText(QStringLiteral("9"));
    t.box.answers = {kNo};
    t.window->save_parms_Click();
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kReplaceUnreadParms)});
    QCOMPARE(t.box.shown[0].buttons, Buttons::YesNo);
    QVERIFY(t.window->isVisible());
    QCOMPARE(test::read_file(t.folder.path(kParmsFile)), QByteArray("SwitchDist=3\r\n"));
    t.box.answers = {kYes};
    t.window->save_parms_Click();
    // mid(1) skips the question from the No round; Yes brings the question, then the saved notice,
    // and the window closes.
    QCOMPARE(t.box.texts().mid(1), (QStringList{QLatin1String(kReplaceUnreadParms), QLatin1String(kParmsSaved)}));
    QVERIFY(!t.window->isVisible());
    QVERIFY(t.file().contains(QStringLiteral("SwitchDist=9")));
    QVERIFY(t.state.parms_writable);
  }

  // While the update installer merges into the settings file, Save waits a
  // moment for it, then says it could not save; the file is the installer's.
  void a_save_while_the_installer_holds_the_settings() {
    Settings t;
    t.put(QString::fromLatin1(kParmsFile), "SwitchDist=3\r\n");
    // A wait of 0 makes Save give up on a held lock at once; the guard sets -1 back on leaving.
    set_settings_lock_wait(0);
    const auto restore = qScopeGuard([] { set_settings_lock_wait(-1); });
    // This lock on the home folder holds the settings file as the installer would; reset()
    // releases it, and the next Save succeeds.
    auto merging = std::make_unique<SettingsLock>(t.home.path());
    t.edit("sd")->setText(QStringLiteral("9"));
    t.window->save_parms_Click();
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kParmsBusy)});
    QVERIFY(t.window->isVisible());
    QCOMPARE(test::read_file(t.folder.path(kParmsFile)), QByteArray("SwitchDist=3\r\n"));
    merging.reset();
    t.window->save_parms_Click();
    QCOMPARE(t.box.texts().last(), QLatin1String(kParmsSaved));
    QVERIFY(t.file().contains(QStringLiteral("SwitchDist=9")));
  }

  void busy_file_slot_keeps_the_window_open() {
    Settings t;
    // held keeps the file slot taken for the whole test; Save reports busy but has already stored
    // the values in memory.
    const auto held = t.slot.try_take();
    t.edit("sd")->setText(QStringLiteral("9"));
    t.window->save_parms_Click();
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kParmsBusy)});
    QVERIFY(t.window->isVisible());
    QVERIFY(!t.folder.exists(kParmsFile));
    QCOMPARE(t.state.parms.SwitchDist, int16_t(9));  // stored in memory, not on disk
  }

  void a_failed_write_says_so_and_keeps_the_old_file() {
    Settings t;
    t.put(QLatin1String(kParmsFile), "SwitchDist=5\r\n");
    t.edit("sd")->setText(QStringLiteral("9"));
    {
      const test::WriteLimit disk_full(16);  // the new file cannot be written whole
      t.window->save_parms_Click();
    }
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY2(t.box.shown[0].text.startsWith(QLatin1String("Parameters could not be saved: ")),
             qPrintable(t.box.shown[0].text));
    QVERIFY(t.window->isVisible());
    // file() drops line endings, so the old "SwitchDist=5\r\n" reads back as its single line.
    QCOMPARE(t.file(), QStringList{QStringLiteral("SwitchDist=5")});
  }

  void descend_and_minutes_ranges_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // Bounds are inclusive: Descend 100 to 6000, Minutes 2 to 20; text that is not a number is
    // rejected.
    QTest::newRow("Descend 100") << "Text2" << "100" << true;
    QTest::newRow("Descend 6000") << "Text2" << "6000" << true;
    QTest::newRow("Descend 99") << "Text2" << "99" << false;
    QTest::newRow("Descend 6001") << "Text2" << "6001" << false;
    QTest::newRow("Descend letters") << "Text2" << "fast" << false;
    QTest::newRow("Minutes 2") << "Text3" << "2" << true;
    QTest::newRow("Minutes 20") << "Text3" << "20" << true;
    QTest::newRow("Minutes 1") << "Text3" << "1" << false;
    QTest::newRow("Minutes 21") << "Text3" << "21" << false;
  }
  void descend_and_minutes_ranges() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    Settings t;
    const Parms before = t.state.parms;
    QLineEdit* edit = t.window->control_as<QLineEdit>(box);
    edit->setText(text);
    // leave_descend and leave_minutes return whether the box passed; a rejected text gets its own
    // message.
    QCOMPARE(box == u"Text2" ? t.window->leave_descend() : t.window->leave_minutes(), accepted);
    if (accepted) {
      QVERIFY(t.box.shown.isEmpty());
    } else {
      QCOMPARE(t.box.texts(), QStringList{QLatin1String(box == u"Text2" ? kDescendInvalid : kMinutesInvalid)});
      QCOMPARE(edit->text(), text);  // left as typed
    }
    // Leaving a box only checks it: neither an accepted nor a rejected value reaches parms before
    // Save.
    QCOMPARE(t.state.parms.Descend, before.Descend);
    QCOMPARE(t.state.parms.Minutes, before.Minutes);
  }

  void leaving_descend_by_tab_checks_it() {
    Settings t;
    t.edit("Text2")->setFocus();
    t.edit("Text2")->setText(QStringLiteral("50"));
    // Tab takes focus away and runs the check. QTRY_COMPARE keeps processing events, so a message
    // or refocus posted after the key still counts.
    QTest::keyClick(t.edit("Text2"), Qt::Key_Tab);
    QTRY_COMPARE(t.box.texts(), QStringList{QLatin1String(kDescendInvalid)});
    QTRY_COMPARE(QApplication::focusWidget(), t.edit("Text2"));
  }

  void transition_total_follows_the_boxes() {
    Settings t;
    // The total follows tp × ts: 60 × 1000 gives 60000.
    t.edit("tp")->setText(QStringLiteral("60"));
    t.edit("ts")->setText(QStringLiteral("1000"));
    QCOMPARE(t.edit("tt")->text(), QStringLiteral("60000"));
    // An empty ts keeps the last total, while a non-number clears it.
    t.edit("ts")->setText(QString());
    QCOMPARE(t.edit("tt")->text(), QStringLiteral("60000"));
    t.edit("ts")->setText(QStringLiteral("x"));
    QCOMPARE(t.edit("tt")->text(), QString());
  }

  void close_asks_only_once_something_was_touched() {
    Settings t;
    // Command1 starts focused; closing before anything is touched asks nothing.
    QCOMPARE(QApplication::focusWidget(), t.window->control(QStringLiteral("Command1")));
    t.window->Command1_Click();
    QVERIFY(!t.window->isVisible());
    QVERIFY(t.box.shown.isEmpty());

    t.open();
    // One mouse click on a box marks the settings touched, so closing now asks first.
    t.click("Check5");
    QVERIFY(t.window->settings_touched());
    t.box.answers = {kNo};
    t.window->Command1_Click();
    QVERIFY(t.window->isVisible());
    QCOMPARE(t.box.shown.last().text, QStringLiteral("Are you sure you want to exit without saving the parameters?"));
    // The question's default answer is No, and No keeps the window open.
    QCOMPARE(t.box.shown.last().style.default_answer, int(kNo));
    t.box.answers = {kYes};
    // Yes closes without writing a file.
    t.window->close();  // the title bar asks the same
    QVERIFY(!t.window->isVisible());
    QVERIFY(!t.folder.exists(kParmsFile));
  }

  void fixed_efis_boxes_exclude_each_other_by_mouse_only() {
    Settings t;
    // Check9 was off and Check12 on; clicking Check9 by mouse turns Check12 off.
    t.click("Check9");
    QVERIFY(t.check("Check9")->isChecked());
    QVERIFY(!t.check("Check12")->isChecked());
    // By keyboard, Check12 comes back on while Check9 stays on, and Save then stores Spec_Efis 2.
    t.key_toggle("Check12");
    QVERIFY(t.check("Check9")->isChecked() && t.check("Check12")->isChecked());
    t.window->save_parms_Click();
    QCOMPARE(t.state.parms.Spec_Efis, int16_t(2));
  }

  void auto_radio_enables_the_radio_options() {
    Settings t;
    // Check10 starts on; switching it off disables Option8 and Option9, and switching it on
    // enables them again.
    t.click("Check10");
    QVERIFY(!t.option("Option8")->isEnabled() && !t.option("Option9")->isEnabled());
    t.click("Check10");
    QVERIFY(t.option("Option8")->isEnabled());
  }

  void special_gps_is_locked_while_the_gps_is_open() {
    Settings t;
    t.state.windows.GpsOpen = 1;
    // With the GPS open the click is refused with an exclamation warning, and Check3 stays
    // checked.
    t.click("Check3");
    QVERIFY(t.check("Check3")->isChecked());
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kGpsMustClose)});
    QCOMPARE(t.box.shown[0].style.icon, Icon::Exclamation);
    // Closed GPS: unchecking and checking again switches career mode off.
    t.state.windows.GpsOpen = 0;
    // The first click turns Check3 off and the second on again; with it on, career mode (Check4)
    // is off.
    t.click("Check3");
    t.click("Check3");
    QVERIFY(!t.check("Check4")->isChecked());
  }

  void a_sign_in_answered_no_writes_nothing_and_leaves_career_mode_off() {
    // ATCon False leaves Check4 off, so clicking it opens the modal sign-in.
    Settings t(with(kSettings, QStringLiteral("ATCon"), QStringLiteral("False")));
    t.box.answers = {kNo};
    // click blocks in the sign-in's modal loop, so this zero-delay timer runs inside it to drive
    // the dialog. The No queued answers the name confirmation, so the sign-in stays open until
    // reject() cancels it.
    QTimer::singleShot(0, [&] {
      auto* signin = qobject_cast<SigninWindow*>(QApplication::activeModalWidget());
      QVERIFY(signin);
      QTest::keyClicks(signin->name_box(), QStringLiteral("Ann"));
      signin->start_button()->click();
      QVERIFY(signin->isVisible());
      signin->reject();
    });
    t.click("Check4");
    QVERIFY(!t.check("Check4")->isChecked());
    // The No is kept as MsgAnswer, career mode stays off and no career file appears.
    QCOMPARE(t.state.wx.MsgAnswer, int16_t(kNo));
    QVERIFY(!t.folder.exists(kCareerFile));
  }

  void career_mode_without_a_career_opens_the_sign_in() {
    Settings t(with(kSettings, QStringLiteral("ATCon"), QStringLiteral("False")));
    // QPointer turns null if the dialog is deleted, rather than leaving a dangling pointer.
    QPointer<SigninWindow> signin;
    QTimer::singleShot(0, [&] {
      signin = qobject_cast<SigninWindow*>(QApplication::activeModalWidget());
      QVERIFY(signin);
      // Start is disabled until a name is typed.
      QVERIFY(!signin->start_button()->isEnabled());
      QTest::keyClicks(signin->name_box(), QStringLiteral("Ann"));
      QVERIFY(signin->start_button()->isEnabled());
      signin->start_button()->click();
    });
    t.click("Check4");
    // Making the career does not switch career mode on; the click leaves Check4 off but writes the
    // career file.
    QVERIFY(!t.check("Check4")->isChecked());
    QVERIFY(t.box.shown[0].text.startsWith(QStringLiteral("Is Ann the correct name?")));
    QVERIFY(t.folder.exists(kCareerFile));

    // With a career, switching career mode on asks about the mask.
    t.box.shown.clear();
    t.box.answers = {kYes};
    // With a career present, the click asks the mask question. Yes switches career mode on,
    // switches Check3 off and stores ATC_Mask 1.
    t.click("Check4");
    QVERIFY(t.check("Check4")->isChecked());
    QVERIFY(!t.check("Check3")->isChecked());
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kCareerMaskQuestion)});
    QCOMPARE(t.box.shown[0].title, QStringLiteral("ATC"));
    QCOMPARE(t.state.parms.ATC_Mask, int16_t(1));
  }

  void region_options_and_the_reload_offer() {
    Settings t;
    // Text8 is set to "1" before the region options change; after the reload it reads "0".
    t.zaz.set_text(Zaz::Text8, QStringLiteral("1"));
    t.key_toggle("Option7");  // by keyboard: Wayp changes, no offer
    QVERIFY(t.option("Option7")->isChecked());
    // Option7 by keyboard gives Wayp 3, and CustomDB keeps its file.
    QCOMPARE(t.state.parms.Wayp, int16_t(3));
    QVERIFY(t.box.shown.isEmpty());
    QCOMPARE(t.state.parms.CustomDB, QStringLiteral("east.ptn"));

    // With the mouse, None drops the custom file at once and, with waypoints loaded, offers a reload.
    t.box.answers = {kNo};
    // By mouse, CustomDB becomes "0" at once; Check11 is disabled but stays checked. With No
    // queued, the offer is shown and nothing loads.
    t.click("Option7");
    QCOMPARE(t.state.parms.CustomDB, QStringLiteral("0"));
    QVERIFY(!t.check("Check11")->isEnabled() && t.check("Check11")->isChecked());
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kReloadOffer)});
    QCOMPARE(t.loads, 0);

    t.box.shown.clear();
    // Yes accepts the reload offer and Ok answers the saved notice. Option3 gives Wayp 0, the
    // window saves and closes, and the hook runs once.
    t.box.answers = {kYes, kOk};
    t.click("Option3");
    QCOMPARE(t.state.parms.Wayp, int16_t(0));
    QCOMPARE(t.box.texts(), (QStringList{QLatin1String(kReloadOffer), QLatin1String(kParmsSaved)}));
    QVERIFY(!t.window->isVisible());
    QCOMPARE(t.zaz.text(Zaz::Text8), QStringLiteral("0"));
    QCOMPARE(t.loads, 1);
    // The box stayed checked, so Save stored the file name again.
    QVERIFY(t.file().contains(QStringLiteral("CustomDB=east.ptn")));
    QVERIFY(t.file().contains(QStringLiteral("Wayp=0")));
  }

  void custom_region_file() {
    Settings t(with(kSettings, QStringLiteral("CustomDB"), QStringLiteral("0")));
    QVERIFY(!t.check("Check11")->isChecked());
    // The pattern's first value is read into region.WestLon as 100, and the file gives InclWpt 0.
    t.put(QStringLiteral("west.ptn"), "100\r\n1\r\n1\r\n60\r\n0\r\n1\r\n50\r\n1\r\n1\r\n20\r\n0\r\n1\r\n1\r\n1\r\n0\r\n1\r\n");
    t.files.answers = {t.folder.path(QStringLiteral("west.ptn"))};
    t.box.answers = {kNo};
    // Checking the box opens the file dialog, answered with west.ptn. The box then shows only the
    // file name and stores it as CustomDB; No declines the reload offer.
    t.click("Check11");
    QCOMPARE(t.edit("Text1")->text(), QStringLiteral("west.ptn"));
    QCOMPARE(t.state.parms.CustomDB, QStringLiteral("west.ptn"));
    QCOMPARE(t.state.region.WestLon, 100);
    QCOMPARE(t.state.region.InclWpt, int16_t(0));
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kReloadOffer)});

    // A pattern with a bad line shows its name, stores the values before it and goes no further.
    t.box.shown.clear();
    t.put(QStringLiteral("bad.ptn"), "7\r\nx\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
    // With Check11 already on, the click switches it off and clears the name box.
    t.click("Check11");
    QCOMPARE(t.edit("Text1")->text(), QString());
    t.files.answers = {t.folder.path(QStringLiteral("bad.ptn"))};
    // The bad pattern stores WestLon 7 but not its name: CustomDB keeps west.ptn and no reload
    // offer follows.
    t.click("Check11");
    QCOMPARE(t.edit("Text1")->text(), QStringLiteral("bad.ptn"));
    QCOMPARE(t.state.region.WestLon, 7);
    QCOMPARE(t.state.parms.CustomDB, QStringLiteral("west.ptn"));
    QVERIFY(t.box.shown.isEmpty());
  }
};

// A full QApplication is needed because the tests show widgets and send them mouse and key events.
QTEST_MAIN(TestParmMaintWindow)
#include "tst_parm_maint_window.moc"
