// The station report texts in every unit and wording, from one Weather row.
#include <QTest>

#include "report_fixture.h"
#include "wxfetch/report_lines.h"

using namespace sv;

namespace {

// Line separator used both between report lines and after the last one.
const QString kLf = QStringLiteral("\n");

// Joins the expected lines into one text in which every line ends with a newline, the last one
// included, which is the form build_report_text is compared against.
QString lines(const QStringList& l) { return l.join(kLf) + kLf; }

Wording wording_of(const QString& name) {
  // Any name other than "short" or "window" maps to Wording::Long, and so does "long" itself.
  return name == u"short" ? Wording::Short : name == u"window" ? Wording::Window : Wording::Long;
}

}  // namespace

class TestReportLines : public QObject {
  Q_OBJECT
 private slots:
  void whole_text_data() {
    QTest::addColumn<QString>("uom");
    QTest::addColumn<int>("cover1");
    QTest::addColumn<int>("cover2");
    QTest::addColumn<QString>("wording");
    QTest::addColumn<QString>("text");
    // Each data row gives its expected text as a list of lines, which lines() joins, so a case
    // reads one report line per entry.
    const auto row = [](const char* tag, const char* uom, int cover1, int cover2, const char* wording,
                        const QStringList& text) {
      QTest::newRow(tag) << QString(QLatin1String(uom)) << cover1 << cover2 << QString(QLatin1String(wording))
                         << lines(text);
    };
    const QString winds = QStringLiteral("Surface winds are 10 knots from 270 degrees.");
    // Covers 3 and 7 on the KATL row, with station elevation 1010, give a scattered first layer
    // and a broken second one; U keeps feet, Fahrenheit, miles and a barometer reading.
    row("U", "U", 3, 7, "long",
        {"KATL REPORT", "Skies: scattered at 2500 feet.", "Second layer of clouds broken at 10000 feet.", winds,
         "Temperature is 59.", "Visibility is 7 miles.", "Reported barometer is 29.92."});
    // M converts every value: 7 miles shows as 11.2 Kilometres (7 × 1.6), and 59 °F shows as 15.
    row("M", "M", 3, 7, "long",
        {"KATL REPORT", "Skies: scattered at 762 metres.", "Second layer of clouds broken at 3049 metres.", winds,
         "Temperature is 15.", "Visibility is 11.2 Kilometres.", "Reported pressure is 1013."});
    // F mixes units: cloud bases stay in feet, while temperature, visibility and pressure take the
    // forms of the M row.
    row("F", "F", 3, 7, "long",
        {"KATL REPORT", "Skies: scattered at 2500 feet.", "Second layer of clouds broken at 10000 feet.", winds,
         "Temperature is 15.", "Visibility is 11.2 Kilometres.", "Reported pressure is 1013."});
    // Cover 0 on the first layer reads "clear", and cover 0 on the second layer drops the
    // second-layer line, so the report has six lines instead of seven.
    row("clear, no second layer", "U", 0, 0, "long",
        {"KATL REPORT", "Skies: clear.", winds, "Temperature is 59.", "Visibility is 7 miles.",
         "Reported barometer is 29.92."});
    // A clear first layer does not hide the second layer, so cover 5 there still prints a broken
    // layer.
    row("clear under a second layer at 5", "U", 0, 5, "long",
        {"KATL REPORT", "Skies: clear.", "Second layer of clouds broken at 10000 feet.", winds, "Temperature is 59.",
         "Visibility is 7 miles.", "Reported barometer is 29.92."});
    row("short", "U", 3, 7, "short",
        {"KATL REPORT", "Skies: Sct. at 2500 feet.", "Layer 2: Bkn. at 10000 feet.", "Winds: 10 kts from 270.",
         "Temperature is 59.", "Visibility is 7 miles.", "Barometer is 29.92."});
    // The window wording adds a dashed line before the title and writes two spaces before the
    // second layer's cover phrase.
    row("window", "U", 3, 7, "window",
        {"---------------------------", "KATL REPORT", "Skies: scattered at 2500 feet.",
         "Second layer of clouds  broken at 10000 feet.", winds, "Temperature is 59.", "Visibility is 7 miles.",
         "Reported barometer is 29.92."});
  }
  void whole_text() {
    QFETCH(QString, uom);
    QFETCH(int, cover1);
    QFETCH(int, cover2);
    QFETCH(QString, wording);
    QFETCH(QString, text);
    WeatherRow row = test::katl_row();
    row.Cl1Coverage = cover1;
    row.Cl2Coverage = cover2;
    // Elevation 1010 and the value 50 match the defaults in one_line, so both tests read the
    // fixture row the same way.
    QCOMPARE(build_report_text(row, 1010, ReportUnits::from_uom(uom), 50, wording_of(wording)), text);
  }

