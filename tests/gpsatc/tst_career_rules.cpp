/*
 * Tests the career rules away from any window: folding a flight's ratings into the period
 * averages, the total rating, the Pilot view's labels and buttons, the salary bands, the review
 * verdicts and the record a review leaves. The helpers record and flight build the inputs, and
 * each row of a data function traces the numbers it expects. The PilotView checks press its
 * commands in order and check the labels after each press.
 */
#include "gpsatc/atc_rules.h"
#include "gpsatc/career_flight.h"
#include "gpsatc/career_review.h"
#include "gpsatc/flight_update.h"
#include "gpsatc/pilot_view.h"

#include <QTest>

using namespace sv;

namespace {

using Row = std::array<int32_t, kRatingRows>;

// LifetimeSegments starts at 40 so the segments a fold adds show up as 45.
CareerRecord record(int32_t avg, int32_t flights, int32_t segments_left = 100) {
  CareerRecord r = new_career_record(QStringLiteral("Ann"));
  r.Avg.fill(avg);
  r.PeriodFlights = flights;
  r.SegmentsLeft = segments_left;
  r.LifetimeSegments = 40;
  return r;
}

// The ratings are copied from the row array by the row constants into the order the flight keeps,
// and the flight has 5 segments by default.
CareerFlight flight(Row ratings, int32_t segments = 5) {
  CareerFlight f;
  f.ratings = {int16_t(ratings[kHeadingRow]), int16_t(ratings[kAltitudeRow]), int16_t(ratings[kSpeedRow]),
               int16_t(ratings[kMiscRow]), int16_t(ratings[kTotalRow])};
  f.segments = segments;
  f.call_sign = QStringLiteral("Skyvane 12");
  f.destination = QStringLiteral("KCLT");
  return f;
}

}  // namespace

// The metatype lets Row be used as a QTest data column.
Q_DECLARE_METATYPE(Row)

class TestCareerRules : public QObject {
  Q_OBJECT
 private slots:
  void flight_update_data() {
    QTest::addColumn<Row>("ratings");
    QTest::addColumn<int32_t>("avg");
    QTest::addColumn<int32_t>("flights");
    QTest::addColumn<Row>("averages");
    // Each average is (average × flights + rating) / (flights + 1): (120 + 80) / 3 = 66.7 gives
    // 67, and (120 + 85) / 3 = 68.3 gives 68.
    QTest::newRow("ratings on averages of 60 over 2")
        << Row{80, 90, 70, 100, 85} << 60 << 2 << Row{67, 70, 63, 73, 68};
    // A half goes to the even neighbour: 62.5 gives 62, 63.5 gives 64; sums of 205 and 207 over 2 give 102 and 104.
    QTest::newRow("halves to even") << Row{62, 64, 62, 64, 62} << 63 << 1 << Row{62, 64, 62, 64, 62};
    QTest::newRow("sums 205 and 207 over 2") << Row{5, 7, 5, 7, 5} << 200 << 1 << Row{102, 104, 102, 104, 102};
    // With no earlier flights the new averages are the ratings, held to the range 0 to 100: 120
    // gives 100 and -5 gives 0.
    QTest::newRow("held to 0..100") << Row{120, -5, 100, 0, 54} << 0 << 0 << Row{100, 0, 100, 0, 54};
    // A period far beyond what 16-bit sums hold.
    QTest::newRow("a long period") << Row{100, 100, 100, 100, 100} << 100 << 1000 << Row{100, 100, 100, 100, 100};
    QTest::newRow("first flight") << Row{62, 100, 80, 50, 73} << 0 << 0 << Row{62, 100, 80, 50, 73};
  }
  void flight_update() {
    QFETCH(Row, ratings);
    QFETCH(int32_t, avg);
    QFETCH(int32_t, flights);
    QFETCH(Row, averages);
    // Folding one flight of 5 segments from 100 left: flights go up by one, segments left drop to
    // 95, lifetime segments rise from 40 to 45, and the salary stays the same.
    const CareerRecord after = fold_flight(record(avg, flights), flight(ratings));
    QCOMPARE(after.Avg, averages);
    QCOMPARE(after.PeriodFlights, flights + 1);
    QCOMPARE(after.SegmentsLeft, 95);
    QCOMPARE(after.LifetimeSegments, 45);
    QCOMPARE(after.Salary, QStringLiteral("16000"));
  }

