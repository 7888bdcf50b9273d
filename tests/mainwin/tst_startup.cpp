/*
 * Drives the two startup halves and the exit question against a TestContext folder, placing files
 * such as ProFlt.key, blue.txt, sv98.par, winds.txt and temps.txt with put, and counting hook
 * calls for the region load, planner detection, weather commands and the getmet close.
 * startup_before_show runs first and may end the program; startup_after_show takes the command
 * line and returns which custom layer files are in use. Defaults and outcomes are read back from
 * the window's fields and the shared state.
 */
#include "mainwin/startup.h"
#include "test_context.h"

#include <QDir>
#include <QTest>

using namespace sv;

class TestStartup : public QObject {
  Q_OBJECT
 private slots:
  void fresh_folder_starts_quietly() {
    test::TestContext t;
    int region_loads = 0, detects = 0;
    t.hooks.Load_Region_File = [&] { ++region_loads; };
    // The comma operator counts the call and then returns true, so the planner check passes.
    t.hooks.ProFlight_Detect = [&] { return ++detects, true; };
    QVERIFY(startup_before_show(t.ctx));
    const StartupOutcome out = startup_after_show(t.ctx, QString());
    QVERIFY(t.box.shown.isEmpty());
    QCOMPARE(region_loads, 0);  // no CustomDB line is no region file
    QCOMPARE(detects, 1);
    QVERIFY(!out.show_notice());
    QCOMPARE(t.zaz.text(Zaz::Status), QStringLiteral("No database currently loaded."));
    QCOMPARE(t.zaz.text(Zaz::Text7), QStringLiteral("0"));
    QCOMPARE(t.zaz.check(Zaz::AutSwitch), 1);
    QCOMPARE(t.zaz.text(Zaz::Label17), QStringLiteral("Yes"));
    QCOMPARE(t.zaz.check(Zaz::UPDHDG), 0);
    QCOMPARE(t.zaz.text(Zaz::Label16), QStringLiteral("No"));
    QCOMPARE(t.state.CloudTexState, int16_t(3));
    QCOMPARE(t.state.waypoints.WaypReady, int16_t(-1));
    QCOMPARE(t.state.parms.SwitchDist, int16_t(5));
  }

  void markers_and_settings() {
    test::TestContext t;
    bool detected = false;
    // The assignment's value is true; with ProFlt.key present the test expects detection not to
    // run at all.
    t.hooks.ProFlight_Detect = [&] { return detected = true; };
    t.put(QStringLiteral("ProFlt.key"), "x");
    t.put(QStringLiteral("blue.txt"), "");
    // SwitchDist=3 overrides the default 5, and the CustomDB line causes one region file load.
    t.put(QStringLiteral("sv98.par"), "SwitchDist=3\r\nCustomDB=east.ptn\r\n");
    int region_loads = 0;
    t.hooks.Load_Region_File = [&] { ++region_loads; };
    QVERIFY(startup_before_show(t.ctx));
    startup_after_show(t.ctx, QString());
    QVERIFY(!detected);
    QCOMPARE(t.state.windows.BlueMarker, int16_t(1));
    QCOMPARE(t.state.parms.SwitchDist, int16_t(3));
    QCOMPARE(region_loads, 1);
  }

  void planner_check_can_end_the_program() {
    test::TestContext t;
    t.hooks.ProFlight_Detect = [] { return false; };
    QVERIFY(!startup_before_show(t.ctx));
  }

