#include "platform/process_starter.h"
#include "platform/registry.h"
#include "file_stand_ins.h"
#include "read_fault.h"
#include "test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {
const QString kSection = QStringLiteral("ProFlight98\\ATC Options");
}

class TestRegistry : public QObject {
  Q_OBJECT
 private slots:
  void file_place() {
    QTemporaryDir dir;
    qputenv(kRegistryVariable, "");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QCOMPARE(registry_path(), dir.path() + "/skyvane98/registry.ini");
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(registry_path(), QDir::homePath() + "/.config/skyvane98/registry.ini");
    QCOMPARE(test::use_test_registry(dir.path()), dir.path() + "/registry.ini");
    QCOMPARE(registry_path(), dir.path() + "/registry.ini");
  }

  // Anything missing reads as empty text; names compare without regard to case.
  void reading() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/registry.ini";
    QCOMPARE(Registry(path).value(kSection, "FS Dir"), QString());
    test::write_file(path, "[Other]\r\nFS Dir=/wrong\r\n[proflight98\\atc options]\r\nfs dir = /sim/FS98 \r\n"
                           "Mod1 File=Skyvane98.mod\r\n");
    const Registry reg(path);
    QCOMPARE(reg.value(kSection, "FS Dir"), QString("/sim/FS98"));
    QCOMPARE(reg.value(kSection, "Mod1 File"), QString("Skyvane98.mod"));
    QCOMPARE(reg.value(kSection, "Mod2 File"), QString());
    QCOMPARE(reg.value("Missing", "FS Dir"), QString());
  }

  // A write makes the folder and file, and keeps every other line as it was.
  void writing() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/new/folder/registry.ini";
    Registry reg(path);
    QVERIFY(reg.set_value(kSection, "FS Dir", "/sim"));
    QVERIFY(reg.set_value(kSection, "Mod1 File", "a.mod"));
    QVERIFY(reg.set_value(kSection, "FS Dir", "/other"));
    QCOMPARE(test::read_file(path), QByteArray("[ProFlight98\\ATC Options]\r\nFS Dir=/other\r\nMod1 File=a.mod\r\n"));

    const QString kept = dir.path() + "/kept.ini";
    test::write_file(kept, "; note\n[A]\nx = 1\n");
    QVERIFY(Registry(kept).set_value("B", "y", "2"));
    QVERIFY(test::read_file(kept).startsWith("; note\n[A]\nx = 1\n"));
    QCOMPARE(Registry(kept).value("B", "y"), QString("2"));

    // A folder that cannot be made is a reason, not a crash.
    test::write_file(dir.path() + "/file", "x");
    QString error;
    QVERIFY(!Registry(dir.path() + "/file/registry.ini").set_value("A", "k", "v", &error));
    QVERIFY(!error.isEmpty());
  }

  // A file that is there but cannot be read whole (a pipe never waited on, a
  // read that breaks off) reads as empty with the reason, and a write is
  // refused: the keys it holds are never lost.
  void a_file_that_cannot_be_read_whole_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("read error") << "read error";
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("device") << "device";
  }
  void a_file_that_cannot_be_read_whole() {
    QFETCH(QString, fault);
    QTemporaryDir dir;
    const QString path = dir.path() + "/registry.ini";
    test::write_file(path, "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    std::optional<test::ReadFault> read_fault;
    if (fault == u"read error") read_fault.emplace(path, 8);
    else QVERIFY(test::put_stand_in(path, fault));
    QString error;
    QCOMPARE(Registry(path).value("B", "y", &error), QString());
    QVERIFY2(error.startsWith(path + " cannot be read: "), qPrintable(error));
    error.clear();
    QVERIFY(!Registry(path).set_value("A", "x", "3", &error));
    QVERIFY2(error.startsWith(path + " cannot be read: "), qPrintable(error));
    read_fault.reset();
    if (fault == u"read error") QCOMPARE(test::read_file(path), QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n"));
    else QVERIFY(!QFileInfo(path).isFile() || QFileInfo(path).isSymLink());
  }

  // The argument goes to the program as one argument, blanks and ";" included:
  // no shell ever sees it.
  void starting_programs() {
    QTemporaryDir dir;
    DetachedProcessStarter starter;
    const QString odd = dir.path() + "/a b;c $(x) 'd'";
    QVERIFY(starter.start("/usr/bin/touch", {odd}));
    QTRY_VERIFY(QFile::exists(odd));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a b;c $(x) 'd'"});

    QString error;
    QVERIFY(!starter.start(dir.path() + "/missing.exe", {}, &error));
    QVERIFY(error.contains("missing.exe"));

    RecordingProcessStarter recorder;
    QVERIFY(recorder.start("/sim/atc.exe", {"/O"}));
    recorder.fail = "refused";
    QVERIFY(!recorder.start("/sim/other.exe", {}, &error));
    QCOMPARE(error, QString("refused"));
    QCOMPARE(recorder.started.size(), 1);
    QCOMPARE(recorder.started[0].arguments, QStringList{"/O"});
  }
};

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
