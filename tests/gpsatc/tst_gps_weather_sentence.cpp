// The closest station's weather sentence: the GPS window's weather line and
// the ATC weather report, in each unit setting.
#include "gpsatc/gps_weather_sentence.h"
#include "test_context.h"
#include "weather_rows.h"

#include <QRegularExpression>
#include <QTest>

using namespace sv;

namespace {

// A station at 1026 feet with one layer of 3 eighths at 3850 feet.
WeatherRow atlanta() {
  // The row's cloud bases are elevations; the sentence subtracts the field elevation passed in, so
  // 3850 - 1026 gives 2824 feet.
  WeatherRow r;
  r.ID = QStringLiteral("KATL");
  r.Cl1Coverage = 3;
  r.cl1Base = 3850;
  r.w0Spd = 9;
  r.w0Dir = 330;
  r.t0Deg = 78;
  r.Visibility = 10;
  r.Pressure = 1013.2;
  return r;
}

// The pieces between the fifteen-dot separators (a piece's own full stop stays with it).
QStringList pieces(const QString& sentence) {
  // The lookahead makes a sixteen-dot run match on its last fifteen dots, so the first dot stays
  // on the piece before it.
  static const QRegularExpression separator(QStringLiteral("\\.{15}(?!\\.)"));
  return sentence.split(separator);
}

}  // namespace

class TestGpsWeatherSentence : public QObject {
  Q_OBJECT
 private slots:
  void whole_sentence() {
    // In "U" the pressure of 1013.2 becomes 29.92 for the barometer, and the GPS form separates
    // pieces with dot runs.
    QCOMPARE(weather_sentence(atlanta(), 1026, QStringLiteral("U"), 50, SentenceForm::Gps),
             QStringLiteral("Current Weather for: KATL...............Skies: Scattered at 2824 feet................"
                            "Surface winds are 9 knots from 330 degrees................Temperature is 78................"
                            "Visibility is 10 miles................Reported barometer is 29.92."));
    WeatherRow two = atlanta();
    two.Cl2Coverage = 8;
    two.cl2Base = 9026;
    // In "F" the temperature 78 becomes 25, visibility is capped at 16 Kilometres, and the second
    // layer is 9026 - 1026 = 8000 feet. The ATC form uses shorter separators.
    QCOMPARE(weather_sentence(two, 1026, QStringLiteral("F"), 50, SentenceForm::Atc),
             QStringLiteral("Current Weather for KATL...Skies... Scattered at 2824 feet.. Second layer of clouds "
                            "Overcast at 8000 feet.. Surface winds are 9 knots from 330 degrees.. Temperature is 25.. "
                            "Visibility is 16 Kilometres.. Reported pressure is 1013."));
  }

  // One piece of the GPS form (0 = station, 1 = skies, then the next pieces in order) for a changed row.
  void pieces_data() {
    QTest::addColumn<QString>("uom");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("piece");
    QTest::addColumn<QString>("text");
    // In "M" the base of 2824 feet becomes 861 metres.
    QTest::newRow("scattered, metres") << "M" << "" << 0.0 << 1 << "Skies: Scattered at 861 metres.";
    QTest::newRow("broken") << "U" << "Cl1Coverage" << 4.0 << 1 << "Skies: Broken at 2824 feet.";
    QTest::newRow("overcast") << "U" << "Cl1Coverage" << 8.0 << 1 << "Skies: Overcast at 2824 feet.";
    QTest::newRow("clear") << "U" << "Cl1Coverage" << 0.0 << 1 << "Skies: clear.";
    QTest::newRow("23 F") << "F" << "t0Deg" << 23.0 << 3 << "Temperature is -5.";
    QTest::newRow("30 F") << "M" << "t0Deg" << 30.0 << 3 << "Temperature is -2.";
    // Fifteen miles exceeds the cap, so 16 Kilometres is shown.
    QTest::newRow("visibility capped") << "M" << "Visibility" << 15.0 << 4 << "Visibility is 16 Kilometres.";
    QTest::newRow("fractional visibility") << "U" << "Visibility" << 0.5 << 4 << "Visibility is 0.5 miles.";
    // The pressure is padded to four digits in "F" and to two before the point for the barometer
    // (09.48).
    QTest::newRow("pressure 998") << "F" << "Pressure" << 998.0 << 5 << "Reported pressure is 0998.";
    QTest::newRow("low barometer") << "U" << "Pressure" << 321.0 << 5 << "Reported barometer is 09.48.";
  }
  void pieces() {
    QFETCH(QString, uom);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(int, piece);
    QFETCH(QString, text);
    WeatherRow r = atlanta();
    if (field == u"Cl1Coverage") r.Cl1Coverage = int(value);
    else if (field == u"t0Deg") r.t0Deg = int(value);
    else if (field == u"Visibility") r.Visibility = value;
    else if (field == u"Pressure") r.Pressure = value;
    // The global qualifier reaches the helper, because the slot named pieces hides it inside the
    // class.
    const QStringList all = ::pieces(weather_sentence(r, 1026, uom, 10, SentenceForm::Gps));
    // With no second layer there are six pieces: station, skies, winds, temperature, visibility
    // and pressure.
    QCOMPARE(all.size(), 6);  // no second layer: straight from the skies to the winds
    QCOMPARE(all[piece], text);
  }

  void from_the_database() {
    test::TestContext t;
    WeatherRow r = atlanta();
    QVERIFY(test::store_rows(t.folder, {r}));
    // The station is found from the start of the Text3-style name, before the dash.
    const QString found = station_sentence(t.folder, QStringLiteral("KATL-HARTSFIELD-JACKSON ATLANTA, GA"),
                                           QStringLiteral("U"), 50, SentenceForm::Gps);
    QVERIFY2(found.contains(u"Scattered at 2824 feet."), qPrintable(found));
    // A station with no stored row gives an empty sentence, as do a quoted string and an empty
    // name.
    QCOMPARE(station_sentence(t.folder, QStringLiteral("KORD-CHICAGO"), QStringLiteral("U"), 50, SentenceForm::Gps),
             QString());
    QCOMPARE(station_sentence(t.folder, QStringLiteral("K\"; DROP TABLE Weather"), QStringLiteral("U"), 50,
                              SentenceForm::Atc),
             QString());
    QCOMPARE(station_sentence(t.folder, QString(), QStringLiteral("U"), 50, SentenceForm::Gps), QString());
    // The quoted lookup leaves KATL's row in the database.
    QVERIFY(test::stored_row(t.folder, QStringLiteral("KATL")));
  }
};

QTEST_GUILESS_MAIN(TestGpsWeatherSentence)
#include "tst_gps_weather_sentence.moc"