  void command_line_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("last_weather");
    QTest::addColumn<bool>("import");
    // A lone w in either case reuses the last weather; anything else non-empty, W2 or a quoted
    // path, is imported as a file name.
    QTest::newRow("w") << "w" << true << false;
    QTest::newRow("W") << "W" << true << false;
    QTest::newRow("W2 is a file name") << "W2" << false << true;
    QTest::newRow("quoted path") << "\"C:\\wx\\metar.txt\"" << false << true;
    QTest::newRow("empty") << "" << false << false;
  }
  void command_line() {
    QFETCH(QString, line);
    QFETCH(bool, last_weather);
    QFETCH(bool, import);
    test::TestContext t;
    bool used_last = false, imported = false;
    t.hooks.Command5 = [&] { used_last = true; };
    t.hooks.Command3 = [&] {
      imported = true;
      QCOMPARE(t.state.wx.AutoWx, int16_t(-1));  // set before the import runs
    };
    startup_after_show(t.ctx, line);
    QCOMPARE(used_last, last_weather);
    QCOMPARE(imported, import);
    if (import) {
      QCOMPARE(t.state.wx.WxFile, line);  // quotes stay part of it
      QCOMPARE(t.zaz.text(Zaz::Label19), line);
    }
    QCOMPARE(t.state.wx.AutoWx, int16_t(0));  // a later Update Weather imports the chosen file
  }

  void fsclouds_probe_data() {
    QTest::addColumn<QString>("setup");  // "none", "empty-folder", "with-editor"
    QTest::addColumn<QString>("text7");
    QTest::addColumn<QString>("text6");
    QTest::addColumn<int>("on");
    // No folder leaves Text7 at 0; a folder without the editor empties it; SAMEDIT.EXE there shows
    // the folder name, Yes and FsCloudsOn -1.
    QTest::newRow("no such folder") << "none" << "0" << "No" << 0;
    QTest::newRow("folder without samedit.exe") << "empty-folder" << "" << "No" << 0;
    QTest::newRow("folder with SAMEDIT.EXE") << "with-editor" << "clouds" << "Yes" << -1;
  }
  void fsclouds_probe() {
    QFETCH(QString, setup);
    QFETCH(QString, text7);
    QFETCH(QString, text6);
    QFETCH(int, on);
    test::TestContext t;
    if (setup != QLatin1String("none")) QDir(t.folder.dir()).mkdir(QStringLiteral("clouds"));
    if (setup == QLatin1String("with-editor")) t.put(QStringLiteral("clouds/SAMEDIT.EXE"), "");
    t.put(QStringLiteral("sv98.par"), "FSClouds=clouds\r\n");
    startup_after_show(t.ctx, QString());
    QCOMPARE(t.zaz.text(Zaz::Text7), text7);
    QCOMPARE(t.zaz.text(Zaz::Text6), text6);
    QCOMPARE(int(t.state.wx.FsCloudsOn), on);
  }

  void custom_layer_files() {
    test::TestContext t;
    // Seven lines, read so that the first, 25, is CwMaxSpd1 and the last, 290, is CwDir4; with no
    // temps.txt the temperatures stay off.
    t.put(QStringLiteral("winds.txt"), "25\r\n30\r\n270\r\n45\r\n280\r\n60\r\n290\r\n");
    const StartupOutcome out = startup_after_show(t.ctx, QString());
    QVERIFY(out.winds_in_use);
    QVERIFY(!out.temps_in_use);
    QCOMPARE(t.state.winds.CwOn, int16_t(1));
    QCOMPARE(t.state.winds.CwMaxSpd1, int16_t(25));
    QCOMPARE(t.state.winds.CwDir4, int16_t(290));
    QCOMPARE(t.state.temps.CtOn, int16_t(0));
    QCOMPARE(t.state.temps.CtAlt2, 0);
  }

  void broken_custom_file_is_reported_and_unused() {
    test::TestContext t;
    // The third line is no number, so the whole file is left unused with CtDeg2 still 0 and one
    // message naming temps.txt.
    t.put(QStringLiteral("temps.txt"), "10\r\n20000\r\nwarm\r\n");
    const StartupOutcome out = startup_after_show(t.ctx, QString());
    QVERIFY(!out.temps_in_use);
    QCOMPARE(t.state.temps.CtOn, int16_t(0));
    QCOMPARE(t.state.temps.CtDeg2, int16_t(0));
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY(t.box.shown[0].text.contains(QStringLiteral("temps.txt")));
  }

  void exit_question() {
    test::TestContext t;
    int getmet_closed = 0;
    t.hooks.close_getmet = [&] { ++getmet_closed; };
    // Answers are used in order: the first question gets No, which MsgAnswer keeps and which
    // leaves getmet open; the second gets Yes and closes it.
    t.box.answers = {kNo, kYes};
    QVERIFY(!confirm_exit(t.ctx));
    QCOMPARE(t.state.wx.MsgAnswer, int16_t(kNo));
    QCOMPARE(getmet_closed, 0);
    QVERIFY(confirm_exit(t.ctx));
    QCOMPARE(getmet_closed, 1);
    QCOMPARE(t.box.shown[0].text, QStringLiteral("Are you sure you want to exit?"));
    QCOMPARE(t.box.shown[0].title, QStringLiteral("Proceed?"));
  }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
