// The weather database and the files the engine keeps beside it: a
// database whose pages cannot be read is an error, never an empty list.
#include "db_column.h"
#include "driver_run.h"
#include "platform/database.h"
#include "shared/program_folder.h"
#include "test_context.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

const QString kDb = QLatin1String(kDatabaseFile);

}  // namespace

class TestDriveDatabaseFiles : public QObject {
  Q_OBJECT
 private slots:
  // A read of the database's pages that fails says so and exits 1: the
  // weather is not taken for none.
  void a_database_whose_pages_cannot_be_read_is_an_error_data() {
    QTest::addColumn<QStringList>("command");
    QTest::newRow("station list") << QStringList{"stations"};
    QTest::newRow("report lists") << QStringList{"report-lists"};
    QTest::newRow("plan generator") << QStringList{"generate-plan", "KATL", "KORD"};
  }
  void a_database_whose_pages_cannot_be_read_is_an_error() {
    QFETCH(QStringList, command);
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"import-metar", "metar.txt"}).status, 0);
    // The first page of the Weather table and of its index are overwritten.
    QStringList roots;
    int page_size = 0;
    {
      Database db{ProgramFolder(home.path())};
      roots = test::column_texts(db, "SELECT rootpage FROM sqlite_master WHERE tbl_name = 'Weather' AND rootpage > 0");
      page_size = test::column_texts(db, "PRAGMA page_size").value(0).toInt();
    }
    QCOMPARE(roots.size(), 2);
    QFile file(home.filePath(kDb));
    QVERIFY(file.open(QIODevice::ReadWrite));
    for (const QString& root : roots) {
      QVERIFY(root.toInt() > 1 && page_size > 0);
      QVERIFY(file.seek(qint64(root.toInt() - 1) * page_size));
      file.write(QByteArray(page_size, '\xff'));
    }
    file.close();

    const test::DriverRun run = test::drive(home, command);
    const QString said = run.lines.join(u'\n');
    QVERIFY2(run.status == 1, qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("database disk image is malformed")), qPrintable(said));
  }
};

QTEST_MAIN(TestDriveDatabaseFiles)
#include "tst_drive_database_files.moc"
