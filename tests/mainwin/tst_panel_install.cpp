/*
 * Tests the two-stage panel install. The first press finds the simulator through a file dialog,
 * copies the gauge into its Gauges folder and writes that path to the gauge set file. A later
 * press asks for a panel.cfg under Aircraft, backs it up, adds a gauge window and copies the
 * bitmap beside it. The Install fixture builds a program folder and a simulator folder; the
 * context's fake dialogs, message box and launcher record what was asked, shown and started.
 * open_panel and the window-number helpers are checked as well.
 */
#include "mainwin/panel_install.h"
#include "test_context.h"
#include "write_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

// A program folder with the gauge files, and a simulator folder beside it.
struct Install : test::TestContext {
  // The simulator folder sits inside the test folder; panel exists only once a test writes a
  // fixture to it.
  QString sim = folder.path(QStringLiteral("FS98"));
  QString panel = sim + QStringLiteral("/Aircraft/Plane/panel.cfg");

  // Gauge and bitmap go into the program folder. The executable is the file the find dialog is
  // answered with, and Gauges is the folder the first stage copies into.
  Install() {
    put(QLatin1String(kGaugeFile), "gauge bytes");
    put(QLatin1String(kGaugeBitmap), "BM picture");
    test::write_file(sim + QStringLiteral("/Fltsim98.exe"), "stand-in");
    QDir().mkpath(sim + QStringLiteral("/Gauges"));
  }
  // One press of the install command; the default "465" matches the GPSWidth the fresh-panel row
  // expects back.
  PanelInstall press(const QString& size_box = QStringLiteral("465")) { return install_panel_gauge(ctx, size_box); }
  // "folder|filter" of each dialog shown.
  QStringList asked() const {
    QStringList out;
    // The filter may itself hold a '|', as the Aircraft dialog's "Panel File
    // (Panel.cfg)|Panel.cfg" does, so each entry is compared as one whole string.
    for (const auto& a : files.asked) out.append(a.folder + u'|' + a.filter);
    return out;
  }
  // Both stages done up to the panel dialog.
  void gauge_installed() {
    // Answering with the executable lets the first stage finish; clearing asked and shown
    // afterward leaves only what the next press does for the test to see.
    files.answers = {sim + QStringLiteral("/Fltsim98.exe")};
    QCOMPARE(press(), PanelInstall::GaugeInstalled);
    files.asked.clear();
    box.shown.clear();
  }
};

}  // namespace

class TestPanelInstall : public QObject {
  Q_OBJECT
 private slots:
  // place_built_gauge is false with nothing built and true once a gauge exists. The final compare
  // shows a newer build does not overwrite the copy already placed, though the call still returns
  // true.
  void a_new_folder_gets_the_built_gauge() {
    test::TestContext t;
    QTemporaryDir program;
    QVERIFY(!place_built_gauge(t.folder, program.path()));  // nothing built beside the program
    test::write_file(program.filePath(QLatin1String(kGaugeFile)), "built gauge");
    QVERIFY(place_built_gauge(t.folder, program.path()));
    test::write_file(program.filePath(QLatin1String(kGaugeFile)), "newer gauge");
    QVERIFY(place_built_gauge(t.folder, program.path()));
    QCOMPARE(test::read_file(t.folder.path(QLatin1String(kGaugeFile))), QByteArray("built gauge"));
  }

