// The gauge svgps.gau hosted by the panel on an area the feed library wrote:
// pointers, scales, text lines, clicks and the opening of the area.
#include "feed_name.h"
#include "gauge/feed/svfeed.h"
#include "gauge/host/panel_host.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>

using sv::PanelHost;
using sv::test::FeedName;

namespace {

std::unique_ptr<PanelHost> hosted(PanelHost::Options options = {}) {
  QString error;
  auto host = PanelHost::open(QStringLiteral(SV_GAUGE_FILE), &error, options);
  if (!host) qFatal("%s", qPrintable(error));
  host->create();
  return host;
}

// Elements are numbered from 1, as the tests count them, so element n is entry n - 1 of the host's
// list.
const SvElement& element(const PanelHost& host, int n) { return *host.elements().at(n - 1)->element; }
bool hidden(const PanelHost& host, int n) { return host.elements().at(n - 1)->hidden(); }
double value(const PanelHost& host, int n) { return element(host, n).value; }
const SvTextElement& line(const PanelHost& host, int n) {
  return reinterpret_cast<const SvTextElement&>(element(host, n + 1));
}
// A QByteArray built from a char pointer copies up to the first zero byte, so this is the text as
// the gauge ended it.
QByteArray text(const PanelHost& host, int n) { return QByteArray(line(host, n).buffer); }
QPoint line_centre(int n) { return QPoint(11 + 315, 14 + 40 * (n - 1) + 20); }

// The face without a feed: four empty lines, no scales or pointers.
bool shows_no_feed(const PanelHost& host) {
  for (int n = 1; n <= 4; ++n)
    if (!text(host, n).isEmpty()) return false;
  // Elements 6 to 11 are the two scales (6 and 8) and the four pointers: 7 and 11 for course, 9
  // and 10 for altitude.
  for (int n = 6; n <= 11; ++n)
    if (!hidden(host, n)) return false;
  return true;
}

// Reads /proc/self/fd, so this works on Linux only. The listing opens a descriptor of its own, but
// it does so on every call, so two counts still compare fairly.
int open_descriptors() { return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size()); }

