// The programs' --help as a new user types it: the usage on standard output
// and exit status 0, on a desktop or on a machine without any display, with
// nothing made or written on the way.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestProgramHelp : public QObject {
  Q_OBJECT
 private slots:
  void help_prints_the_usage_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("display");  // the platform plugin; empty: no display at all
    QTest::addColumn<QString>("usage");    // how the usage starts
    for (const char* display : {"offscreen", ""}) {
      const QString d = QLatin1String(display);
      const QString tag = d.isEmpty() ? QStringLiteral("no display") : d;
      QTest::addRow("sv98, %s", qPrintable(tag)) << SV_SV98 << d << "usage: sv98 [--home DIR]";
      QTest::addRow("svpanel, %s", qPrintable(tag)) << SV_SVPANEL << d << "usage: svpanel --gauge FILE";
      QTest::addRow("svpatch, %s", qPrintable(tag)) << SV_SVPATCH << d << "Usage: ";
    }
  }
  void help_prints_the_usage() {
    QFETCH(QString, program);
    QFETCH(QString, display);
    QFETCH(QString, usage);
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SKYVANE_HOME"})
      env.remove(QLatin1String(name));
    if (!display.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), display);
    // The user's folders are this test's own: --help must leave them empty.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("SKYVANE_REGISTRY"), home.filePath(QStringLiteral("registry.ini")));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home.path());
    p.start(program, {QStringLiteral("--help")});
    QVERIFY(p.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == 0, qPrintable(err));
    QVERIFY2(out.startsWith(usage), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("--")), "the options are named");
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
  }
};

QTEST_GUILESS_MAIN(TestProgramHelp)
#include "tst_program_help.moc"
