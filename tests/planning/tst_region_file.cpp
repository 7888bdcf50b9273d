/*
 * Tests the region-file reader and writer. Load_Region_File reads the file named in parms.CustomDB
 * from the test folder into state.region and shows kRegionFileError when it fails.
 * read_region_lines parses split text lines into a LoadRegion, and region_lines turns a LoadRegion
 * back into sixteen text lines. The failure cases set WestLon and EastLon to 7 first, so each case
 * shows which members a failed read had already written.
 */
#include "planning/region_file.h"
#include "shared/text_file.h"
#include "test_context.h"

#include <QTest>

using namespace sv;

namespace {
// Sixteen CRLF-ended lines in member order: west longitude 10 with two flags, east 20 with two
// flags, north 50, south 40, then the flags that follow.
const QByteArray kEast = "10\r\n1\r\n1\r\n20\r\n1\r\n0\r\n50\r\n1\r\n1\r\n40\r\n0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n";
}

class TestRegionFile : public QObject {
  Q_OBJECT
 private slots:
  void reads_the_sixteen_members() {
    test::TestContext t;
    // Spaces around the first value, fractional flags and a seventeenth line are all accepted: no
    // message appears, and the values are read.
    t.put(QStringLiteral("east.ptn"), " 10 \r\n1\r\n1\r\n20\r\n1\r\n0\r\n50\r\n1.5\r\n2.5\r\n40\r\n0\r\n1\r\n1\r\n1\r\n1\r\n1\r\nextra\r\n");
    t.state.parms.CustomDB = QStringLiteral("east.ptn");
    Load_Region_File(t.ctx);
    QVERIFY(t.box.shown.isEmpty());
    const LoadRegion& r = t.state.region;
    QCOMPARE(r.WestLon, 10);
    QCOMPARE(r.EastLon, 20);
    QCOMPARE(r.NorthMore, int16_t(2));     // 1.5 rounds to 2
    QCOMPARE(r.NorthIsNorth, int16_t(2));  // and so does 2.5
    QCOMPARE(r.SouthLat, 40);
    QCOMPARE(r.InclApt, int16_t(1));
  }

  void failures_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("west");  // WestLon after the failure
    QTest::addColumn<int>("east");
    // The last "1\r\n" in kEast is its final line, so left() keeps only fifteen lines. The 7/7
    // result shows that a short file writes no member.
    QTest::newRow("15 lines change nothing") << kEast.left(kEast.lastIndexOf("1\r\n")) << "east.ptn" << 7 << 7;
    QTest::newRow("bad line 4 keeps lines 1 to 3") << QByteArray("10\r\n1\r\n1\r\nx\r\n") + kEast.mid(12) << "east.ptn" << 10 << 7;
    QTest::newRow("flag out of 16 bits") << QByteArray("10\r\n99999\r\n") + kEast.mid(7) << "east.ptn" << 10 << 7;
    // The file content is valid, but a name that leads out of the program folder still fails and
    // changes nothing.
    QTest::newRow("outside the program folder") << kEast << "../east.ptn" << 7 << 7;
    // An empty file cell makes failures() skip writing east.ptn, so the named file does not exist.
    QTest::newRow("missing file") << QByteArray() << "none.ptn" << 7 << 7;
  }
  void failures() {
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(int, west);
    QFETCH(int, east);
    test::TestContext t;
    // Only a non-empty file is written. This is what makes the missing-file row work.
    if (!file.isEmpty()) t.put(QStringLiteral("east.ptn"), file);
    // The value 7 is not in any file, so a 7 that survives means the load left that member alone.
    t.state.region.WestLon = 7;
    t.state.region.EastLon = 7;
    t.state.parms.CustomDB = name;
    Load_Region_File(t.ctx);
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kRegionFileError)});
    QCOMPARE(t.state.region.WestLon, west);
    QCOMPARE(t.state.region.EastLon, east);
  }

  void written_lines() {
    LoadRegion r;
    // In this round trip region_lines pads the first value as " 10 ". The trimmed values come back
    // in the order they were read.
    QVERIFY(read_region_lines(text::split_lines(QString::fromLatin1(kEast)), r));
    const QStringList lines = region_lines(r);
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[0], QStringLiteral(" 10 "));
    QStringList trimmed;
    for (const QString& l : lines) trimmed.append(l.trimmed());
    QCOMPARE(trimmed.join(u','), QStringLiteral("10,1,1,20,1,0,50,1,1,40,0,1,1,1,1,1"));
  }
};

QTEST_GUILESS_MAIN(TestRegionFile)
#include "tst_region_file.moc"
