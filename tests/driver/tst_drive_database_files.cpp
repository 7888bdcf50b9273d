// The weather database and the files the engine keeps beside it: a pipe, a
// folder or a link in the place of one is refused at once with its name; a
// database whose pages cannot be read is an error, never an empty list; and
// imports run at once by several programs on one folder each complete in
// turn, none of them hurting another's view of the file.
#include "db_column.h"
#include "driver_run.h"
#include "file_stand_ins.h"
#include "platform/database.h"
#include "shared/program_folder.h"
#include "test_context.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace sv;

namespace {

const QString kDb = QLatin1String(kDatabaseFile);

// svdrive in a process of its own, started now; finished() waits a bounded
// time, so a command that hangs fails the test instead of holding it.
class SvdriveProcess {
 public:
  SvdriveProcess(const QTemporaryDir& home, const QStringList& args) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QStringLiteral(SV_SVDRIVE), QStringList{"--home", home.path()} + args);
  }
  ~SvdriveProcess() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished();
    }
  }
  bool finished() { return process_.waitForFinished(30000) && process_.exitStatus() == QProcess::NormalExit; }
  int status() const { return process_.exitCode(); }
  // What it printed so far.
  QString said() { return said_ += QString::fromUtf8(process_.readAll()); }

 private:
  QProcess process_;
  QString said_;
};

// The sample's reports dealt out into `count` files of their own, each with
// other stations.
QStringList dealt_report_files(const QTemporaryDir& home, int count) {
  const QByteArray sample = test::read_file(test::fixture(QStringLiteral("../../data/home/metar.txt")));
  QList<QByteArray> files(count);
  int report = 0;
  for (const QByteArray& block : sample.split('\n')) {
    if (block.trimmed().isEmpty()) continue;
    // A report is its time line and its report line.
    if (QChar(block[0]).isDigit() && block.contains('/')) ++report;
    files[report % count] += block + '\n';
  }
  QStringList paths;
  for (int i = 0; i < count; ++i) paths << test::write_file(home.filePath(QStringLiteral("part%1.txt").arg(i)), files[i]);
  return paths;
}

QSet<QString> weather_ids(const QString& home) {
  Database db{ProgramFolder(home)};
  const QStringList ids = test::column_texts(db, QStringLiteral("SELECT ID FROM Weather"));
  return QSet<QString>(ids.cbegin(), ids.cend());
}

}  // namespace

class TestDriveDatabaseFiles : public QObject {
  Q_OBJECT
 private slots:
  // The engine opens the database, its journal, its write-ahead log and its
  // shared index; it would wait for ever on a pipe and write through a link.
  void what_is_not_a_file_beside_the_database_is_refused_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QList<QStringList>>("commands");
    const QStringList read{"stations"}, import{"import-metar", "metar.txt"};
    // A pipe held a reader and a writer alike.
    for (const char* file : {"rwxdb.mdb", "rwxdb.mdb-journal", "rwxdb.mdb-wal", "rwxdb.mdb-shm"})
      QTest::addRow("%s, pipe", file) << file << "pipe" << "it is a pipe" << QList<QStringList>{read, import};
    QTest::newRow("journal, folder") << "rwxdb.mdb-journal" << "folder" << "it is a folder" << QList<QStringList>{import};
    QTest::newRow("log, link to a file") << "rwxdb.mdb-wal" << "link" << "it is a link" << QList<QStringList>{import};
    QTest::newRow("index, device") << "rwxdb.mdb-shm" << "device" << "it is a link" << QList<QStringList>{import};
  }
  void what_is_not_a_file_beside_the_database_is_refused() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QFETCH(QList<QStringList>, commands);
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    const QString path = home.filePath(file);
    const QString outside = test::write_file(elsewhere.filePath(QStringLiteral("notes.txt")), "the user's notes");
    QVERIFY(test::put_stand_in(path, kind == u"link" ? outside : kind));
    for (const QStringList& command : commands) {
      SvdriveProcess run(home, command);
      QVERIFY2(run.finished(), qPrintable(command.first() + u' ' + run.said()));
      QVERIFY2(run.status() == 1, qPrintable(run.said()));
      QVERIFY2(run.said().contains(QStringLiteral("The database cannot use ") + path + QStringLiteral(": ") + why),
               qPrintable(run.said()));
    }
    QFileInfo after(path);
    QCOMPARE(after.isSymLink(), kind == u"link" || kind == u"device");
    QCOMPARE(after.isDir(), kind == u"folder");
    QCOMPARE(test::read_file(outside), QByteArray("the user's notes"));
  }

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

  // Four programs import at once, round after round, each round into a new
  // folder, so that one program's start and end fall into another's import:
  // each import waits its turn and completes with its own stations, and the
  // weather left is one import's whole.
  void imports_at_once_each_complete() {
    QTemporaryDir alone;
    const QStringList files = dealt_report_files(alone, 4);
    QStringList done;
    QList<QSet<QString>> rows;
    for (const QString& file : files) {
      const test::DriverRun run = test::drive(alone, {"import-metar", file});
      QCOMPARE(run.status, 0);
      done << run.lines.filter(QStringLiteral("Done Processing")).value(0);
      rows << weather_ids(alone.path());
    }
    QCOMPARE(QSet<QString>(done.cbegin(), done.cend()).size(), 4);
    for (int round = 0; round < 10; ++round) {
      QTemporaryDir home;
      std::vector<std::unique_ptr<SvdriveProcess>> runs;
      for (const QString& file : files)
        runs.push_back(std::make_unique<SvdriveProcess>(home, QStringList{"import-metar", file}));
      for (size_t i = 0; i < runs.size(); ++i) {
        SvdriveProcess& run = *runs[i];
        const bool finished = run.finished();
        const QString said = QStringLiteral("round %1: ").arg(round) + run.said();
        QVERIFY2(finished, qPrintable(said));
        QVERIFY2(run.status() == 0, qPrintable(said));
        QVERIFY2(said.contains(done[qsizetype(i)]), qPrintable(said));
      }
      QVERIFY(rows.contains(weather_ids(home.path())));
      Database db{ProgramFolder(home.path())};
      QCOMPARE(test::column_texts(db, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    }
  }
};

QTEST_MAIN(TestDriveDatabaseFiles)
#include "tst_drive_database_files.moc"
