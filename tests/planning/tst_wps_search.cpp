/*
 * Tests the name search. NamePattern matches a name against *, ?, #, bracket sets and ranges,
 * ignoring case and accents, and treats quotes, %, _ and backslash as plain characters. Its
 * like_prefilter must let SQLite's LIKE admit every name the pattern matches. The cursor tests
 * call wps_open before wps_find_first, which stores the criteria and stops on the first match;
 * wps_find_next then moves forward until NotFound clears the current row. Each case puts its rows
 * into a fresh TestContext folder.
 */
#include "navdb_fixture.h"
#include "planning/name_pattern.h"
#include "planning/wps_search.h"
#include "test_context.h"

#include <QTest>

using namespace sv;

class TestWpsSearch : public QObject {
  Q_OBJECT
 private slots:
  // Each pattern is wrapped in * as a find wraps its text. ? needs exactly one character, # one
  // digit, and [!...] excludes its set.
  void pattern_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("match");
    QTest::newRow("contains") << "*LAX*" << "KLAXON" << true;
    QTest::newRow("case ignored") << "*atl*" << "ATLANTA" << true;
    QTest::newRow("empty text matches all") << "**" << "anything" << true;
    QTest::newRow("empty name") << "**" << "" << true;
    QTest::newRow("not contained") << "*XYZ*" << "ATLANTA" << false;
    QTest::newRow("? one character") << "*A?L*" << "ABLE" << true;
    QTest::newRow("? needs a character") << "*ATL?*" << "ATL" << false;
    QTest::newRow("# a digit") << "*K#*" << "K7 FIX" << true;
    QTest::newRow("# not a letter") << "*K#*" << "KX" << false;
    QTest::newRow("set") << "*[BC]OS*" << "BOSTON" << true;
    QTest::newRow("range, case ignored") << "*[a-c]os*" << "COSTA" << true;
    QTest::newRow("negated set") << "*[!B]OS*" << "BOSTON" << false;
    QTest::newRow("star inside") << "*SEA*(SEA)*" << "SEATTLE     (SEA)" << true;
    QTest::newRow("star backtracks") << "*AB*AC*" << "ABABAC" << true;
    QTest::newRow("double quote is a character") << "*O\"HARE*" << "O\"HARE INTL" << true;
    QTest::newRow("single quote") << "*D'OR*" << "COTE D'OR" << true;
    QTest::newRow("quote needs a quote") << "*O\"HARE*" << "OHARE" << false;
    QTest::newRow("unclosed bracket is itself") << "*[AB*" << "X[AB" << true;
    QTest::newRow("accents fold") << "*zürich*" << "ZÜRICH" << true;
    // % and _ are wildcards to LIKE, and backslash is the escape that the prefilter query names;
    // in these rows all three are plain characters.
    QTest::newRow("percent and underscore are characters") << "*5%_A*" << "X5%_AB" << true;
    QTest::newRow("percent needs a percent") << "*5%*" << "55" << false;
    QTest::newRow("backslash") << "*A\\B*" << "A\\B" << true;
  }
  void pattern() {
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, match);
    const NamePattern p(pattern);
    QCOMPARE(p.matches(text), match);
    // The database's prefilter never drops a row that matches.
    if (match) {
      // Only matching rows are checked, since the check runs one way: a non-matching name that the
      // prefilter admits is no failure. The query returns 1 when LIKE admits the text, and a
      // failure prints the prefilter.
      test::TestContext t;
      Database db(t.folder);
      QSqlQuery q = db.query(QStringLiteral("SELECT ? LIKE ? ESCAPE '\\'"));
      q.addBindValue(text);
      q.addBindValue(p.like_prefilter());
      QVERIFY(q.exec() && q.next());
      QVERIFY2(q.value(0).toInt() == 1, qPrintable(p.like_prefilter()));
    }
  }

  // Matches come in the order the rows were put, not by name: LAX, then KLAX, then laxon, with
  // OTHER passed over.
  void find_and_next_to_the_end() {
    test::TestContext t;
    test::put_wps(t.folder, {test::wps(QStringLiteral("LAX"), QStringLiteral("V"), 33, -118),
                             test::wps(QStringLiteral("OTHER"), QStringLiteral("N"), 33, -118),
                             test::wps(QStringLiteral("KLAX"), QStringLiteral("A"), 33, -118),
                             test::wps(QStringLiteral("laxon"), QStringLiteral("W"), 33, -118)});
    WpsCursor& c = t.state.wps;
    wps_open(c);
    QCOMPARE(wps_find_first(t.folder, c, QStringLiteral("LAX")), WpsFind::Found);
    QCOMPARE(c.WpsCriteria, QStringLiteral("[Name] Like \"*LAX*\""));
    // wps_match_text joins name and type with a dash, so LAX and V give LAX-V.
    QCOMPARE(wps_match_text(*c.current), QStringLiteral("LAX-V"));
    QCOMPARE(wps_find_next(t.folder, c), WpsFind::Found);
    QCOMPARE(c.current->Name, QStringLiteral("KLAX"));
    QCOMPARE(wps_find_next(t.folder, c), WpsFind::Found);
    QCOMPARE(c.current->Name, QStringLiteral("laxon"));
    // Past the last match the cursor has no current row.
    QCOMPARE(wps_find_next(t.folder, c), WpsFind::NotFound);
    QVERIFY(!c.current);
    QCOMPARE(wps_find_next(t.folder, c), WpsFind::NotFound);  // no wrap-around
  }

  // The rows hold a double quote, a single quote, and a name that reads as SQL. The search text of
  // quotes and OR appears in none of these names, so it finds nothing.
  void quotes_find_their_rows() {
    test::TestContext t;
    test::put_wps(t.folder, {test::wps(QStringLiteral("CHICAGO O\"HARE"), QStringLiteral("A"), 41, -87),
                             test::wps(QStringLiteral("COTE D'OR"), QStringLiteral("V"), 47, 4, 113.0),
                             test::wps(QStringLiteral("X\" OR 1=1 --"), QStringLiteral("W"), 1, 1)});
    WpsCursor& c = t.state.wps;
    wps_open(c);
    QCOMPARE(wps_find_first(t.folder, c, QStringLiteral("o\"hare")), WpsFind::Found);
    QCOMPARE(c.current->Name, QStringLiteral("CHICAGO O\"HARE"));
    QCOMPARE(wps_find_first(t.folder, c, QStringLiteral("d'or")), WpsFind::Found);
    // The second row keeps the frequency of 113.0 it was put with.
    QCOMPARE(c.current->Frequency, std::optional<double>(113.0));
    QCOMPARE(wps_find_first(t.folder, c, QStringLiteral("\" OR \"\"=\"")), WpsFind::NotFound);
  }

  // A text past the engine's longest LIKE pattern matches nothing, as any text no name holds.
  void very_long_texts_search_like_short_ones() {
    test::TestContext t;
    test::put_wps(t.folder, {test::wps(QStringLiteral("LAX"), QStringLiteral("V"), 33, -118)});
    WpsCursor& c = t.state.wps;
    wps_open(c);
    QString error;
    QCOMPARE(wps_find_first(t.folder, c, QString(50000, u'L'), &error), WpsFind::NotFound);
    // The error text stays empty, so the long text counts as no failure.
    QVERIFY2(error.isEmpty(), qPrintable(error));
  }

  void missing_table_is_no_match() {
    test::TestContext t;
    WpsCursor& c = t.state.wps;
    QString error;
    // Before wps_open the cursor cannot search and reports Failed. Once it is opened, a missing
    // table gives only NotFound.
    QCOMPARE(wps_find_next(t.folder, c, &error), WpsFind::Failed);  // never opened
    wps_open(c);
    QCOMPARE(wps_find_first(t.folder, c, QStringLiteral("A")), WpsFind::NotFound);
  }
};

QTEST_GUILESS_MAIN(TestWpsSearch)
#include "tst_wps_search.moc"
