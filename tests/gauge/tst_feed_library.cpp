// The feed library over its shared area: the layout a second process sees,
// what it refuses, what a start leaves of an area an earlier run left, and
// the area going with the last sender.
#include "feed_name.h"
#include "gauge/feed/feed_area.h"
#include "gauge/feed/svfeed.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>

using sv::test::FeedName;

namespace {

QByteArray area_bytes(const FeedName& feed) {
  QFile f(QStringLiteral("/dev/shm") + QString::fromLatin1(feed.name()));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

int32_t word_at(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<int32_t>(bytes.constData() + offset);
}

struct stat area_stat(const FeedName& feed) {
  struct stat st {};
  const int fd = shm_open(feed.name().constData(), O_RDONLY, 0);
  fstat(fd, &st);
  close(fd);
  return st;
}

// svdrive feed-show, the area as another process sees it.
QStringList feed_show() {
  QTemporaryDir home;
  QProcess p;
  p.start(QStringLiteral(SV_SVDRIVE), {QStringLiteral("--home"), home.path(), QStringLiteral("feed-show")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

class FeedLibraryTest : public QObject {
  Q_OBJECT
 private slots:
  void another_process_sees_the_layout() {
    FeedName feed;
    QCOMPARE(SVstart(), int16_t(1));
    QCOMPARE(SVputint(5, -20), int16_t(1));
    QCOMPARE(SVputint(6, 44), int16_t(1));
    QCOMPARE(SVputint(7, 1), int16_t(1));
    QCOMPARE(SVputint(12, 9), int16_t(0));
    QCOMPARE(SVputint(-1, 9), int16_t(0));
    QCOMPARE(SVGetint(12), int16_t(0));
    QCOMPARE(SVputstring(1, 0x0000FF00, 4, "KATL"), int16_t(1));
    const QByteArray eighty(80, 'x');
    QCOMPARE(SVputstring(2, 0x000000FF, 80, eighty.constData()), int16_t(1));
    QCOMPARE(SVputstring(3, 0x0000FF00, 9, "AB\0CDEFGH"), int16_t(1));  // stops at the zero
    QCOMPARE(SVputstring(4, 0x0000FF00, 3, "Station"), int16_t(1));     // stops at the length
    QCOMPARE(SVputstring(0, 0x0000FF00, 1, "Z"), int16_t(0));
    QCOMPARE(SVputstring(5, 0x0000FF00, 1, "Z"), int16_t(0));

    const QByteArray b = area_bytes(feed);
    QCOMPARE(b.size(), 1336);
    QCOMPARE(word_at(b, 0), 1);    // FeedValid
    QCOMPARE(word_at(b, 20), -20);  // CourseDev
    QCOMPARE(word_at(b, 24), 44);   // AltDev
    QCOMPARE(word_at(b, 28), 1);    // ColourSet
    QCOMPARE(b.mid(48, 952), QByteArray(952, '\0'));
    QCOMPARE(b.mid(1000, 9), QByteArray("\x00\xff\x00\x00KATL\x00", 9));
    QCOMPARE(b.mid(1084, 4), QByteArray("\xff\x00\x00\x00", 4));
    QCOMPARE(b.mid(1088, 80), QByteArray(79, 'x') + '\0');
    QCOMPARE(b.mid(1172, 3), QByteArray("AB\0", 3));
    QCOMPARE(b.mid(1256, 80), QByteArray("Sta") + QByteArray(77, '\0'));
    QCOMPARE(area_stat(feed).st_mode & 0777, mode_t(0600));

    const QStringList shown = feed_show();
    QVERIFY2(shown.contains(QStringLiteral("area %1 mode 0600 size 1336").arg(QString::fromLatin1(feed.name()))),
             qPrintable(shown.join(u'\n')));
    QVERIFY(shown.contains(QStringLiteral("slot 5 CourseDev -20")));
    QVERIFY(shown.contains(QStringLiteral("slot 7 ColourSet 1")));
    QVERIFY(shown.contains(QStringLiteral("line 1 colour 0x0000ff00 \"KATL\"")));
    QVERIFY(shown.contains(QStringLiteral("line 2 colour 0x000000ff \"%1\"").arg(QString(79, u'x'))));
  }

  // An area no sender holds (its sender was killed) is replaced whole by
  // the next start: nothing of what it held stays.
  void start_replaces_an_area_no_sender_holds_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("short") << 100;
    QTest::newRow("exact") << 1336;
    QTest::newRow("larger") << 4096;
  }
  void start_replaces_an_area_no_sender_holds() {
    QFETCH(int, size);
    FeedName feed;
    const int fd = shm_open(feed.name().constData(), O_RDWR | O_CREAT, 0644);
    QVERIFY(fd >= 0);
    fchmod(fd, 0644);
    QCOMPARE(ftruncate(fd, size), 0);
    const QByteArray junk(size, '\x01');  // pending clicks, the blue set, texts
    QCOMPARE(write(fd, junk.constData(), size), ssize_t(size));

    QCOMPARE(SVstart(), int16_t(1));
    struct stat left {};
    fstat(fd, &left);
    close(fd);
    QCOMPARE(left.st_nlink, nlink_t(0));  // the old area lost its name to the new one
    const QByteArray b = area_bytes(feed);
    QCOMPARE(b.size(), 1336);
    QCOMPARE(word_at(b, 0), 1);
    QCOMPARE(b.mid(4, 1332), QByteArray(1332, '\0'));
    QCOMPARE(SVGetint(1), int16_t(0));
    QCOMPARE(area_stat(feed).st_mode & 0777, mode_t(0600));
  }

  // The last sender to stop takes the area away; while another still feeds it stays.
  void the_last_sender_removes_the_area() {
    FeedName feed;
    QCOMPARE(SVstart(), int16_t(1));
    sv::feed::Area other = sv::feed::open_for_sender(feed.name().toStdString());
    QVERIFY(other);
    SVstop();
    QCOMPARE(SVputint(5, 3), int16_t(0));
    QCOMPARE(area_bytes(feed).size(), 1336);
    QCOMPARE(SVstart(), int16_t(1));  // joins the running sender's area
    SVputint(5, 7);
    QCOMPARE(other.block->slot_values[5], 7);
    sv::feed::close_for_sender(feed.name().toStdString(), other);
    QCOMPARE(area_bytes(feed).size(), 1336);
    SVstop();
    QCOMPARE(area_bytes(feed), QByteArray("(missing)"));
    SVstop();  // a second stop has nothing to do
  }

  void a_start_that_fails_leaves_no_area() {
    FeedName feed;
    QCOMPARE(SVstart(), int16_t(1));
    qputenv("SKYVANE_FEED", "/no/such/area");
    QCOMPARE(SVstart(), int16_t(0));
    QCOMPARE(SVputint(5, 3), int16_t(0));
    QCOMPARE(SVputstring(1, 0, 1, "A"), int16_t(0));
    QCOMPARE(SVGetint(0), int16_t(0));
  }
};

QTEST_GUILESS_MAIN(FeedLibraryTest)
#include "tst_feed_library.moc"
