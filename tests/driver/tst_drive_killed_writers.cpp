// The driver's writers and the files around what they write: a run killed
// with a new file written beside its place and not yet in it leaves its
// temporary file, and the next run that writes there takes it away, whatever
// it writes; a user's files beside it stay, whatever their names; and a file
// that is a link is written through it.
#include "../updater/update_tree.h"
#include "driver_run.h"
#include "platform/app_registration.h"
#include "platform/registry.h"
#include "test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace sv;

namespace {

QStringList flight() {
  return {"career", "flight", "--ratings", "80,80,80,80", "--segments", "3", "--callsign", "Skyvane 12", "--dest",
          "KCLT"};
}

// The program's temporary files in a folder: ".NAME.skyvane-temp.XXXXXX".
QStringList temporaries(const QString& dir) {
  static const QRegularExpression temporary(QStringLiteral("^\\..+\\.skyvane-temp\\.[A-Za-z0-9]{6}$"));
  QStringList found;
  for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
    if (temporary.match(name).hasMatch()) found << name;
  return found;
}

// svdrive in a process of its own; with `kill` named, killed once it has
// written that file beside its place. The exit status, and the exit code of
// a run that ended by itself.
std::pair<QProcess::ExitStatus, int> svdrive(const QStringList& args, const QString& kill = {}) {
  QProcess run;
  if (!kill.isEmpty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SKYVANE_KILL_AFTER_STAGING"), kill);
    run.setProcessEnvironment(env);
  }
  run.start(QStringLiteral(SV_SVDRIVE), args);
  if (!run.waitForFinished(30000)) return {QProcess::NormalExit, -1};
  return {run.exitStatus(), run.exitCode()};
}

}  // namespace

class TestDriveKilledWriters : public QObject {
  Q_OBJECT
 private slots:
  void a_killed_career_update() {
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"career", "new", "Ann"}).status, 0);
    const QByteArray record = test::read_file(home.filePath("pilot.dat"));
    QCOMPARE(svdrive(QStringList{"--home", home.path()} + flight(), "pilot.dat").first, QProcess::CrashExit);
    QCOMPARE(test::read_file(home.filePath("pilot.dat")), record);
    QVERIFY2(temporaries(home.path()).size() == 2, qPrintable(temporaries(home.path()).join(u' ')));  // .dat and .bak

    QCOMPARE(test::drive(home, flight()).status, 0);
    QCOMPARE(temporaries(home.path()), QStringList());
    QCOMPARE(test::read_file(home.filePath("pilot.bak")), record);
  }

  // A user's files beside a file written in the program folder, in the
  // simulator's Gauges folder and in a folder chosen for a PDF: copies named
  // as a temporary file once was, and what Qt's own copies leave. Each stays
  // as it was, and a killed writer's temporary file still goes. In the
  // folder chosen for a PDF a print takes nothing away but its own
  // temporary, not even what an earlier print left there.
  void a_users_files_beside_a_write_stay_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("program folder") << "program";
    QTest::newRow("Gauges folder") << "Gauges";
    QTest::newRow("PDF folder") << "PDF";
  }
  void a_users_files_beside_a_write_stay() {
    QFETCH(QString, where);
    QTemporaryDir home, chosen;
    test::UpdateTree tree;
    const QString registry = tree.root.filePath("registry.ini");
    QString written;
    QStringList args{"--home", home.path()};
    if (where == u"program") {
      QCOMPARE(test::drive(home, {"career", "new", "Ann"}).status, 0);
      written = home.filePath("pilot.dat");
      args += flight();
    } else if (where == u"Gauges") {
      Registry(registry).set_value(kSimulatorSection, kSimulatorPathValue, tree.sim);
      written = tree.sim + "/Gauges/svgps.gau";
      args += QStringList{"install-update", "--from", tree.from, "--to", tree.prog, "--registry", registry};
    } else {
      written = chosen.filePath("out.pdf");
      args += QStringList{"print-plan", "katl-kord.fpl", "--pdf", written};
    }
    const QString dir = QFileInfo(written).path(), name = QFileInfo(written).fileName();
    const QStringList users{name + ".backup", name + ".orig01", name + ".Ab12Cd", name + ".new", "qt_temp.Ab12Cd"};
    for (const QString& user : users) test::write_file(dir + "/" + user, "the user's " + user.toUtf8());
    const QString earlier_print = "." + name + ".skyvane-temp.Ab12Cd";
    if (where == u"PDF") test::write_file(dir + "/" + earlier_print, "half a PDF");
    else QCOMPARE(svdrive(args, written).first, QProcess::CrashExit);
    QCOMPARE(temporaries(dir).filter(QRegularExpression("^\\." + QRegularExpression::escape(name) + "\\.")).size(), 1);

    const auto [status, code] = svdrive(args);
    QCOMPARE(status, QProcess::NormalExit);
    QCOMPARE(code, 0);
    QVERIFY(QFileInfo(written).isFile());
    for (const QString& user : users) QCOMPARE(test::read_file(dir + "/" + user), "the user's " + user.toUtf8());
    QCOMPARE(temporaries(dir), where == u"PDF" ? QStringList{earlier_print} : QStringList());
  }

  // A career kept in another folder, pilot.dat a link to it: a flight writes
  // the career through the link, which stays, and the spare copy beside it.
  void a_career_flight_writes_through_a_link() {
    QTemporaryDir home, elsewhere;
    QCOMPARE(test::drive(home, {"career", "new", "Ann"}).status, 0);
    const QString dat = home.filePath("pilot.dat"), career = elsewhere.filePath("pilot.dat");
    QVERIFY(QFile::rename(dat, career));
    QVERIFY(QFile::link(career, dat));
    const QByteArray record = test::read_file(career);

    const test::DriverRun run = test::drive(home, flight());
    QVERIFY2(run.status == 0, qPrintable(run.lines.join(u'\n')));
    QCOMPARE(QFile::symLinkTarget(dat), career);
    QVERIFY(test::read_file(career) != record);
    QCOMPARE(test::read_file(home.filePath("pilot.bak")), record);
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pilot.dat"});
  }

  // A PDF printed to a link: the file the link leads to is the new PDF.
  void a_print_writes_through_a_link() {
    QTemporaryDir home, elsewhere;
    const QString pdf = home.filePath("out.pdf"), kept = elsewhere.filePath("kept.pdf");
    test::write_file(kept, "an older print");
    QVERIFY(QFile::link(kept, pdf));
    const auto [status, code] = svdrive({"--home", home.path(), "print-plan", "katl-kord.fpl", "--pdf", pdf});
    QCOMPARE(status, QProcess::NormalExit);
    QCOMPARE(code, 0);
    QCOMPARE(QFile::symLinkTarget(pdf), kept);
    QVERIFY(test::read_file(kept).startsWith("%PDF"));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
  }
};

QTEST_MAIN(TestDriveKilledWriters)
#include "tst_drive_killed_writers.moc"