// Waits up to 30 seconds and keeps only the non-empty lines of standard output. Standard error is
// dropped, and a tool that does not start gives an empty list.
QStringList tool_lines(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

class PanelHostTest : public QObject {
  Q_OBJECT
 private slots:
  // Slots 5, 6 and 7 take course, altitude and colour. The altitude rows fit 100 + 1.26 × alt: 79
  // gives 199.54 and -85 gives -7.1. The pointer's top is 14 plus value × 0.84 with the fraction
  // dropped (199.54 gives 167, 112.6 gives 94), and the -85 row stays at 14. Course 30 gives
  // 103.2, which is 3.44 per unit, while 100 and -160 stop at ±309.6. 65541 is 5 above 65536, so
  // the 16-bit slot reads 5.
  void pointers_and_scales_data() {
    QTest::addColumn<int>("course");
    QTest::addColumn<int>("alt");
    QTest::addColumn<int>("colour");
    QTest::addColumn<double>("course_value");
    QTest::addColumn<double>("alt_value");
    QTest::addColumn<int>("alt_top");
    QTest::newRow("course 100 stops at +309.6") << 100 << 0 << 0 << 309.6 << 100.0 << 14 + 84;
    QTest::newRow("course -160 stops at -309.6") << -160 << 0 << 0 << -309.6 << 100.0 << 14 + 84;
    QTest::newRow("alt 79") << 0 << 79 << 0 << 0.0 << 199.54 << 14 + 167;
    QTest::newRow("alt -85 is drawn at the top") << 0 << -85 << 0 << 0.0 << -7.1 << 14;
    QTest::newRow("alt 65541 reads as 5") << 0 << 65541 << 0 << 0.0 << 106.3 << 14 + 89;
    QTest::newRow("blue set") << 30 << 10 << 1 << 103.2 << 112.6 << 14 + 94;
  }
  void pointers_and_scales() {
    QFETCH(int, course);
    QFETCH(int, alt);
    QFETCH(int, colour);
    QFETCH(double, course_value);
    QFETCH(double, alt_value);
    QFETCH(int, alt_top);
    FeedName feed;
    QVERIFY(SVstart());
    SVputint(5, course);
    SVputint(6, alt);
    SVputint(7, colour);
    // The host is opened only after the slots are written, so its first frame already reads them.
    auto host = hosted();
    host->frame();

    const bool blue = colour == 1;
    // Colour 1 selects the blue pointers 11 and 10, and any other value keeps the green 7 and 9.
    // The unused pair must stay hidden.
    const int course_pointer = blue ? 11 : 7, alt_pointer = blue ? 10 : 9;
    QCOMPARE(value(*host, 6), double(colour));  // scale pictures: image 0 green, 1 blue
    QCOMPARE(value(*host, 8), double(colour));
    QVERIFY(!hidden(*host, 6) && !hidden(*host, 8));
    QVERIFY(!hidden(*host, course_pointer) && !hidden(*host, alt_pointer));
    QVERIFY(hidden(*host, blue ? 7 : 11) && hidden(*host, blue ? 9 : 10));
    // qFuzzyCompare cannot compare against zero, so both sides are shifted by 1.0 for the rows
    // whose course is 0.
    QVERIFY(qFuzzyCompare(1.0 + value(*host, course_pointer), 1.0 + course_value));
    QVERIFY(qFuzzyCompare(value(*host, alt_pointer), alt_value));
    // The altitude pointer moves only up and down: x stays 670 while y follows the value.
    QCOMPARE(host->elements().at(alt_pointer - 1)->place(), QPoint(670, alt_top));
  }

  void feed_not_valid_hides_scales_and_pointers_only() {
    FeedName feed;
    QVERIFY(SVstart());
    // Slot 0 at 0 marks the feed as not valid. The text line written next must still show; only
    // elements 6 to 11 go.
    SVputint(0, 0);
    SVputstring(2, 0x0000FF00, 8, "Hdg: 312");
    auto host = hosted();
    host->frame();
    for (int n = 6; n <= 11; ++n) QVERIFY2(hidden(*host, n), qPrintable(QString::number(n)));
    QCOMPARE(text(*host, 2), QByteArray("Hdg: 312"));
  }

  // The gauge runs two frames before any area exists, then must pick up the area at the first
  // frame after SVstart. Element 2 reads 1.0 on the frame its text changes, and slot 11 reads 1
  // once the gauge has seen the feed.
  void data_at_the_first_update_after_the_feed_starts() {
    FeedName feed;
    auto host = hosted();
    host->frame();
    host->frame();
    QVERIFY(shows_no_feed(*host));

    QVERIFY(SVstart());
    SVputstring(1, 0x0000FF00, 4, "KATL");
    host->frame();
    QCOMPARE(text(*host, 1), QByteArray("KATL"));
    QCOMPARE(value(*host, 2), 1.0);
    QVERIFY(!hidden(*host, 7));
    QCOMPARE(SVGetint(11), int16_t(1));  // GaugeAlive
  }

  // kill() clears slot 11. Once the area's file is renamed, opening it by name would fail, so the
  // text reaching the recreated gauge shows that the mapping of the first opening was kept. The
  // renamed file is unlinked at the end.
  void a_gauge_created_again_keeps_its_view() {
    FeedName feed;
    QVERIFY(SVstart());
    SVputstring(1, 0x0000FF00, 4, "KATL");
    auto host = hosted();
    host->frame();
    host->kill();
    QCOMPARE(SVGetint(11), int16_t(0));
    // With the area under another name, only the view kept from the first opening reaches it.
    const QByteArray moved = "/dev/shm" + feed.name() + "-moved";
    QCOMPARE(rename("/dev/shm" + feed.name(), moved.constData()), 0);
    host->create();
    host->frame();
    QCOMPARE(SVGetint(11), int16_t(1));
    QCOMPARE(text(*host, 1), QByteArray("KATL"));
    unlink(moved.constData());
  }

  // The feed stops: the gauge lets its view go and shows no feed, then picks
  // up the area of the next start.
  void a_stopped_feed_shows_no_feed_until_the_next_start() {
    FeedName feed;
    QVERIFY(SVstart());
    SVputstring(1, 0x0000FF00, 4, "KATL");
    auto host = hosted();
    host->frame();
    // Counted while the first area is mapped. After the stop and the new start the count must be
    // the same, not one area's worth higher.
    const int with_view = open_descriptors();
    SVstop();
    host->frame();
    QVERIFY(shows_no_feed(*host));
    QVERIFY(SVstart());
    SVputstring(1, 0x0000FF00, 4, "KORD");
    host->frame();
    QCOMPARE(text(*host, 1), QByteArray("KORD"));
    QVERIFY(!hidden(*host, 7));
    QCOMPARE(open_descriptors(), with_view);  // the ended area's descriptors are closed
  }

  void an_unchanged_text_still_takes_its_colour() {
    FeedName feed;
    QVERIFY(SVstart());
    SVputstring(4, 0x0000FF00, 7, "Station");
    auto host = hosted();
    host->frame();
    // A text element's value is 1 on the frame its text changes and 0 on the next. A new colour
    // with the same text keeps 0 but must still reach the element, whose length limit is the
    // 630-pixel width in characters.
    QCOMPARE(value(*host, 5), 1.0);
    host->frame();
    QCOMPARE(value(*host, 5), 0.0);
    SVputstring(4, 0x000000FF, 7, "Station");
    host->frame();
    QCOMPARE(value(*host, 5), 0.0);
    QCOMPARE(line(*host, 4).colour, 0x000000FFu);
    QCOMPARE(line(*host, 4).max_length, int16_t(630 / PanelHost::kCharWidth));
  }

  void a_text_stays_within_its_buffer() {
    FeedName feed;
    QVERIFY(SVstart());
    const QByteArray long_text(79, 'w');
    SVputstring(3, 0x0000FF00, 79, long_text.constData());
    // With options {16, false}, the 79 characters written arrive as 15. The next frame reads 0, so
    // the cut text is not taken as changed on every frame.
    auto host = hosted({16, false});
    host->frame();
    QCOMPARE(text(*host, 3), QByteArray(15, 'w'));
    host->frame();
    QCOMPARE(value(*host, 4), 0.0);
  }

  // Two clicks before the feed looks give one request; a line without an area takes none.
  void clicks_ask_once() {
    FeedName feed;
    QVERIFY(SVstart());
    auto host = hosted();
    host->frame();
    QVERIFY(host->press(line_centre(1)));
    QVERIFY(host->press(line_centre(1)));
    QCOMPARE(SVGetint(1), int16_t(1));
    SVputint(1, 0);  // the sender has acted on it
    QCOMPARE(SVGetint(1), int16_t(0));
    QVERIFY(!host->press(line_centre(2)));
    QCOMPARE(SVGetint(2), int16_t(0));
    QVERIFY(host->press(line_centre(4)));
    QCOMPARE(SVGetint(2), int16_t(1));
    QCOMPARE(host->cursor_at(line_centre(4)), SV_CURSOR_HAND);
    QCOMPARE(host->cursor_at(line_centre(3)), SV_CURSOR_NONE);
  }

  void a_foreign_short_area_is_never_mapped() {
    FeedName feed;
    // A 100-byte area filled with 0x01 bytes is made under the feed's name before the gauge
    // starts. A thousand frames must neither grow the descriptor count nor show anything but the
    // empty face.
    const int fd = shm_open(feed.name().constData(), O_RDWR | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(ftruncate(fd, 100), 0);
    const QByteArray ones(100, '\x01');
    QCOMPARE(write(fd, ones.constData(), 100), ssize_t(100));
    close(fd);

    auto host = hosted();
    host->frame();
    const int before = open_descriptors();
    for (int i = 0; i < 1000; ++i) host->frame();
    QCOMPARE(open_descriptors(), before);
    QVERIFY(shows_no_feed(*host));
  }

  void the_canvas_shows_the_face_and_the_lines() {
    FeedName feed;
    QVERIFY(SVstart());
    SVputstring(1, 0x0000FF00, 4, "MMMM");
    auto host = hosted();
    host->frame();
    const QImage& canvas = host->canvas();
    QCOMPARE(canvas.size(), QSize(723, 240));
    QCOMPARE(canvas.pixelColor(500, 30), QColor(8, 8, 8));  // the face beside the short text
    int green = 0;
    for (int y = 14; y < 54; ++y)
      for (int x = 11; x < 11 + 4 * PanelHost::kCharWidth; ++x) green += canvas.pixelColor(x, y) == QColor(0, 255, 0);
    QVERIFY2(green > 50, qPrintable(QString::number(green)));
  }

  void the_gauge_is_a_plain_library() {
    // readelf -d lists the libraries the gauge needs, and none of the NEEDED lines may name Qt.
    const QStringList needed = tool_lines(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(SV_GAUGE_FILE)});
    QVERIFY(!needed.isEmpty());
    QVERIFY2(needed.filter(QStringLiteral("NEEDED")).filter(QStringLiteral("Qt")).isEmpty(), qPrintable(needed.join(u'\n')));
    QStringList exported;
    for (const QString& l : tool_lines(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(SV_GAUGE_FILE)}))
      exported.append(l.section(u' ', 2));
    exported.sort();
    QCOMPARE(exported, QStringList({"GaugeResources", "ImportTable", "Linkage", "_ImportTable", "_Linkage"}));
  }

  void a_file_that_is_no_gauge_is_named() {
    QTemporaryDir dir;
    const QString note = dir.filePath(QStringLiteral("svgps.gau"));
    QFile f(note);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Stand-in for the panel gauge\n");
    f.close();
    QString error;
    // A text file named like the gauge is refused with its path in the message, and a bare name is
    // refused with a request for an absolute path.
    QVERIFY(!PanelHost::open(note, &error, {}));
    QVERIFY2(error.startsWith(note + QStringLiteral(" is not a panel gauge")), qPrintable(error));
    QVERIFY(!PanelHost::open(QStringLiteral("svgps.gau"), &error, {}));
    QVERIFY2(error.contains(QStringLiteral("absolute path")), qPrintable(error));
  }
};

QTEST_MAIN(PanelHostTest)
#include "tst_panel_host.moc"
