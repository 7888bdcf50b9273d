/*
 * Checks how fixed-column navaid and airport lines become WPS rows, and how whole files are
 * imported into the WPS table and, when one is given, the waypoint store. nav_line builds one
 * 117-character navaid line, and the parse tests alter single columns of it. The file tests use
 * prepared fixture files, compare the message text and read the table back. The last test shows
 * that an import which cannot finish leaves both the table and the store as they were.
 */
#include "navdb_fixture.h"
#include "planning/navaid_import.h"
#include "planning/wps_table.h"
#include "shared/text_file.h"
#include "shared/waypoint_store.h"
#include "test_context.h"
#include "write_limit.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

using namespace sv;

namespace {

// A navaid line with the position columns filled; the rest as given.
QString nav_line(const QString& lat_sec, QChar lat_tenths, const QString& lon_sec, QChar lon_tenths) {
  // Columns used: ident 0 to 2, name 6 to 22, N/S at 47, latitude 49 to 58 as degrees, minutes and
  // seconds with tenths, E/W at 63, longitude 65 to 75, frequency 108 to 114, and type at 116.
  QString l(117, u' ');
  l.replace(0, 3, QStringLiteral("SEA"));
  l.replace(6, 17, QStringLiteral("SEATTLE          "));
  l.replace(47, 1, QStringLiteral("N"));
  l.replace(49, 10, QStringLiteral("47 27 %1.%2").arg(lat_sec).arg(lat_tenths));
  l.replace(63, 1, QStringLiteral("W"));
  l.replace(65, 11, QStringLiteral("122 18 %1.%2").arg(lon_sec).arg(lon_tenths));
  l.replace(108, 7, QStringLiteral(" 116.80"));
  l.replace(116, 1, QStringLiteral("V"));
  return l;
}

}  // namespace

class TestNavaidImport : public QObject {
  Q_OBJECT
 private slots:
  void seconds_rounding_data() {
    QTest::addColumn<QString>("sec");
    QTest::addColumn<QChar>("tenths");
    QTest::addColumn<QString>("lat");
    // Only a tenths digit above 5 adds a second, and the seconds never carry into the minutes, so
    // 59.7 gives 60. The result is degrees, minutes and seconds written together: 47 27 30 becomes
    // 472730.
    QTest::newRow("tenths 4") << "30" << QChar(u'4') << "472730";
    QTest::newRow("tenths 5 stays") << "30" << QChar(u'5') << "472730";
    QTest::newRow("tenths 6 rounds up") << "30" << QChar(u'6') << "472731";
    QTest::newRow("05 tenths 0") << "05" << QChar(u'0') << "472705";
    QTest::newRow("blank and 5") << " 5" << QChar(u'0') << "472705";
    QTest::newRow("59 tenths 7 gives 60") << "59" << QChar(u'7') << "472760";
    // A tenths column that is not a digit is ignored rather than refusing the line.
    QTest::newRow("tenths not a digit") << "30" << QChar(u'x') << "472730";
  }
  void seconds_rounding() {
    QFETCH(QString, sec);
    QFETCH(QChar, tenths);
    QFETCH(QString, lat);
    const auto row = parse_import_line(nav_line(sec, tenths, QStringLiteral("30"), u'4'), ImportKind::Navaids);
    QVERIFY(row);
    QCOMPARE(row->Lat, lat);
    QCOMPARE(row->Lon, QStringLiteral("1221830"));
    QCOMPARE(int(row->WE), -1);
    QCOMPARE(int(row->NS), -1);
  }

  void hemisphere_letters_data() {
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QString>("we");
    QTest::addColumn<int>("want_ns");
    QTest::addColumn<int>("want_we");
    // Only upper-case N and W give -1; S, E, blanks and lower case all give 0.
    QTest::newRow("N W") << "N" << "W" << -1 << -1;
    QTest::newRow("S E") << "S" << "E" << 0 << 0;
    QTest::newRow("blanks") << " " << " " << 0 << 0;
    QTest::newRow("lower case") << "n" << "w" << 0 << 0;
  }
  void hemisphere_letters() {
    QFETCH(QString, ns);
    QFETCH(QString, we);
    QFETCH(int, want_ns);
    QFETCH(int, want_we);
    QString line = nav_line(QStringLiteral("30"), u'0', QStringLiteral("30"), u'0');
    line.replace(47, 1, ns);
    line.replace(63, 1, we);
    const auto row = parse_import_line(line, ImportKind::Navaids);
    QCOMPARE(int(row->NS), want_ns);
    QCOMPARE(int(row->WE), want_we);
  }

