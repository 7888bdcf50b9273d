/*
 * Tests how the program finds and records its installation in a Registry, kept as an ini file in a
 * temporary folder. registered_program_folder takes the folder part of the App Paths default
 * value. register_installation writes that value and the simulator path when they are missing or
 * name a folder that is no longer an installation. An installation is a folder holding sv98.par
 * for the program and FS98/FLTSIM98.CFG for the simulator. Failing reads and unreadable files at
 * the registry path check that registration reports the error and never writes from a partial
 * read.
 */
#include "platform/app_registration.h"
#include "platform/registry.h"
#include "file_stand_ins.h"
#include "read_fault.h"
#include "test_context.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

class TestAppRegistration : public QObject {
  Q_OBJECT
 private slots:
  void program_folder_from_value_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("folder");
    // The value is the program's path, so its folder is the part before the last slash. A bare
    // name, or one directly under the root, gives an empty folder rather than "/".
    QTest::newRow("program path") << "/opt/sky/sv98" << "/opt/sky";
    QTest::newRow("other name") << "/opt/sky/sv98.exe" << "/opt/sky";
    QTest::newRow("bare name") << "sv98" << "";
    QTest::newRow("root") << "/sv98" << "";
    QTest::newRow("empty") << "" << "";
  }
  void program_folder_from_value() {
    QFETCH(QString, value);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    Registry registry(dir.filePath("registry.ini"));
    // The empty row sets no value at all.
    if (!value.isEmpty()) QVERIFY(registry.set_value(kAppPathsSection, kDefaultValue, value));
    QCOMPARE(registered_program_folder(registry), folder);
  }

  // Entries are written when missing or stale and kept when they name an installation.
  void registering() {
    QTemporaryDir dir;
    const QString home = dir.filePath("home"), other = dir.filePath("other");
    for (const QString& d : {home, other}) {
      test::write_file(d + "/sv98.par", "UOM=U\r\n");
      test::write_file(d + "/FS98/FLTSIM98.CFG", "[Main]\r\n");
    }
    Registry registry(dir.filePath("registry.ini"));
    // With both entries missing, both are written: the program as home/sv98 and the simulator as
    // home/FS98.
    register_installation(registry, home);
    QCOMPARE(registry.value(kAppPathsSection, kDefaultValue), home + "/sv98");
    QCOMPARE(registry.value(kSimulatorSection, kSimulatorPathValue), home + "/FS98");

    register_installation(registry, other);  // the first installation is still there
    QCOMPARE(registered_program_folder(registry), home);

    // With its two files gone, home is no installation, so its entries are stale and the entries
    // for other replace both.
    QVERIFY(QFile::remove(home + "/sv98.par"));
    QVERIFY(QFile::remove(home + "/FS98/FLTSIM98.CFG"));
    register_installation(registry, other);
    QCOMPARE(registered_program_folder(registry), other);
    QCOMPARE(registry.value(kSimulatorSection, kSimulatorPathValue), other + "/FS98");
    QVERIFY(is_simulator_folder(other + "/FS98"));
    QVERIFY(!is_program_folder(dir.filePath("nowhere")));
  }

  // A read that fails, whichever it is, is told and never leads to a write:
  // the entries it left unread stay as they are.
  void a_failed_read_writes_nothing_on_its_word_data() {
    QTest::addColumn<bool>("stale");  // the program's entry names a folder that is no installation
    // nth is the read of the registry file that fails, counted from 1, as each row's name tells. A
    // stale program entry puts its write between the second and the third read.
    QTest::addColumn<int>("nth");
    QTest::newRow("program's entry") << false << 1;
    QTest::newRow("simulator's entry") << false << 2;
    QTest::newRow("stale: program's entry") << true << 1;
    QTest::newRow("stale: before its write") << true << 2;
    QTest::newRow("stale: simulator's entry, after the program's write") << true << 3;
  }
  void a_failed_read_writes_nothing_on_its_word() {
    QFETCH(bool, stale);
    QFETCH(int, nth);
    QTemporaryDir dir;
    const QString home = dir.filePath("home"), other = dir.filePath("other");
    for (const QString& d : {home, other}) test::write_file(d + "/FS98/FLTSIM98.CFG", "[Main]\r\n");
    test::write_file(home + "/sv98.par", "UOM=U\r\n");
    if (!stale) test::write_file(other + "/sv98.par", "UOM=U\r\n");
    Registry registry(dir.filePath("registry.ini"));
    QVERIFY(registry.set_value(kAppPathsSection, kDefaultValue, other + "/sv98"));
    QVERIFY(registry.set_value(kSimulatorSection, kSimulatorPathValue, other + "/FS98"));
    const QByteArray before = test::read_file(registry.path());
    QString error;
    // The fault is built in place inside an optional so that reset ends it before the checks below
    // read the file.
    std::optional<test::NthReadFault> read_fault(std::in_place, registry.path(), nth);
    QVERIFY(!register_installation(registry, home, &error));
    read_fault.reset();
    QVERIFY2(error.contains("registry.ini cannot be read"), qPrintable(error));
    QCOMPARE(registry.value(kSimulatorSection, kSimulatorPathValue), other + "/FS98");
    // Up to the second read nothing was written, so the bytes still match. The third read fails
    // after the program's entry was already written from whole reads, so home is registered while
    // the simulator entry stays as it was.
    if (nth < 3) QCOMPARE(test::read_file(registry.path()), before);
    else QCOMPARE(registered_program_folder(registry), home);  // written from a whole read
  }

  // A registry that cannot be read whole is neither taken as empty nor written over.
  void registering_tells_of_an_unreadable_registry_data() {
    QTest::addColumn<QString>("kind");
    // Each kind puts something other than a regular file at the registry path.
    for (const char* kind : {"pipe", "folder", "/dev/zero"}) QTest::newRow(kind) << QString::fromLatin1(kind);
  }
  void registering_tells_of_an_unreadable_registry() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString home = dir.filePath("home"), path = dir.filePath("registry.ini");
    test::write_file(home + "/sv98.par", "UOM=U\r\n");
    QVERIFY(test::put_stand_in(path, kind));
    Registry registry(path);
    QString error;
    QVERIFY(!register_installation(registry, home, &error));
    QVERIFY2(error.contains("registry.ini"), qPrintable(error));
    // After the failed registration the path is still not a regular file.
    QVERIFY(!QFileInfo(path).isFile());  // nothing written in its place
  }
};

QTEST_GUILESS_MAIN(TestAppRegistration)
#include "tst_app_registration.moc"
