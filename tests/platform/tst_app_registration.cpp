#include "platform/app_registration.h"
#include "platform/registry.h"
#include "file_stand_ins.h"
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
    register_installation(registry, home);
    QCOMPARE(registry.value(kAppPathsSection, kDefaultValue), home + "/sv98");
    QCOMPARE(registry.value(kSimulatorSection, kSimulatorPathValue), home + "/FS98");

    register_installation(registry, other);  // the first installation is still there
    QCOMPARE(registered_program_folder(registry), home);

    QVERIFY(QFile::remove(home + "/sv98.par"));
    QVERIFY(QFile::remove(home + "/FS98/FLTSIM98.CFG"));
    register_installation(registry, other);
    QCOMPARE(registered_program_folder(registry), other);
    QCOMPARE(registry.value(kSimulatorSection, kSimulatorPathValue), other + "/FS98");
    QVERIFY(is_simulator_folder(other + "/FS98"));
    QVERIFY(!is_program_folder(dir.filePath("nowhere")));
  }

  // A registry that cannot be read whole is neither taken as empty nor written over.
  void registering_tells_of_an_unreadable_registry_data() {
    QTest::addColumn<QString>("kind");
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
    QVERIFY(!QFileInfo(path).isFile());  // nothing written in its place
  }
};

QTEST_GUILESS_MAIN(TestAppRegistration)
#include "tst_app_registration.moc"