  void names_and_types() {
    const QString vor = nav_line(QStringLiteral("30"), u'0', QStringLiteral("30"), u'0');
    const auto v = parse_import_line(vor, ImportKind::Navaids);
    // A VOR's name is its 17 name columns, padding included, followed by the ident in brackets.
    QCOMPARE(v->Name, QStringLiteral("SEATTLE          (SEA)"));  // padding kept, 22 characters
    QCOMPARE(v->Type, QStringLiteral("V"));
    QCOMPARE(*v->Frequency, 116.8);

    QString ndb = vor;
    ndb.replace(116, 1, QStringLiteral("N"));
    ndb.replace(108, 7, QStringLiteral("    359"));
    const auto n = parse_import_line(ndb, ImportKind::Navaids);
    // An NDB keeps the bare name without the ident.
    QCOMPARE(n->Name, QStringLiteral("SEATTLE          "));
    QCOMPARE(*n->Frequency, 359.0);

    QString other = vor;
    other.replace(116, 1, QStringLiteral("T"));
    other.replace(108, 7, QStringLiteral("    abc"));
    const auto t = parse_import_line(other, ImportKind::Navaids);  // no frequency needed for other types
    QVERIFY(t);
    QVERIFY(!t->Frequency);

    // The same line read as an airport takes 30 name columns from column 6, type A and frequency
    // 0, ignoring the type column.
    const auto apt = parse_import_line(vor, ImportKind::Airports);
    QCOMPARE(apt->Name, vor.mid(6, 30));
    QCOMPARE(apt->Type, QStringLiteral("A"));
    QCOMPARE(*apt->Frequency, 0.0);
  }

  void lines_that_cannot_be_stored_data() {
    QTest::addColumn<QString>("line");
    const QString good = nav_line(QStringLiteral("30"), u'0', QStringLiteral("30"), u'0');
    QTest::newRow("empty") << QString();
    QTest::newRow("garbage") << QStringLiteral("%%%% not a navaid line at all, nothing in the columns %%%%");
    QString bad_deg = good;
    bad_deg.replace(49, 2, QStringLiteral("4x"));
    QTest::newRow("degrees not a number") << bad_deg;
    QString vor_freq = good;
    vor_freq.replace(108, 7, QStringLiteral("       "));
    QTest::newRow("VOR without a frequency") << vor_freq;
    // Cutting at 70 ends the line inside the longitude columns, which run to 75.
    QTest::newRow("cut inside the longitude") << good.left(70);
  }
  void lines_that_cannot_be_stored() {
    QFETCH(QString, line);
    QVERIFY(!parse_import_line(line, ImportKind::Navaids));
  }

  void navaid_file() {
    test::TestContext t;
    Database db(t.folder);
    WaypointStore& store = t.state.waypoints;
    // Passing the store also appends each stored row to it.
    const ImportResult r = import_wps_file(db, test::fixture(QStringLiteral("planning/navaids.nav")), ImportKind::Navaids, &store);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.counts.read, 6);
    QCOMPARE(r.counts.stored, 3);
    QCOMPARE(r.counts.skipped, 3);
    QCOMPARE(import_message(ImportKind::Navaids, r.counts),
             QStringLiteral("3 NAV aids loaded.\n3 of the 6 lines read were skipped: their position or frequency "
                            "could not be read."));

