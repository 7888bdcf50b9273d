#include "update_tree.h"
#include "updater/install_lock.h"
#include "updater/update_copy.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace sv;

namespace {

// Every file under the folder, those in the staging folder included.
QMap<QString, QByteArray> every_file(const QString& dir) {
  QMap<QString, QByteArray> files;
  for (QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();) {
    const QString path = it.next();
    files.insert(QDir(dir).relativeFilePath(path), test::read_file(path));
  }
  return files;
}

QStringList headless(const test::UpdateTree& tree) {
  return {"--headless", "--from", tree.from, "--to", tree.prog, "--registry", tree.root.filePath("registry.ini")};
}

struct Run {
  int status = -1;
  QString said;
};

Run finish(QProcess& svpatch) {
  if (!svpatch.waitForFinished(60000)) return {};
  return {svpatch.exitStatus() == QProcess::NormalExit ? svpatch.exitCode() : -1,
          QString::fromUtf8(svpatch.readAll())};
}

Run svpatch(const test::UpdateTree& tree) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QStringLiteral(SV_SVPATCH), headless(tree));
  return finish(process);
}

QString refusal(qint64 holder, const QString& prog) {
  return QStringLiteral("The update could not be installed: another run of the installer (process %1) is installing "
                        "an update in %2. This run changed nothing.")
      .arg(holder)
      .arg(prog);
}

// The process's state letter: 'T' stopped, 'Z' ended.
char process_state(qint64 pid) {
  const QByteArray stat = test::read_file(QStringLiteral("/proc/%1/stat").arg(pid));
  const qsizetype after_name = stat.lastIndexOf(") ");
  return after_name < 0 ? 'Z' : stat.at(after_name + 2);
}

}  // namespace

// Two installers on one program folder: while one runs, the other is refused
// at once and touches nothing, and the first's update goes in whole.
class TestTwoInstallers : public QObject {
  Q_OBJECT
 private slots:
  // The second run starts after each step of the first's swap in turn, in
  // this process or as an svpatch of its own.
  void a_second_run_between_two_steps_data() {
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("process");
    for (int after = 1, steps = test::steps_of_an_install(true); after <= steps; ++after) {
      QTest::addRow("after step %d, in this process", after) << after << false;
      QTest::addRow("after step %d, svpatch", after) << after << true;
    }
  }
  void a_second_run_between_two_steps() {
    QFETCH(int, after);
    QFETCH(bool, process);
    static const auto all_new = test::installed_files(true);
    test::UpdateTree tree;
    tree.give_checklist();
    QMap<QString, QByteArray> before, meanwhile;
    Run second;
    int steps = 0;
    const UpdateCopyResult first = copy_update_files(
        tree.from, tree.prog, kUpdateFiles, [&](FileStep step, const QString& from, const QString& to) {
          const bool taken = take_step(step, from, to);
          if (++steps != after) return taken;
          before = every_file(tree.prog);
          if (process) {
            second = svpatch(tree);
          } else {
            const UpdateCopyResult in_process = copy_update_files(tree.from, tree.prog, kUpdateFiles);
            second = {in_process.ok ? 0 : 1, in_process.message()};
          }
          meanwhile = every_file(tree.prog);
          return taken;
        });
    QVERIFY2(first.ok, qPrintable(first.message()));
    QCOMPARE(second.status, 1);
    QVERIFY2(second.said.contains(refusal(QCoreApplication::applicationPid(), tree.prog)), qPrintable(second.said));
    QCOMPARE(meanwhile, before);
    QCOMPARE(tree.prog_files(), all_new);
  }

  // Two svpatch processes, round after round: the first is stopped while it
  // holds the folder (before its swap, or during it), the second runs from
  // start to end meanwhile, then the first goes on. One installs, the other
  // is refused; the folder holds the whole update, the checklist as the
  // rules say, and no one claims to have left it as it was. The suite runs
  // a few rounds; scripts/two-installers runs 50.
  void two_processes_in_rounds() {
    const int rounds = qEnvironmentVariableIntValue("SV_INSTALLER_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("SV_INSTALLER_ROUNDS") : 8;
    const QMap<QString, QByteArray> all_new[] = {test::installed_files(false), test::installed_files(true)};
    int apart = 0;  // rounds where the first ended before it could be stopped
    for (int round = 0; round < rounds; ++round) {
      const bool given = round % 2 == 1;
      test::UpdateTree tree;
      if (given) tree.give_checklist();
      const QString pause_at = tree.in_prog(kStagingFolder) + (round % 4 < 2 ? "" : "/journal");
      QProcess first;
      first.setProcessChannelMode(QProcess::MergedChannels);
      first.start(QStringLiteral(SV_SVPATCH), headless(tree));
      QVERIFY(first.waitForStarted());
      const qint64 pid = first.processId();
      QElapsedTimer waited;
      waited.start();
      while (::access(qPrintable(pause_at), F_OK) != 0 && process_state(pid) != 'Z' && waited.elapsed() < 60000)
        ::usleep(50);
      ::kill(pid, SIGSTOP);
      while (process_state(pid) != 'T' && process_state(pid) != 'Z') ::usleep(50);
      if (process_state(pid) == 'Z' || !QFileInfo::exists(tree.in_prog(kInstallLockFile))) {
        ::kill(pid, SIGCONT);
        QCOMPARE(finish(first).status, 0);
        QVERIFY2(++apart < rounds + 10, "the first run never held the folder long enough to be stopped");
        --round;
        continue;
      }
      const Run second = svpatch(tree);
      ::kill(pid, SIGCONT);
      const Run ran = finish(first);
      const QString both = ran.said + second.said;
      QVERIFY2(ran.status == 0 && second.status == 1, qPrintable(both));
      QVERIFY2(second.said.contains(refusal(pid, tree.prog)), qPrintable(second.said));
      QCOMPARE(tree.prog_files(), all_new[given]);
      QVERIFY2(!both.contains("left as it was"), qPrintable(both));
    }
    qInfo("%d rounds of two at once; %d more where the first ended before it was stopped", rounds, apart);
  }
};

QTEST_GUILESS_MAIN(TestTwoInstallers)
#include "tst_two_installers.moc"