  // One line of the report as a field or the units change it.
  void one_line_data() {
    QTest::addColumn<QString>("uom");
    QTest::addColumn<QString>("wording");
    QTest::addColumn<QString>("field");  // the one field changed
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("line");  // 1 skies, 2 layer 2, 4 temperature, 5 visibility, 6 pressure
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* tag, const char* uom, const char* wording, const char* field, double value,
                        int line, const char* expected) {
      QTest::newRow(tag) << QString(QLatin1String(uom)) << QString(QLatin1String(wording))
                         << QString(QLatin1String(field)) << value << line << QString(QLatin1String(expected));
    };
    // Covers 4 through 7 all read "broken", and 8 reads "overcast"; the values 9 and -1 leave
    // "Skies:" with no phrase and no base.
    row("cover 4 broken", "U", "long", "Cl1Coverage", 4.0, 1, "Skies: broken at 2500 feet.");
    row("cover 7 broken", "U", "long", "Cl1Coverage", 7.0, 1, "Skies: broken at 2500 feet.");
    row("cover 8 overcast", "U", "long", "Cl1Coverage", 8.0, 1, "Skies: overcast at 2500 feet.");
    row("cover 9 no phrase", "U", "long", "Cl1Coverage", 9.0, 1, "Skies:");
    row("cover -1 no phrase", "U", "long", "Cl1Coverage", -1.0, 1, "Skies:");
    row("layer 2 cover 5", "U", "long", "Cl2Coverage", 5.0, 2, "Second layer of clouds broken at 10000 feet.");
    // The second layer treats -2 differently from the first layer's -1 and still prints a
    // scattered phrase.
    row("layer 2 cover -2 scattered", "U", "short", "Cl2Coverage", -2.0, 2, "Layer 2: Sct. at 10000 feet.");
    row("layer 2 cover 9 no phrase", "U", "long", "Cl2Coverage", 9.0, 2, "Second layer of clouds");
    // Elevation 1009.3 instead of 1010 puts the base at 2500.7 feet above the station, which shows
    // as 2500, so the fraction is dropped rather than rounded.
    row("2500.7 ft shows 2500", "U", "long", "elevation", 1009.3, 1, "Skies: scattered at 2500 feet.");
    // Raising the elevation by 3000 to 4010 moves the same base to -500, so a base below the
    // station prints as a negative height.
    row("base below the station", "U", "short", "elevation", 4010.0, 1, "Skies: Sct. at -500 feet.");
    // The cap applies before conversion: 60 miles shows as 50, and under F the same 60 becomes 50
    // × 1.6 = 80 Kilometres.
    row("60 over 50 U", "U", "long", "Visibility", 60.0, 5, "Visibility is 50 miles.");
    row("60 over 50 F", "F", "long", "Visibility", 60.0, 5, "Visibility is 80 Kilometres.");
    row("50 at the cap", "U", "long", "Visibility", 50.0, 5, "Visibility is 50 miles.");
    // Small values keep one decimal: 0.25 × 1.6 = 0.4.
    row("0.25 F", "F", "long", "Visibility", 0.25, 5, "Visibility is 0.4 Kilometres.");
    // Metric pressure prints as a four-digit whole number padded with a leading zero, so 998.4
    // becomes 0998.
    row("998.4 M", "M", "long", "Pressure", 998.4, 6, "Reported pressure is 0998.");
    row("998 F short", "F", "short", "Pressure", 998.0, 6, "Pressure is 0998.");
    // Under U the millibar value becomes a barometer reading with two decimals, and 1013 gives
    // 29.91.
    row("1013 U short", "U", "short", "Pressure", 1013.0, 6, "Barometer is 29.91.");
    row("32 F is 0", "M", "long", "t0Deg", 32.0, 4, "Temperature is 0.");
    row("50 F is 10", "M", "long", "t0Deg", 50.0, 4, "Temperature is 10.");
    // Conversion to Celsius rounds: 31 °F is -0.56 °C and prints as -1, while 23 °F is exactly -5.
    row("31 F is -1", "F", "short", "t0Deg", 31.0, 4, "Temperature is -1.");
    row("23 F is -5", "M", "long", "t0Deg", 23.0, 4, "Temperature is -5.");
    row("U keeps Fahrenheit", "U", "long", "t0Deg", 23.0, 4, "Temperature is 23.");
    // An unrecognised UOM code gets feet and miles as U does, but Celsius and millibars as M does.
    row("unknown UOM: feet", "X", "long", "Cl1Coverage", 3.0, 1, "Skies: scattered at 2500 feet.");
    row("unknown UOM: Celsius", "X", "long", "t0Deg", 59.0, 4, "Temperature is 15.");
    row("unknown UOM: miles", "X", "long", "Visibility", 7.0, 5, "Visibility is 7 miles.");
    row("unknown UOM: millibars", "X", "long", "Pressure", 1013.25, 6, "Reported pressure is 1013.");
    // The code comparison is case-sensitive, so "m" counts as unknown and keeps feet.
    row("lower-case m is unknown", "m", "long", "Cl1Coverage", 3.0, 1, "Skies: scattered at 2500 feet.");
  }
  void one_line() {
    QFETCH(QString, uom);
    QFETCH(QString, wording);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(int, line);
    QFETCH(QString, expected);
    WeatherRow row = test::katl_row();
    double elevation = 1010;
    // The field name picks the one input to overwrite, and integer fields take int(value), which
    // truncates; a name that matches none of these leaves the fixture row unchanged.
    if (field == u"elevation")
      elevation = value;
    else if (field == u"Cl1Coverage")
      row.Cl1Coverage = int(value);
    else if (field == u"Cl2Coverage")
      row.Cl2Coverage = int(value);
    else if (field == u"t0Deg")
      row.t0Deg = int(value);
    else if (field == u"Visibility")
      row.Visibility = value;
    else if (field == u"Pressure")
      row.Pressure = value;
    // build_report_lines returns each line as a separate field, without the newlines that
    // build_report_text adds.
    const ReportLines r = build_report_lines(row, elevation, ReportUnits::from_uom(uom), 50, wording_of(wording));
    // The array order fixes what the "line" column means: 0 is the title and 3 the winds, with the
    // others as listed on that column.
    const QString all[] = {r.RptTitle, r.RptSkies, r.RptLayer2, r.RptWinds, r.RptTemp, r.RptVis, r.RptPress};
    QCOMPARE(all[line], expected);
  }
};

QTEST_GUILESS_MAIN(TestReportLines)
#include "tst_report_lines.moc"