    const QList<WpsRow> rows = test::wps_table_rows(t.folder);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].Name, QStringLiteral("SEATTLE          (SEA)"));
    QCOMPARE(rows[0].Group, QStringLiteral("US"));
    QCOMPARE(rows[1].Type, QStringLiteral("N"));
    QCOMPARE(rows[2].Type, QString());  // a short line has no type
    QVERIFY(!rows[2].Frequency);

    QCOMPARE(store.WaypCount, 3);
    // The store is indexed from 1, and its frequency text drops trailing zeros: 116.80 becomes
    // 116.8.
    QCOMPARE(store.WaypText[1][2], QStringLiteral("116.8"));
    QCOMPARE(store.WaypText[2][2], QStringLiteral("362"));
    QCOMPARE(store.WaypText[3][2], QString());
    // The stored longitude is in decimal degrees with west negative: 122 + 18/60 + 30/3600 =
    // 122.308333.
    QVERIFY(qAbs(store.WaypPos[1][1] + 122.308333) < 1e-6);
  }

  void airport_file() {
    test::TestContext t;
    Database db(t.folder);
    WaypointStore& store = t.state.waypoints;
    const ImportResult r = import_wps_file(db, test::fixture(QStringLiteral("planning/airports.apt")), ImportKind::Airports, &store);
    QVERIFY(r.ok);
    QCOMPARE(import_message(ImportKind::Airports, r.counts), QStringLiteral("2 airports loaded."));
    QCOMPARE(store.WaypText[1][0], QStringLiteral("A"));
    // Airport names keep their trailing blanks up to the full 30 columns, and airports have empty
    // frequency text.
    QCOMPARE(store.WaypText[1][1], QStringLiteral("Seattle Tacoma Intl (KSEA)    "));
    QCOMPARE(store.WaypText[1][2], QString());
    // A south latitude is stored negative and an east longitude positive.
    QVERIFY(store.WaypPos[2][0] < -33.9 && store.WaypPos[2][1] > 151.1);  // south and east
  }

  void empty_file_and_missing_file() {
    test::TestContext t;
    Database db(t.folder);
    const ImportResult empty = import_wps_file(db, test::fixture(QStringLiteral("planning/empty.nav")), ImportKind::Navaids, nullptr);
    QVERIFY(empty.ok);
    QCOMPARE(import_message(ImportKind::Navaids, empty.counts), QStringLiteral("0 NAV aids loaded."));
    const ImportResult missing = import_wps_file(db, t.folder.path(QStringLiteral("none.nav")), ImportKind::Navaids, nullptr);
    // A missing file fails, and its error names the file.
    QVERIFY(!missing.ok);
    QVERIFY(missing.error.contains(QStringLiteral("none.nav")));
  }

  void full_store_keeps_the_rows() {
    test::TestContext t;
    WaypointStore& store = t.state.waypoints;
    // With one free place the store fills to capacity, yet the import still succeeds and the table
    // receives all three rows.
    store.WaypCount = kWaypCapacity - 1;
    Database db(t.folder);
    const ImportResult r = import_wps_file(db, test::fixture(QStringLiteral("planning/navaids.nav")), ImportKind::Navaids, &store);
    QVERIFY(r.ok);
    QCOMPARE(store.WaypCount, kWaypCapacity);
    QCOMPARE(test::wps_table_rows(t.folder).size(), 3);
  }

  void failed_write_leaves_the_table_as_it_was() {
    test::TestContext t;
    {
      Database db(t.folder);
      // The first import runs in its own scope, so its Database is closed before the next one
      // opens; it leaves two airport rows.
      QVERIFY(import_wps_file(db, test::fixture(QStringLiteral("planning/airports.apt")), ImportKind::Airports, nullptr).ok);
    }
    // A file of many lines into a disk that takes no more.
    QStringList lines;
    const QString line = nav_line(QStringLiteral("30"), u'0', QStringLiteral("30"), u'0');
    // 20000 copies of one valid line make a file far larger than the write limit allows.
    for (int i = 0; i < 20000; ++i) lines.append(line);
    const QString big = t.folder.path(QStringLiteral("big.nav"));
    QVERIFY(text::write_lines(big, lines));
    WaypointStore& store = t.state.waypoints;
    {
      Database db(t.folder);
      // The limit is set 4096 bytes above the database file's present size, so the import cannot
      // write all its rows.
      test::WriteLimit limit(QFileInfo(t.folder.path(QLatin1String(kDatabaseFile))).size() + 4096);
      const ImportResult r = import_wps_file(db, big, ImportKind::Navaids, &store);
      QVERIFY(!r.ok);
    }
    // The failed import adds nothing to the store and keeps the two earlier airport rows, so the
    // table is not left half-written.
    QCOMPARE(store.WaypCount, 0);
    QCOMPARE(test::wps_table_rows(t.folder).size(), 2);
  }
};

QTEST_GUILESS_MAIN(TestNavaidImport)
#include "tst_navaid_import.moc"
