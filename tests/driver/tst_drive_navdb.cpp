/*
 * Runs the navigation database commands of the driver in a fresh temporary program folder and
 * checks their printed counts, matches and exit statuses. A local drive wrapper keeps only the
 * printed lines and hands the status back through an optional pointer, and count_of reads the
 * number from a "KEY number" line. load-waypoints is refused until weather has been imported, so
 * the tests that load waypoints import metar.txt first.
 */
#include "driver_run.h"
#include "test_context.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

// The message a failed pattern-file load is expected to print.
constexpr auto kRegionError = "[Skyvane 98] There was an error loading your Custom Database file.";

// status may be null when the caller only wants the printed lines.
QStringList drive(const QTemporaryDir& home, const QStringList& args, int* status = nullptr) {
  const test::DriverRun r = test::drive(home, args);
  if (status) *status = r.status;
  return r.lines;
}

// Returns the number on the first line that starts with the key and a space, or -1 when there is
// no such line. For "total 12345" with key "total", mid(6) leaves 12345. A non-numeric tail reads
// as 0.
int count_of(const QStringList& lines, const QString& key) {
  for (const QString& l : lines)
    if (l.startsWith(key + u' ')) return l.mid(key.size() + 1).toInt();
  return -1;
}

}  // namespace

// The navigation database commands on a new program folder with the shipped data.
class TestDriveNavdb : public QObject {
  Q_OBJECT
 private slots:
  void load_and_find_in_the_shipped_store() {
    QTemporaryDir home;
    int status = -1;
    // Without imported weather, load-waypoints prints this message first and exits with status 1.
    QCOMPARE(drive(home, {"load-waypoints"}, &status).first(), QStringLiteral("[Skyvane 98] No weather has been loaded."));
    QCOMPARE(status, 1);

    drive(home, {"import-metar", home.filePath(QStringLiteral("metar.txt"))});
    const QStringList all = drive(home, {"load-waypoints", "--region", "2"}, &status);
    QCOMPARE(status, 0);
    QVERIFY2(count_of(all, QStringLiteral("total")) > 10000, qPrintable(all.join(u'|')));
    QVERIFY(count_of(all, QStringLiteral("V")) > 3000);
    QVERIFY(count_of(all, QStringLiteral("A")) > 5000);
    // Only C needs the imported weather; V and A come from the shipped store.
    QVERIFY(count_of(all, QStringLiteral("C")) > 100);  // the stations of the sample weather
    const QStringList none = drive(home, {"load-waypoints", "--region", "3"});
    // With region 3 the total is the weather stations alone.
    QCOMPARE(count_of(none, QStringLiteral("total")), count_of(all, QStringLiteral("C")));
    // Region 0 loads fewer entries than region 2.
    QVERIFY(count_of(drive(home, {"load-waypoints", "--region", "0"}), QStringLiteral("total")) <
            count_of(all, QStringLiteral("total")));

    const QStringList found = drive(home, {"find", "ATL", "--next", "100"});
    // The store keeps whole seconds: 33 37 44.8 N reads 33 37 45.
    QVERIFY(found.contains(QStringLiteral("Atlanta          (ATL)-V lat=33.6292 lon=-84.4350 freq=116.9")));
    bool airport = false;
    for (const QString& l : found) airport = airport || l.startsWith(QStringLiteral("Hartsfield Jackson Atla (KATL)"));
    QVERIFY(airport);
    // The listing ends with this line once the matches run out.
    QCOMPARE(found.last(), QStringLiteral("No more matches."));
    drive(home, {"find", "QQQQQQ"}, &status);
    QCOMPARE(status, 1);  // nothing found
  }

  // A FILE is the path the shell gives; a bare name not there lies in the program folder.
  void pattern_files_resolve_like_every_file_argument() {
    QTemporaryDir home;
    int status = -1;
    drive(home, {"import-metar", "metar.txt"}, &status);
    QCOMPARE(status, 0);
    const QStringList missing = drive(home, {"load-waypoints", "--ptn", "none.ptn"}, &status);
    QVERIFY(!missing.filter(QLatin1String(kRegionError)).isEmpty());
    QCOMPARE(status, 1);  // after its error box

    QTemporaryDir elsewhere;
    // Sixteen "0" lines, written to a folder other than the program folder.
    const QString east = test::write_file(elsewhere.filePath(QStringLiteral("east.ptn")),
                                          "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                                          "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    drive(home, {"load-waypoints", "--ptn", east}, &status);
    QCOMPARE(status, 0);
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("east.ptn"))));  // copied in
    drive(home, {"load-waypoints", "--ptn", "east.ptn"}, &status);   // the folder's own copy
    QCOMPARE(status, 0);
    // The source now differs from the copy already in the program folder.
    test::write_file(east, "1\r\n");
    drive(home, {"load-waypoints", "--ptn", east}, &status);  // would replace another east.ptn
    QCOMPARE(status, 1);
    // The refused load left the folder's copy with its original content.
    QCOMPARE(test::read_file(home.filePath(QStringLiteral("east.ptn"))).left(3), QByteArray("0\r\n"));
  }

  void import_counts() {
    QTemporaryDir home;
    // The fixture holds six records, and three of them are skipped.
    const QStringList out = drive(home, {"import-navaids", test::fixture(QStringLiteral("planning/navaids.nav"))});
    QCOMPARE(out.first(), QStringLiteral("3 NAV aids loaded."));
    QCOMPARE(out.last(), QStringLiteral("read=6 stored=3 skipped=3"));
    QCOMPARE(drive(home, {"import-airports", test::fixture(QStringLiteral("planning/airports.apt"))}).last(),
             QStringLiteral("read=2 stored=2 skipped=0"));
    int status = 0;
    // An import from a file that does not exist exits with status 1.
    drive(home, {"import-airports", home.filePath(QStringLiteral("none.apt"))}, &status);
    QCOMPARE(status, 1);
  }
};

// The tests drive the program without creating a GUI application object.
QTEST_GUILESS_MAIN(TestDriveNavdb)
#include "tst_drive_navdb.moc"