  // The simulator window's "Panel" hosts the gauge the first press installed.
  void panel_starts_on_the_installed_gauge() {
    Install t;
    // Before any install, open_panel refuses, shows kNoGaugeInstalled and starts nothing.
    QVERIFY(!open_panel(t.ctx, QStringLiteral("/opt/skyvane")));
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kNoGaugeInstalled)});
    QVERIFY(t.programs.started.isEmpty());
    t.gauge_installed();
    QVERIFY(open_panel(t.ctx, QStringLiteral("/opt/skyvane")));
    QCOMPARE(t.programs.started.size(), 1);
    // The panel program is found under the folder given to open_panel and gets --gauge with the
    // installed gauge's full path.
    QCOMPARE(t.programs.started[0].program, QStringLiteral("/opt/skyvane/svpanel"));
    QCOMPARE(t.programs.started[0].arguments, QStringList({"--gauge", t.sim + QStringLiteral("/Gauges/svgps.gau")}));
    // A launcher failure text is appended to the message shown, as the last compare spells out.
    t.programs.fail = QStringLiteral("no such program");
    QVERIFY(!open_panel(t.ctx, QStringLiteral("/opt/skyvane")));
    QCOMPARE(t.box.texts().last(), QStringLiteral("The panel could not be started: no such program"));
  }

  void first_press_installs_the_gauge_only() {
    Install t;
    t.files.answers = {t.sim + QStringLiteral("/Fltsim98.exe")};
    QCOMPARE(t.press(), PanelInstall::GaugeInstalled);
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kFindSimulator)});
    // The find dialog opens in the program folder's directory, titled and filtered on
    // Fltsim98.exe.
    QCOMPARE(t.asked(), QStringList{t.folder.dir() + QStringLiteral("|Fltsim98.exe|Fltsim98.exe")});
    QCOMPARE(test::read_file(t.sim + QStringLiteral("/Gauges/svgps.gau")), QByteArray("gauge bytes"));
    QCOMPARE(test::read_file(t.folder.path(QLatin1String(kGaugeSetFile))),
             (t.sim + QStringLiteral("/Gauges/svgps.gau\r\n")).toUtf8());

    // The second press asks for a panel in the simulator's aircraft folder.
    t.files.asked.clear();
    // No answer is queued, so the panel dialog returns nothing and the press ends Cancelled.
    QCOMPARE(t.press(), PanelInstall::Cancelled);
    QCOMPARE(t.asked(), QStringList{t.sim + QStringLiteral("/Aircraft|Panel File (Panel.cfg)|Panel.cfg")});
  }

  void a_deleted_gauge_runs_the_first_stage_again() {
    Install t;
    t.gauge_installed();
    // With the installed gauge gone, the press redoes the first stage instead of asking for a
    // panel.
    QFile::remove(t.sim + QStringLiteral("/Gauges/svgps.gau"));
    t.files.answers = {t.sim + QStringLiteral("/Fltsim98.exe")};
    QCOMPARE(t.press(), PanelInstall::GaugeInstalled);
    QVERIFY(QFile::exists(t.sim + QStringLiteral("/Gauges/svgps.gau")));
  }

  void cancel_and_a_missing_gauge_end_silently() {
    Install t;
    // With no answers queued, the find dialog is cancelled.
    QCOMPARE(t.press(), PanelInstall::Cancelled);
    // Even a valid simulator choice ends Cancelled when the program folder has no gauge to copy,
    // and no gauge set file is written.
    QFile::remove(t.folder.path(QLatin1String(kGaugeFile)));
    t.files.answers = {t.sim + QStringLiteral("/Fltsim98.exe")};
    QCOMPARE(t.press(), PanelInstall::Cancelled);
    QVERIFY(!t.folder.exists(QLatin1String(kGaugeSetFile)));
    QCOMPARE(t.box.shown.size(), 2);  // the browse notice of each press, nothing else
  }

  void adds_the_gauge_window_data() {
    // Each row names a fixture pair, mainwin/panels/<name>.cfg and <name>.expected.cfg, the size
    // box text, and the GPSWidth expected after configuring; "gap" and "lower" expect 440 whatever
    // the box says.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("size_box");
    QTest::addColumn<int>("gps_width");
    QTest::newRow("fresh panel") << "fresh" << "465" << 465;
    QTest::newRow("Window00 and Window02: after the highest") << "gap" << "150" << 440;
    QTest::newRow("ten windows: Window10, ident 540") << "ten" << "300" << 300;
    QTest::newRow("lower case, comments, LF endings") << "lower" << "x" << 440;
  }
  void adds_the_gauge_window() {
    QFETCH(QString, fixture);
    QFETCH(QString, size_box);
    QFETCH(int, gps_width);
    Install t;
    t.gauge_installed();
    const QByteArray original = test::read_file(test::fixture(QStringLiteral("mainwin/panels/%1.cfg").arg(fixture)));
    test::write_file(t.panel, original);
    t.files.answers = {t.panel};
    QCOMPARE(t.press(size_box), PanelInstall::Configured);
    QCOMPARE(t.box.texts(), QStringList{t.panel + QStringLiteral(" has been configured!")});
    QCOMPARE(test::read_file(t.panel),
             test::read_file(test::fixture(QStringLiteral("mainwin/panels/%1.expected.cfg").arg(fixture))));
    // The backup keeps the original bytes and the bitmap lands beside the panel under its new
    // name.
    QCOMPARE(test::read_file(t.sim + QStringLiteral("/Aircraft/Plane/panel.xbk")), original);
    QCOMPARE(test::read_file(t.sim + QStringLiteral("/Aircraft/Plane/sv98gps.bmp")), QByteArray("BM picture"));
    QCOMPARE(t.state.parms.GPSWidth, int16_t(gps_width));

    // A configured panel is never changed again.
    t.box.shown.clear();
    t.files.answers = {t.panel};
    const QByteArray configured = test::read_file(t.panel);
    // A press on the configured file answers AlreadyDone and leaves its bytes alone.
    QCOMPARE(t.press(), PanelInstall::AlreadyDone);
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kPanelDone)});
    QCOMPARE(test::read_file(t.panel), configured);
  }

  void a_panel_that_cannot_be_written_is_not_marked() {
    Install t;
    t.gauge_installed();
    const QByteArray original = test::read_file(test::fixture(QStringLiteral("mainwin/panels/gap.cfg")));
    test::write_file(t.panel, original);
    const QString dir = QFileInfo(t.panel).absolutePath();
    // The panel's folder loses write permission, and WriteLimit(0) caps writes too, so the press
    // must fail.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    {
      test::WriteLimit full(0);  // also when the tests run with rights that ignore the folder's mode
      t.files.answers = {t.panel};
      QCOMPARE(t.press(), PanelInstall::Failed);
    }
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY(t.box.shown[0].text.startsWith(t.panel + QStringLiteral(" could not be configured")));
    QCOMPARE(test::read_file(t.panel), original);
    // No backup is left behind by the failed attempt.
    QVERIFY(!QFile::exists(dir + QStringLiteral("/panel.xbk")));

    // Nothing marks it configured, so the install can be tried again.
    t.box.shown.clear();
    t.files.answers = {t.panel};
    // With the folder writable again the same file configures, showing the failure left no mark.
    QCOMPARE(t.press(), PanelInstall::Configured);
  }

  void window_numbers() {
    // An empty list starts at 0; "Window Titles" does not count, so Window01 as the highest gives
    // 2.
    QCOMPARE(next_window_number({}), 0);
    QCOMPARE(next_window_number({QStringLiteral("Window Titles"), QStringLiteral("Window00"),
                                 QStringLiteral("Window01")}),
             2);
    QCOMPARE(window_name(2), QStringLiteral("Window02"));
    // Two sample idents: number 2 gives 140 and number 0 gives 40.
    QCOMPARE(window_ident(2), 140);
    QCOMPARE(window_ident(0), 40);
    QCOMPARE(window_name(12), QStringLiteral("Window12"));
    // A number too large to have a next one with an ident is passed over.
    QCOMPARE(next_window_number({QStringLiteral("Window01"), QStringLiteral("Window2147483647"),
                                 QStringLiteral("Window99999999")}),
             2);
  }
};

// A QCoreApplication is enough here because no widget is shown.
QTEST_GUILESS_MAIN(TestPanelInstall)
#include "tst_panel_install.moc"
