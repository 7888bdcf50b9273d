// Writers killed with a new file written beside its place and not yet in it:
// the killed run leaves its temporary files, and the next run that writes
// there takes them away, whatever it writes.
#include "../updater/update_tree.h"
#include "driver_run.h"
#include "platform/app_registration.h"
#include "platform/registry.h"
#include "test_context.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace sv;

namespace {

QStringList flight() {
  return {"career", "flight", "--ratings", "80,80,80,80", "--segments", "3", "--callsign", "Skyvane 12", "--dest",
          "KCLT"};
}

// The entries of a folder that are temporary files: "NAME.XXXXXX" and Qt's "qt_temp.XXXXXX".
QStringList temporaries(const QString& dir) {
  static const QRegularExpression temporary(QStringLiteral("^(.+\\.[A-Za-z0-9]{6}|qt_temp\\.[A-Za-z0-9]{6})$"));
  QStringList found;
  for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
    if (temporary.match(name).hasMatch()) found << name;
  return found;
}

// svdrive in a process of its own, killed once it has written `file` beside its place.
QProcess::ExitStatus killed_run(const QStringList& args, const QString& file) {
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("SKYVANE_KILL_AFTER_STAGING"), file);
  run.setProcessEnvironment(env);
  run.start(QStringLiteral(SV_SVDRIVE), args);
  if (!run.waitForFinished(30000)) return QProcess::NormalExit;
  return run.exitStatus();
}

}  // namespace

class TestDriveKilledWriters : public QObject {
  Q_OBJECT
 private slots:
  void a_killed_career_update() {
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"career", "new", "Ann"}).status, 0);
    const QByteArray record = test::read_file(home.filePath("pilot.dat"));
    QCOMPARE(killed_run(QStringList{"--home", home.path()} + flight(), "pilot.dat"), QProcess::CrashExit);
    QCOMPARE(test::read_file(home.filePath("pilot.dat")), record);
    QVERIFY2(temporaries(home.path()).size() == 2, qPrintable(temporaries(home.path()).join(u' ')));  // .dat and .bak

    QCOMPARE(test::drive(home, flight()).status, 0);
    QCOMPARE(temporaries(home.path()), QStringList());
    QCOMPARE(test::read_file(home.filePath("pilot.bak")), record);
  }

  // The gauge copied into the simulator's Gauges folder, beside what a copy
  // killed there earlier left (Qt's own copies named theirs "qt_temp.XXXXXX"
  // on a file system without unnamed temporary files).
  void a_killed_gauge_copy() {
    test::UpdateTree tree;
    const QString gauges = tree.sim + "/Gauges";
    const QString registry = tree.root.filePath("registry.ini");
    Registry(registry).set_value(kSimulatorSection, kSimulatorPathValue, tree.sim);
    const QStringList install{"install-update", "--from", tree.from, "--to", tree.prog, "--registry", registry};
    QTemporaryDir home;
    QCOMPARE(killed_run(QStringList{"--home", home.path()} + install, gauges + "/svgps.gau"), QProcess::CrashExit);
    QCOMPARE(temporaries(gauges).size(), 1);
    test::write_file(gauges + "/qt_temp.Ab12Cd", "half a gauge");

    const test::DriverRun run = test::drive(home, install);
    QVERIFY2(run.status == 0, qPrintable(run.lines.join(u'\n')));
    QCOMPARE(QDir(gauges).entryList(QDir::Files | QDir::Hidden), QStringList{"svgps.gau"});
  }
};

QTEST_MAIN(TestDriveKilledWriters)
#include "tst_drive_killed_writers.moc"