  // The total is the mean of the four ratings, with a half going to the even neighbour: 250 / 4 =
  // 62.5 gives 62, and 254 / 4 = 63.5 gives 64.
  void total_rating_is_the_rounded_mean() {
    const auto total = [](int16_t alt, int16_t hdg, int16_t spd, int16_t misc) {
      FlightRatings r;
      r.AltRating = alt;
      r.HdgRating = hdg;
      r.SpdRating = spd;
      r.MiscRating = misc;
      return total_rating(r);
    };
    QCOMPARE(total(100, 80, 67, 50), int16_t(74));  // 74.25
    QCOMPARE(total(62, 62, 63, 63), int16_t(62));   // 62.5
    QCOMPARE(total(64, 63, 63, 64), int16_t(64));   // 63.5
  }

  void flight_mode_shows_the_flight_and_offers_the_review() {
    // 3 segments left and a flight of 5 legs.
    const CareerFlight f = flight(Row{120, -5, 70, 100, 71});
    // 3 segments left minus 5 flown gives -2, so the review falls due.
    const CareerRecord after = fold_flight(record(60, 2, 3), f);
    QCOMPARE(after.SegmentsLeft, -2);
    PilotView v(after, f);
    // The flight's ratings are shown held to 0 to 100, and the segments label shows 0, not -2.
    QCOMPARE(v.Label12, (std::array<QString, 5>{"100", "0", "70", "100", "71"}));
    QVERIFY(v.flight_labels_shown);
    QCOMPARE(v.Label9, QStringLiteral("0"));
    QVERIFY(v.Command2_enabled);
    QCOMPARE(v.Label7, QLatin1String(kReviewDueText));
    QCOMPARE(v.Label13, QStringLiteral("Skyvane 12 to KCLT"));
    QVERIFY(!v.Command3_enabled && v.Command4_enabled);
    // Command4 switches to the career view: the label shows lifetime segments (40 + 5) and the
    // period's flight count instead of the route.
    v.Command4_Click();
    QCOMPARE(v.Label13, QStringLiteral("Current career period: 3 total flight circuits."));
    QCOMPARE(v.Label8, QLatin1String(kLifetimeCaption));
    QCOMPARE(v.Label9, QStringLiteral("45"));
    QVERIFY(!v.flight_labels_shown && v.Command3_enabled && !v.Command4_enabled);
    // Command3 switches back to the flight, with the segments-left caption and the route again.
    v.Command3_Click();
    QCOMPARE(v.Label9, QStringLiteral("0"));
    QCOMPARE(v.Label8, QLatin1String(kSegmentsLeftCaption));
    QCOMPARE(v.Label13, QStringLiteral("Skyvane 12 to KCLT"));
  }

  void career_mode_shows_the_record_as_it_stands() {
    PilotView v(record(60, 2, 7));
    // Without a flight the view shows segments left exactly as stored.
    QCOMPARE(v.Label9, QStringLiteral("7"));  // no flight's legs taken again
    QCOMPARE(v.Label14[kTotalRow], QStringLiteral("60"));
    QCOMPARE(v.Label11, QStringLiteral("16000"));
    QCOMPARE(v.Label7, QLatin1String(kFirstRatingText));
    QVERIFY(!v.Command2_enabled && !v.Command3_enabled && !v.Command4_enabled && !v.flight_labels_shown);
  }

  void bands_data() {
    QTest::addColumn<int32_t>("average");
    QTest::addColumn<int32_t>("amount");
    // The rows sit on each side of the band edges the table tests: 91 and 90, 81 and 71, 61, 51
    // and 50, 21 and 20, 11 and 10.
    const QList<std::pair<int32_t, int32_t>> rows = {{100, 2000}, {91, 2000}, {90, 1500}, {81, 1500}, {71, 800},
                                                     {61, 400},   {51, 0},    {50, -400}, {40, -600}, {30, -800},
                                                     {21, -800},  {20, -1500}, {11, -1500}, {10, -2000}, {0, -2000}};
    for (const auto& [average, amount] : rows) QTest::addRow("%d", average) << average << amount;
  }
  void bands() {
    QFETCH(int32_t, average);
    QFETCH(int32_t, amount);
    QCOMPARE(band_amount(average), amount);
  }

