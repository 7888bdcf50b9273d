// A pipe or a device where a file is expected: every command that reads the
// file returns at once with the message it gives for an unreadable file, and
// the pipe or device is left as it was. A plain open of a pipe would wait for
// a writer for ever, and a device may never end.
#include "driver_run.h"
#include "feed_name.h"
#include "test_context.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace sv;

class TestDriveNotAFile : public QObject {
  Q_OBJECT
 private slots:
  void a_pipe_or_device_in_place_of_a_file_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");  // the message shown, empty where the program reports nothing
    const QStringList config{"metar-config", "--own"};
    for (const char* kind : {"pipe", "device"}) {
      const QString k = QLatin1String(kind);
      QTest::addRow("int.cfg, %s", kind) << "int.cfg" << k << config << 1
                                         << "The configuration could not be read, so it was not saved.";
      // The URL list that cannot be read adds no address, and says nothing.
      QTest::addRow("metlist.txt, %s", kind) << "metlist.txt" << k << config << 0 << "";
      QTest::addRow("check.txt, %s", kind) << "check.txt" << k << QStringList{"checklist", "open"} << 1
                                           << "no checklist: check.txt is missing or cannot be read";
      QTest::addRow("pilot.dat, %s", kind) << "pilot.dat" << k << QStringList{"career", "show"} << 1
                                           << "pilot.dat cannot be read: it is not a file.";
    }
  }
  void a_pipe_or_device_in_place_of_a_file() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QStringList, command);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.path()));
    const QString path = home.filePath(file);
    if (kind == QLatin1String("pipe")) QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    const test::DriverRun run = test::drive(home, command);
    const QString said = run.lines.join(u'\n');
    QVERIFY2(run.status == status, qPrintable(said));
    if (!message.isEmpty()) QVERIFY2(said.contains(message), qPrintable(said));
    if (status != 0) QVERIFY2(said.contains(file), qPrintable(said));
    const QFileInfo after(path);
    QVERIFY(kind == QLatin1String("pipe") ? !after.isFile() && after.exists() : after.isSymLink());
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

QTEST_MAIN(TestDriveNotAFile)
#include "tst_drive_not_a_file.moc"
