#include "gpsatc/career_file.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"
#include "test_context.h"

#include <QTest>

using namespace sv;

class TestCareerFile : public QObject {
  Q_OBJECT
 private slots:
  void start_career_writes_the_scrambled_record() {
    test::TestContext t;
    QVERIFY(start_career(t.folder, QStringLiteral("Ann Flyer")));
    QVERIFY(!t.folder.exists(QLatin1String(kCareerWork)));
    const QByteArray scrambled = test::read_file(t.folder.path(QLatin1String(kCareerFile)));
    QVERIFY(!scrambled.contains("Ann Flyer"));
    // Unscrambling gives the record of a new career back.
    QVERIFY(scramble_file(t.folder.path(QLatin1String(kCareerFile)), t.folder.path(QLatin1String(kCareerWork))));
    const auto lines = text::read_lines(t.folder.path(QLatin1String(kCareerWork)));
    QVERIFY(lines);
    QCOMPARE(*lines, new_career_record(QStringLiteral("Ann Flyer")));
    QCOMPARE(lines->size(), 11);
    QCOMPARE(lines->at(6), QStringLiteral("100"));
    QCOMPARE(lines->at(7), QStringLiteral("16000"));
  }

  void scrambling_keeps_positions_and_never_shortens() {
    test::TestContext t;
    t.put(QStringLiteral("long.txt"), "0123456789");
    t.put(QStringLiteral("short.txt"), "ab");
    const QString out = t.folder.path(QStringLiteral("out.dat"));
    QVERIFY(scramble_file(t.folder.path(QStringLiteral("long.txt")), out));
    QCOMPARE(test::read_file(out).size(), 10);
    QVERIFY(scramble_file(t.folder.path(QStringLiteral("short.txt")), out));
    const QByteArray mixed = test::read_file(out);
    QCOMPARE(mixed.size(), 10);
    const QString back = t.folder.path(QStringLiteral("back.txt"));
    QVERIFY(scramble_file(out, back));
    QCOMPARE(test::read_file(back), QByteArray("ab23456789"));
    QVERIFY(!scramble_file(t.folder.path(QStringLiteral("missing.txt")), out));
    QCOMPARE(test::read_file(out), mixed);
  }
};

QTEST_GUILESS_MAIN(TestCareerFile)
#include "tst_career_file.moc"
