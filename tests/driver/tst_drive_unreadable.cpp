// Readers against the ways a file can fail them: a read that breaks off after
// some bytes, a pipe (a plain open waits for a writer for ever), a link to
// /dev/zero (never ends), a folder and a device. Each command returns at once
// with its message naming the file, and every file of the program folder is
// as it was: nothing is written from a part, nothing replaces what was there.
#include "driver_run.h"
#include "feed_name.h"
#include "file_stand_ins.h"
#include "read_fault.h"
#include "test_context.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace sv;

namespace {

const QByteArray kIntCfg = "http://127.0.0.1:9/metar.txt\r\nnone\r\nyes\r\nA\r\nC\r\n";

// Every entry under `dir`: a regular file's bytes, or what else it is. Never
// opens anything but a regular file.
QMap<QString, QByteArray> folder_state(const QString& dir) {
  QMap<QString, QByteArray> state;
  QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    struct stat st {};
    QByteArray what;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) what = "gone";
    else if (S_ISLNK(st.st_mode)) what = "link to " + QFile::encodeName(QFile::symLinkTarget(path));
    else if (S_ISFIFO(st.st_mode)) what = "pipe";
    else if (S_ISDIR(st.st_mode)) what = "folder";
    else what = test::read_file(path);
    state.insert(QDir(dir).relativeFilePath(path), what);
  }
  return state;
}

}  // namespace

class TestDriveUnreadable : public QObject {
  Q_OBJECT
 private slots:
  void each_reader_refuses_what_it_cannot_read_whole_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");  // written first (the shipped file when empty)
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("message");  // what the command says, beside the file's name
    const QStringList config{"metar-config", "--own"};
    // A file of reports on bare line feeds, which the import would rewrite.
    QByteArray lf_reports;
    for (const QByteArray& line : test::read_file(test::fixture("../../data/home/metar.txt")).split('\n'))
      if (!line.trimmed().isEmpty()) lf_reports += line.trimmed() + '\n';
    struct Reader {
      const char* file;
      QByteArray content;
      QStringList command;
      QString message;
    };
    const QList<Reader> readers = {
        {"int.cfg", kIntCfg, config, "The configuration could not be read, so it was not saved."},
        {"metlist.txt", {}, {"get-metar", "http://127.0.0.1:9/x", "--no-import"},
         "The METAR list could not be read, so it shows no address."},
        {"check.txt", {}, {"checklist", "open"}, "no checklist: check.txt is missing or cannot be read"},
        {"pilot.dat", test::read_file(test::fixture("gpsatc/pilot.dat")), {"career", "show"}, "cannot be read: "},
        {"metar.txt", {}, {"import-metar", "metar.txt"}, "metar.txt  -- ERROR] "},
        {"lf.txt", lf_reports, {"import-metar", "lf.txt"}, "lf.txt  -- ERROR] "},
        {"katl-kord.fpl", {}, {"load-plan", "katl-kord.fpl"}, "cannot be read: "},
        {"voices.ini", {}, {"say", "Hello", "--voice", "jim", "--wav", "out.wav"}, "cannot be read: "},
        {"sv98.par", {}, {"settings"}, "The settings could not be read"},
    };
    for (const Reader& r : readers)
      for (const char* fault : {"read error", "pipe", "/dev/zero", "folder", "device"})
        QTest::addRow("%s, %s", r.file, fault)
            << r.file << r.content << QString::fromLatin1(fault) << r.command << r.message;
  }
  void each_reader_refuses_what_it_cannot_read_whole() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    QFETCH(QStringList, command);
    QFETCH(QString, message);
    QTemporaryDir home;
    // Weather in the database, for an import that fails to keep; for any
    // other reader the command once on the whole file, so that what it saves
    // on every run (a window's place) is saved already.
    const bool import = command.first() == u"import-metar";
    const QString path = home.filePath(file);
    if (import) QCOMPARE(test::drive(home, {"import-metar", "metar.txt"}).status, 0);
    if (!content.isEmpty()) test::write_file(path, content);
    if (!import) test::drive(home, command);
    QVERIFY(QFileInfo(path).isFile());
    std::optional<test::ReadFault> read_fault;
    if (fault == u"read error") read_fault.emplace(file, QFileInfo(path).size() / 2);
    else QVERIFY(test::put_stand_in(path, fault));
    const QMap<QString, QByteArray> before = folder_state(home.path());

    const test::DriverRun run = test::drive(home, command);
    read_fault.reset();
    const QString said = run.lines.join(u'\n');
    QVERIFY2(run.status == 1, qPrintable(said));
    QVERIFY2(said.contains(message), qPrintable(said));
    QVERIFY2(said.contains(file), qPrintable(said));
    QCOMPARE(folder_state(home.path()), before);
  }

  // The gauge feed's area read by svdrive feed-show (the gauge opens it the same way).
  void a_pipe_in_place_of_the_feed_area() {
    const test::FeedName feed;
    const QByteArray area = "/dev/shm" + feed.name();
    QCOMPARE(mkfifo(area.constData(), 0600), 0);
    QTemporaryDir home;
    const test::DriverRun run = test::drive(home, {"feed-show"});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.lines.join(u'\n').contains("svdrive feed-show: there is no feed area " + feed.name()),
             qPrintable(run.lines.join(u'\n')));
  }
};

QTEST_MAIN(TestDriveUnreadable)
#include "tst_drive_unreadable.moc"
