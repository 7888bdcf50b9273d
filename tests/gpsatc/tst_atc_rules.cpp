// The controller's arithmetic, rule by rule.
#include "gpsatc/atc_rules.h"
#include "shared/great_circle.h"
#include "shared/atc_state.h"

#include <QTest>
#include <cmath>

using namespace sv;

class TestAtcRules : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives the magnetic heading as true heading minus variation, wrapped into 0..360: 350
  // - 355 = -5 gives 355, 2 - 5 = -3 gives 357, and 90 - 10 gives 80.
  void magnetic_heading_data() {
    QTest::addColumn<double>("true_heading");
    QTest::addColumn<double>("magvar");
    QTest::addColumn<double>("magnetic");
    QTest::newRow("variation on the other side") << 350.0 << 355.0 << 355.0;
    QTest::newRow("across north") << 2.0 << 5.0 << 357.0;
    QTest::newRow("east variation") << 90.0 << 10.0 << 80.0;
  }
  void magnetic_heading() {
    QFETCH(double, true_heading);
    QFETCH(double, magvar);
    QFETCH(double, magnetic);
    QCOMPARE(sv::magnetic_heading(true_heading, magvar), magnetic);
  }

  // The turn takes the shorter way round. From 10 to 200 a right turn would be 190, so the answer
  // is left 170. At exactly 180 apart, the turn is right from the smaller heading and left from
  // the larger. 360 and 0 count as the same heading, with an empty word and no amount.
  void turn_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("assigned");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("amount");
    QTest::newRow("190 round is the other way") << 10 << 200 << "left" << 170;
    QTest::newRow("exactly 180 from the smaller") << 10 << 190 << "right" << 180;
    QTest::newRow("exactly 180 from the larger") << 190 << 10 << "left" << 180;
    QTest::newRow("on the heading") << 90 << 90 << "" << 0;
    QTest::newRow("360 is north") << 360 << 0 << "" << 0;
    QTest::newRow("north is 360") << 0 << 360 << "" << 0;
  }
  void turn() {
    QFETCH(int, current);
    QFETCH(int, assigned);
    QFETCH(QString, word);
    QFETCH(int, amount);
    const Turn t = turn_towards(current, assigned);
    QCOMPARE(t.word, word);
    QCOMPARE(t.amount, amount);
  }

  // The pairs sit on either side of each step, 25 nm apart, so the offset falls by one between 37
  // and 38 nm, 62 and 63, and so on, reaching 0 from 138 nm. addRow names each row by its
  // distance.
  void intercept_data() {
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("offset");
    for (auto [d, o] : {std::pair{37.0, 5}, {38.0, 4}, {62.0, 4}, {63.0, 3}, {87.0, 3}, {88.0, 2}, {112.0, 2},
                        {113.0, 1}, {137.0, 1}, {138.0, 0}})
      QTest::addRow("%g nm", d) << d << o;
  }
  void intercept() {
    QFETCH(double, distance);
    QFETCH(int, offset);
    QCOMPARE(intercept_offset(distance), offset);
  }

  // Every row uses the offset for 30 nm. The 120 and 60 degree turns move the assigned heading
  // across north and wrap it back into 0..359. A right 50, and a turn whose word is "0", leave the
  // assigned heading as it is.
  void intercept_heading_data() {
    QTest::addColumn<int>("assigned");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("heading");
    QTest::newRow("north, left 120 at 30 nm") << 0 << "left" << 120 << 354;
    QTest::newRow("right 60 past north") << 358 << "right" << 60 << 3;
    QTest::newRow("small turn stays") << 100 << "right" << 50 << 100;
    QTest::newRow("no turn computed") << 100 << "0" << 120 << 100;
  }
  void intercept_heading() {
    QFETCH(int, assigned);
    QFETCH(QString, word);
    QFETCH(int, amount);
    QFETCH(int, heading);
    QCOMPARE(sv::intercept_heading(assigned, Turn{word, amount}, intercept_offset(30)), heading);
  }

  // Altitude and speed are judged against 5000 ft and 250 kt, each with a band. 5250 is still
  // inside the altitude band and gives no word, while one foot more or 4749 gives a word. 265 kt
  // still gives maintain, and 266 gives reduce.
  void words_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("word");
    QTest::newRow("5250 ft over 5000") << "vertical" << 5250.0 << "";
    QTest::newRow("5251 ft over 5000") << "vertical" << 5251.0 << "descend";
    QTest::newRow("4749 ft under 5000") << "vertical" << 4749.0 << "climb";
    QTest::newRow("265 kt against 250") << "speed" << 265.0 << "maintain";
    QTest::newRow("266 kt against 250") << "speed" << 266.0 << "reduce";
    QTest::newRow("234 kt against 250") << "speed" << 234.0 << "increase";
  }
  void words() {
    QFETCH(QString, rule);
    QFETCH(double, value);
    QFETCH(QString, word);
    // The vertical rule takes whole feet, so the double column is cut to int here, while the speed
    // rule keeps the double.
    if (rule == u"vertical") QCOMPARE(vertical_word(int(value), 5000, 250), word);
    else QCOMPARE(speed_word(value, 250), word);
  }

  // Distance is measured round north, and 360 is read as 0. 359 and 1 are 2 apart and within
  // tolerance, 2 and 358 are 4 apart and off. A difference of 3 either way is still on heading.
  void heading_tolerance_data() {
    QTest::addColumn<int>("assigned");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("off");
    QTest::newRow("359 and 1 are 2 apart") << 359 << 1 << false;
    QTest::newRow("2 and 358 are 4 apart") << 2 << 358 << true;
    QTest::newRow("360 and 3") << 360 << 3 << false;
    QTest::newRow("3 either way") << 100 << 97 << false;
    QTest::newRow("4 off") << 100 << 104 << true;
  }
  void heading_tolerance() {
    QFETCH(int, assigned);
    QFETCH(int, current);
    QFETCH(bool, off);
    QCOMPARE(heading_off(assigned, current), off);
  }

  // For example, with 4 segments, 1 error gives 80, 2 give 67 and 4 give 50, and the total 74 is
  // the mean of the four ratings rounded. With 5 segments and 3 errors each rating is 62.5,
  // rounded to the even 62. Zero segments with zero errors must give 100 and not divide by zero.
  // 400 segments times 100 passes the int16_t range on the way, yet must still come to 50.
  void rating_data() {
    QTest::addColumn<int>("segments");
    QTest::addColumn<QList<int>>("errors");  // heading, altitude, speed, misc
    QTest::addColumn<QList<int>>("ratings");  // the four and the total
    QTest::newRow("four legs") << 4 << QList<int>{0, 1, 2, 4} << QList<int>{100, 80, 67, 50, 74};
    QTest::newRow("62.5 to the even") << 5 << QList<int>{3, 3, 3, 3} << QList<int>{62, 62, 62, 62, 62};
    QTest::newRow("no legs, no errors") << 0 << QList<int>{0, 0, 0, 0} << QList<int>{100, 100, 100, 100, 100};
    QTest::newRow("beyond 16 bits on the way") << 400 << QList<int>{0, 400, 0, 0}
                                               << QList<int>{100, 50, 100, 100, 88};
  }
  void rating() {
    QFETCH(int, segments);
    QFETCH(QList<int>, errors);
    QFETCH(QList<int>, ratings);
    // The error counts go in as int16_t, and the total starts at 0 because rate_flight writes it.
    FlightRatings r{int16_t(errors[0]), int16_t(errors[1]), int16_t(errors[2]), int16_t(errors[3]), 0};
    rate_flight(r, segments);
    QCOMPARE((QList<int>{r.HdgRating, r.AltRating, r.SpdRating, r.MiscRating, r.TotalRating}), ratings);
  }

  // One degree of arc is 60 nm, so a degree of latitude is about 60 nm and a quarter turn along
  // the equator is 5400 nm. Each row carries its own tolerance.
  void distance_data() {
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("nm");
    QTest::addColumn<double>("within");
    QTest::newRow("50N to 51N") << 50.0 << 0.0 << 51.0 << 0.0 << 59.99998 << 0.0001;
    QTest::newRow("the same point") << 41.9786 << -87.9047 << 41.9786 << -87.9047 << 0.0 << 0.0001;
    // A point on the equator is taken where it is: one full degree.
    QTest::newRow("onto the equator") << 1.0 << 10.0 << 0.0 << 10.0 << 60.0 << 0.001;
    QTest::newRow("a quarter turn") << 0.0 << 0.0 << 0.0 << 90.0 << 5400.0 << 0.001;
  }
  void distance() {
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    QFETCH(double, nm);
    QFETCH(double, within);
    const GreatCircle gc = great_circle(lat1, lon1, lat2, lon2);
    // On failure the message shows the distance that was computed, to six decimals.
    QVERIFY2(std::abs(gc.dist_nm - nm) < within, qPrintable(QString::number(gc.dist_nm, 'f', 6)));
  }
};

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestAtcRules)
#include "tst_atc_rules.moc"
