// The one-line texts of the EFIS windows inside the simulator: pick lines of
// both windows, the Special EFIS's weather brief and the Panel's summary.
#include "efis/pick_texts.h"
#include "shared/parms.h"
#include "weather/weather_row.h"

#include <QTest>

using namespace sv;

// Runs without a GUI; each data function feeds the slot of the same name without _data, once per
// row.
class TestPickTexts : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives a stored entry's type code, name and second text, then the expected Special and
  // Panel lines. The Panel cuts the name to ten characters, so BLUE RIDGE KNOB becomes BLUE RIDGE,
  // and an empty second text adds no trailing blank.
  void pick_lines_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("special");
    QTest::addColumn<QString>("panel");
    QTest::newRow("VOR") << "V" << "SEATTLE" << "116.80" << "VOR  SEATTLE 116.80" << "SEATTLE 116.80";
    QTest::newRow("NDB, long name") << "N" << "BLUE RIDGE KNOB" << "350" << "NDB  BLUE RIDGE KNOB 350"
                                    << "BLUE RIDGE 350";
    QTest::newRow("waypoint") << "W" << "ALDER" << "" << "WAYPOINT ALDER" << "ALDER";
    QTest::newRow("airport, long name") << "A" << "SEATTLE TACOMA INTL" << "" << "AIRPORT  SEATTLE TACOMA INTL"
                                        << "SEATTLE TA";
    QTest::newRow("weather station") << "C" << "SEATTLE" << "KSEA" << "" << "";
    QTest::newRow("unknown type") << "X" << "SEATTLE" << "1" << "" << "";
  }
  void pick_lines() {
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, text2);
    const StoreText entry{type, name, text2};
    QTEST(special_pick_text(entry), "special");
    QTEST(panel_pick_text(entry), "panel");
    // A type shows a pick line exactly when its Special text is non-empty, so rows C and X also
    // check that shows_pick_text refuses them.
    QCOMPARE(shows_pick_text(type), !special_pick_text(entry).isEmpty());
  }

  // Halves go to the even neighbour: 44.5 gives 44, 45.5 gives 46, 122.5 gives 122 and 0.5 gives
  // 0. The leading blank lets the text follow a pick line.
  void distance_rounds_halves_to_even_data() {
    QTest::addColumn<double>("nm");
    QTest::addColumn<double>("bearing");
    QTest::addColumn<QString>("text");
    QTest::newRow("example") << 45.4 << 122.6 << " DIS:45@123";
    QTest::newRow("halves") << 44.5 << 122.5 << " DIS:44@122";
    QTest::newRow("odd halves") << 45.5 << 0.5 << " DIS:46@0";
  }
  void distance_rounds_halves_to_even() {
    QFETCH(double, nm);
    QFETCH(double, bearing);
    QTEST(distance_text(nm, bearing), "text");
  }

  void panel_example_line() {
    const StoreText vor{QStringLiteral("V"), QStringLiteral("SEATTLE"), QStringLiteral("116.80")};
    QCOMPARE(panel_pick_text(vor) + distance_text(45.4, 122.6), QStringLiteral("SEATTLE 116.80 DIS:45@123"));
  }

  void brief_data() {
    QTest::addColumn<QString>("uom");
    QTest::addColumn<int>("c1");
    QTest::addColumn<int>("base1");
    QTest::addColumn<int>("c2");
    QTest::addColumn<int>("base2");
    QTest::addColumn<double>("vis");
    QTest::addColumn<QString>("brief");
    // The station stands at 1000 ft; UnlimitedVis is 50.
    QTest::newRow("clear, US") << "U" << 0 << 0 << 0 << 0 << 10.0 << "CLD1: CLEAR.  VIS:10";
    // Bases are above sea level and shown above the station, 3500 - 1000 = 2500, while visibility
    // drops its fraction, 7.5 showing as 7.
    QTest::newRow("two layers, US") << "U" << 3 << 3500 << 8 << 9000 << 7.5 << "CLD1: SCT@2500  CLD2: OVC@8000  VIS:7";
    // Heights go to metres and visibility to kilometres, both rounded down: 2500 ft is 762 m, and
    // 10 miles show as 16.
    QTest::newRow("F scales heights as M") << "F" << 5 << 3500 << 0 << 0 << 10.0 << "CLD1: BKN@762  VIS:16";
    QTest::newRow("M") << "M" << 8 << 3500 << 2 << 5000 << 3.0 << "CLD1: OVC@762  CLD2: SCT@1219  VIS:4";
    QTest::newRow("base below the station") << "U" << 8 << 900 << 0 << 0 << 1.0 << "CLD1: OVC@-100  VIS:1";
    // 999 - 1000 = -1 ft is -0.3 m, rounded down to -1.
    QTest::newRow("metric base below") << "M" << 8 << 999 << 0 << 0 << 1.0 << "CLD1: OVC@-1  VIS:1";
    QTest::newRow("coverage above 8") << "U" << 9 << 3500 << 9 << 3500 << 5.0 << "CLD1:  CLD2:  VIS:5";
    QTest::newRow("coverage below 0") << "U" << -1 << 3500 << -2 << 3500 << 5.0 << "CLD1:  CLD2: SCT@2500  VIS:5";
    // Visibility is capped at UnlimitedVis before conversion: 99 becomes 50 miles, or 80 km.
    QTest::newRow("visibility over unlimited") << "U" << 0 << 0 << 0 << 0 << 99.0 << "CLD1: CLEAR.  VIS:50";
    QTest::newRow("unlimited, metric") << "F" << 0 << 0 << 0 << 0 << 99.0 << "CLD1: CLEAR.  VIS:80";
  }
  void brief() {
    QFETCH(QString, uom);
    QFETCH(int, c1);
    QFETCH(int, base1);
    QFETCH(int, c2);
    QFETCH(int, base2);
    QFETCH(double, vis);
    Parms parms;
    parms.UOM = uom;
    parms.UnlimitedVis = 50;
    WeatherRow row;
    row.Cl1Coverage = c1;
    row.cl1Base = base1;
    row.Cl2Coverage = c2;
    row.cl2Base = base2;
    row.Visibility = vis;
    QTEST(special_brief(row, 1000, parms), "brief");
  }

  // The name is cut to eleven characters, then two blanks and the heading and distance texts as
  // given.
  void summary_cuts_the_name_at_eleven() {
    QCOMPARE(panel_summary(QStringLiteral("KSEA"), QStringLiteral("123"), QStringLiteral("45")),
             QStringLiteral("KSEA  H:123  NM:45"));
    QCOMPARE(panel_summary(QStringLiteral("SEATTLE TACOMA"), QStringLiteral("7"), QStringLiteral("0")),
             QStringLiteral("SEATTLE TAC  H:7  NM:0"));
  }
};

QTEST_GUILESS_MAIN(TestPickTexts)
#include "tst_pick_texts.moc"
