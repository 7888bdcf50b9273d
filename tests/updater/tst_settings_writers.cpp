// The program's settings saves and the installer's merge into the same
// settings file take turns: while one holds the settings' lock (played here),
// the other waits for it, then goes on from what the first left in place.
#include "lock_tries.h"
#include "platform/settings_lock.h"
#include "shared/text_file.h"
#include "update_tree.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>

using namespace sv;

namespace {

// The program ended of itself with status 0.
bool ended_well(QProcess& program) {
  return program.waitForFinished(60000) && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}

}  // namespace

class TestSettingsWriters : public QObject {
  Q_OBJECT
 private slots:
  // A save of the program lands while svpatch waits: the merge starts from it.
  void the_installer_merges_into_a_save_it_waited_for() {
    test::UpdateTree tree;
    QProcess svpatch;
    svpatch.setProcessChannelMode(QProcess::MergedChannels);
    {
      const SettingsLock saving(tree.prog);
      QVERIFY(saving.held());
      const test::LockTries tries(tree.in_prog(kSettingsLockFile));
      svpatch.start(QStringLiteral(SV_SVPATCH), {"--headless", "--from", tree.from, "--to", tree.prog, "--registry",
                                                 tree.root.filePath("registry.ini")});
      QVERIFY2(tries.wait(2, svpatch), "svpatch did not wait for the settings");
      QVERIFY(text::write_bytes(tree.in_prog("sv98.par"), "UOM=M\r\nSwitchDist=12\r\n"));
    }
    QVERIFY2(ended_well(svpatch), svpatch.readAll().constData());
    QCOMPARE(test::read_file(tree.in_prog("sv98.par")), QByteArray("UOM=M\r\nSwitchDist=12\r\nSmartSw=0\r\n"));
  }

  // svpatch puts its merged file in place while the program's save waits:
  // the save comes after it, whole, and is not undone.
  void a_save_waits_for_the_installers_merge() {
    test::UpdateTree tree;
    const QString route = test::write_file(tree.root.filePath("short.route"),
                                           "Boiler, 40.5561, -87.0692, 6000, 250\n"
                                           "Peotone, 41.2697, -87.7911, 4000, 220\n");
    QProcess svdrive;
    svdrive.setProcessChannelMode(QProcess::MergedChannels);
    {
      const SettingsLock merging(tree.prog);
      QVERIFY(merging.held());
      const test::LockTries tries(tree.in_prog(kSettingsLockFile));
      svdrive.start(QStringLiteral(SV_SVDRIVE), {"--home", tree.prog, "gps", "--route", route, "--minutes", "1"});
      QVERIFY2(tries.wait(2, svdrive), "svdrive did not wait for the settings");
      QVERIFY(text::write_bytes(tree.in_prog("sv98.par"), "UOM=M\r\nSwitchDist=9\r\nSmartSw=0\r\n"));
    }
    QVERIFY2(ended_well(svdrive), svdrive.readAll().constData());
    const QByteArray saved = test::read_file(tree.in_prog("sv98.par"));
    QCOMPARE(saved.count("\r\n"), 36);
    QVERIFY2(saved.startsWith("SwitchDist=9\r\n") && saved.contains("\r\nUOM=M\r\n") && saved.contains("\r\nSmartSw="),
             saved.constData());
    QVERIFY(!QFile::exists(tree.in_prog(kSettingsLockFile)));
  }

  // A save that holds the lock all the wait long: the install is refused,
  // says why, and changes nothing.
  void an_install_during_a_save_that_does_not_end() {
    test::UpdateTree tree;
    set_settings_lock_wait(0);
    const auto restore = qScopeGuard([] { set_settings_lock_wait(-1); });
    const SettingsLock saving(tree.prog);
    const auto before = tree.prog_files();
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    QVERIFY(!result.ok && result.refused);
    QCOMPARE(result.message(), QStringLiteral("The update could not be installed: Skyvane 98 is saving its settings at "
                                              "this moment (it holds %1); try again in a few moments. The Skyvane 98 "
                                              "folder was left as it was.")
                                   .arg(tree.in_prog(kSettingsLockFile)));
    QCOMPARE(tree.prog_files(), before);
  }
};

QTEST_GUILESS_MAIN(TestSettingsWriters)
#include "tst_settings_writers.moc"