  void verdicts_data() {
    QTest::addColumn<int32_t>("total");
    QTest::addColumn<int32_t>("adjust");
    QTest::addColumn<int32_t>("salary");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("rank");
    // Salary 16000 and band amounts +2000, +1500, 0 and -400.
    QTest::newRow("95") << 95 << 3100 << 22300
                        << "The Flight Board is ecstatic about your performance and gives you a raise of $6300 to keep "
                           "you from being hired as chief test pilot for a rival manufacturer."
                        << "Senior Captain";
    QTest::newRow("76") << 76 << 0 << 18400
                        << "The Flight Board is very happy with your performance and decides to give you a raise of "
                           "$2400 in hopes that another airline won't hire you away."
                        << "Captain";
    QTest::newRow("75") << 75 << -2000 << 15600
                        << "The Flight Board is generally pleased with your performance and decides to give you a "
                           "raise of $-400 in appreciation of your service."
                        << "First Officer";
    QTest::newRow("55") << 55 << 0 << 16800
                        << "The Flight Board accepts your performance and gives you a raise of $800 to cover inflation "
                           "and training classes."
                        << "Pilots Apprentice";
    QTest::newRow("36") << 36 << 3100 << 16000
                        << "The Flight Board not happy with your performance and hesitantly sets your yearly salary at "
                           "$16000. They have a take it or leave it attitude towards you."
                        << "Student";
    QTest::newRow("35") << 35 << 3100 << 13600
                        << "The Flight Board is embarrassed about your performance and decides to reduce your salary "
                           "to $13600 in hope that it will make other careers more attractive to you."
                        << "Incapable";
    // For the lowest totals only the salary and the rank are checked, since the message is empty.
    QTest::newRow("20") << 20 << -8000 << 13600 << "" << "Incapable";
    QTest::newRow("0") << 0 << 0 << 13600 << "" << "Incapable";
  }
  void verdicts() {
    QFETCH(int32_t, total);
    QFETCH(int32_t, adjust);
    QFETCH(int32_t, salary);
    QFETCH(QString, message);
    QFETCH(QString, rank);
    const Verdict v = review_verdict(total, 16000, adjust);
    QVERIFY(v.matched);
    QCOMPARE(v.salary, salary);
    if (!message.isEmpty()) QCOMPARE(v.message, message);
    QVERIFY2(v.title.contains(QStringLiteral("rating of ") + rank + u'.'), qPrintable(v.title));
  }

  void a_review_starts_a_new_period() {
    CareerRecord before = record(95, 30, -3);
    before.RatingText = QStringLiteral("old rank");
    // A review clears the averages and flights, sets segments left back to 100 and keeps lifetime
    // segments; the salary is stored with a leading blank, as the Review lines write it.
    const CareerRecord after = reviewed_record(before, review_verdict(95, 16000, 3100));
    QCOMPARE(after.Avg, (Row{0, 0, 0, 0, 0}));
    QCOMPARE(after.SegmentsLeft, 100);
    QCOMPARE(after.PeriodFlights, 0);
    QCOMPARE(after.LifetimeSegments, 40);
    QCOMPARE(after.Salary, QStringLiteral(" 22300"));
    QVERIFY(after.RatingText.contains(QStringLiteral("Senior Captain")));
    QCOMPARE(career_lines(after, CareerWriter::Review).mid(1, 7),
             (QStringList{" 0", " 0", " 0", " 0", " 0", " 100", " 22300"}));
    // A total no row holds (only a hand-edited file has one) keeps the salary and the rank.
    const CareerRecord kept = reviewed_record(before, review_verdict(150, 16000, 0));
    QCOMPARE(kept.Salary, QStringLiteral("16000"));
    QCOMPARE(kept.RatingText, QStringLiteral("old rank"));
  }
};

// No QApplication is made, since PilotView is tested without widgets.
QTEST_APPLESS_MAIN(TestCareerRules)
#include "tst_career_rules.moc"
