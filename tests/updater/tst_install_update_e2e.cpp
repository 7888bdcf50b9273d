/*
 * Runs svdrive end to end against the build's update folder. The first case sets up a home folder:
 * a "settings" run writes sv98.par, the test edits that file and check.txt as a user would, and
 * the test registry is pointed at the program and the simulator. It then runs install-update and
 * checks the report lines, the copied files, the user files that were kept and the merged
 * settings. The other two cases check that a run with no registry, or with a --to folder that has
 * no settings file, ends with status 1 and leaves home unchanged.
 */
#include "driver_run.h"
#include "platform/app_registration.h"
#include "platform/registry.h"
#include "test_context.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace sv;

// The build's update folder, installed by svdrive over a program folder that
// svdrive made and the user changed.
class TestInstallUpdateEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void install_the_built_update() {
    QTemporaryDir home;
    const QString update = QStringLiteral(SV_UPDATE_DIR);
    QVERIFY(QFileInfo::exists(update + "/sv98"));
    test::use_test_registry(home.path());
    QCOMPARE(test::drive(home, {"settings"}).status, 0);
    QByteArray par = test::read_file(home.filePath("sv98.par"));
    // Changing SwitchDist shows that the user's value survives the merge. Removing SmartSw leaves
    // exactly one key for the merge to add, which the "1 keys added" line and the SmartSw=0 check
    // after the install depend on.
    par.replace("SwitchDist=5\r\n", "SwitchDist=7\r\n").replace("SmartSw=0\r\n", "");
    test::write_file(home.filePath("sv98.par"), par);
    // A checklist that differs from the update's copy, so the installer must keep it rather than
    // copy over it.
    test::write_file(home.filePath("check.txt"), "My own list.\r\n");
    Registry registry;
    registry.set_value(kAppPathsSection, kDefaultValue, home.filePath("sv98"));
    // The simulator path decides where the gauge goes: FS98/Gauges/svgps.gau under home.
    registry.set_value(kSimulatorSection, kSimulatorPathValue, home.filePath("FS98"));

    const test::DriverRun run = test::drive(home, {"install-update", "--from", update});
    QVERIFY2(run.status == 0, qPrintable(run.lines.join(u'\n')));
    QCOMPARE(run.lines.value(0), "program folder: " + home.path());
    QCOMPARE(run.lines.value(1), QString("copied sv98upd.doc"));
    QVERIFY(run.lines.contains("kept sv98.par, 1 keys added"));
    QVERIFY(run.lines.contains("kept check.txt"));
    QVERIFY(run.lines.contains("gauge: " + home.filePath("FS98/Gauges/svgps.gau")));
    QVERIFY(run.lines.contains("speech: espeak-ng found"));
    QCOMPARE(test::read_file(home.filePath("FS98/Gauges/svgps.gau")), test::read_file(update + "/svgps.gau"));
    QVERIFY(QFileInfo(home.filePath("sv98")).isExecutable());
    // The installed program loads the feed library from its own folder, not from the build.
    QProcess loader;
    // ldd prints each library with the path it resolves to, so this shows which libsvfeed.so the
    // installed sv98 loads.
    loader.start(QStringLiteral("ldd"), {home.filePath("sv98")});
    QVERIFY(loader.waitForFinished());
    const QString libraries = QString::fromLocal8Bit(loader.readAllStandardOutput());
    QVERIFY2(libraries.contains("libsvfeed.so => " + home.filePath("libsvfeed.so")), qPrintable(libraries));
    QCOMPARE(test::read_file(home.filePath("check.txt")), QByteArray("My own list.\r\n"));

    const test::DriverRun settings = test::drive(home, {"settings"});
    QVERIFY(settings.lines.contains("SwitchDist=7"));
    QVERIFY(settings.lines.contains("SmartSw=0"));
    const test::DriverRun fly = test::drive(home, {"fly", "--plan", home.filePath("katl-kord.fpl"), "--minutes", "3"});
    QVERIFY2(fly.status == 0, qPrintable(fly.lines.join(u'\n')));
  }

  void without_a_program_folder() {
    QTemporaryDir home;
    // Nothing is written to this registry file, so the run fails because it cannot read it, and
    // the expected message includes its path.
    const QString registry = test::use_test_registry(home.path());
    const test::DriverRun run = test::drive(home, {"install-update", "--from", QStringLiteral(SV_UPDATE_DIR)});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.lines,
             QStringList({"Skyvane 98 not located.", registry + " cannot be read: No such file or directory"}));
  }

  // A folder named with --to is the one installed or none: one without a
  // settings file is refused though the registry names a program folder.
  void a_named_folder_without_the_program() {
    QTemporaryDir home, elsewhere;
    test::use_test_registry(home.path());
    QCOMPARE(test::drive(home, {"settings"}).status, 0);
    // The registry names home, but --to overrides it, so the install must fail on elsewhere's
    // missing sv98.par.
    Registry().set_value(kAppPathsSection, kDefaultValue, home.filePath("sv98"));
    const QByteArray par = test::read_file(home.filePath("sv98.par"));

    const test::DriverRun run =
        test::drive(home, {"install-update", "--from", QStringLiteral(SV_UPDATE_DIR), "--to", elsewhere.path()});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.lines, QStringList({"Skyvane 98 not located.",
                                     elsewhere.filePath("sv98.par") + " cannot be read: No such file or directory"}));
    // The refusal changed nothing in home: the settings are the same and no update file was copied
    // there.
    QCOMPARE(test::read_file(home.filePath("sv98.par")), par);
    QVERIFY(!QFileInfo::exists(home.filePath("sv98upd.doc")));
  }
};

QTEST_GUILESS_MAIN(TestInstallUpdateEndToEnd)
#include "tst_install_update_e2e.moc"
