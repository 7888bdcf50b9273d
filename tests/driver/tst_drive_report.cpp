// The report commands of the driver on the shipped sample weather.
#include <QTemporaryDir>
#include <QTest>

#include "driver_run.h"

using namespace sv;

using test::drive;
using Run = test::DriverRun;

// A single slot imports the sample weather, then checks report, report-lists and ticker against
// the same home.
class TestDriveReport : public QObject {
  Q_OBJECT
 private slots:
  void reports_lists_and_ticker_on_the_sample() {
    QTemporaryDir home;
    QCOMPARE(drive(home, {"import-metar", "metar.txt"}).status, 0);

    // Seattle: overcast at 1129 ft above its 429 ft, 3 miles.
    const Run all = drive(home, {"report", "KSEA"});
    QCOMPARE(all.status, 0);
    // Without --uom, report prints three reports, marked U, F and M in that order.
    QCOMPARE(all.lines.filter(QRegularExpression(QStringLiteral("^UOM="))), (QStringList{"UOM=U", "UOM=F", "UOM=M"}));
    const QString text = all.lines.join(u'\n');
    // U and F both give the ceiling as 700 feet. M gives it as 213 metres and the visibility in
    // kilometres.
    QVERIFY(text.contains(QStringLiteral("UOM=U\nKSEA REPORT\nSkies: overcast at 700 feet.\n")));
    QVERIFY(text.contains(QStringLiteral("Skies: overcast at 213 metres.")));
    QVERIFY(text.contains(QStringLiteral("UOM=F\nKSEA REPORT\nSkies: overcast at 700 feet.\n")));
    QVERIFY(text.contains(QStringLiteral("Visibility is 4.8 Kilometres.")));

    // The lower-case ICAO is accepted. With M and short wording, the report is exactly seven
    // lines.
    const Run one = drive(home, {"report", "ksea", "--uom", "M", "--wording", "short"});
    QCOMPARE(one.lines.mid(0, 3), (QStringList{"UOM=M", "KSEA REPORT", "Skies: Ovc. at 213 metres."}));
    QCOMPARE(one.lines.size(), 7);

    const Run missing = drive(home, {"report", "QQQQ"});
    QCOMPARE(missing.status, 1);
    QCOMPARE(missing.lines, QStringList{"ICAO Station Weather not Found"});

    // report-lists drills down from the country list, to a country's states, to one state's
    // stations. Station lines end in -ICAO, so KSEA appears once.
    QVERIFY(drive(home, {"report-lists"}).lines.contains(QStringLiteral("United States")));
    QVERIFY(drive(home, {"report-lists", "United States"}).lines.contains(QStringLiteral("WA")));
    const Run wa = drive(home, {"report-lists", "United States", "WA"});
    QCOMPARE(wa.status, 0);
    QCOMPARE(wa.lines.filter(QRegularExpression(QStringLiteral("-KSEA$"))).size(), 1);

    // With --panel, each ticker line carries its time, starting at t=4000 and stepping by 4000.
    // The last line is empty text at t=28000.
    const Run ticker = drive(home, {"ticker", "KSEA", "--panel"});
    QCOMPARE(ticker.status, 0);
    QCOMPARE(ticker.lines.first(), QStringLiteral("t=4000 KSEA REPORT"));
    QCOMPARE(ticker.lines.mid(1, 2),
             (QStringList{"t=8000 Skies: Ovc. at 700 feet.", "t=12000 Winds: 4 kts from 280."}));
    QCOMPARE(ticker.lines.last(), QStringLiteral("t=28000 "));
  }
};

QTEST_GUILESS_MAIN(TestDriveReport)
#include "tst_drive_report.moc"
