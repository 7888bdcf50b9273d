// The SA importer: sample SA lines taken apart, the row writer's
// conversions, the validation pass, the error counts, and the import's
// question and file handling.
#include "shared/num.h"
#include "test_context.h"
#include "weather/import_commands.h"
#include "weather/sa_import.h"
#include "weather/sa_line.h"
#include "weather_rows.h"

#include <QTest>

using namespace sv;

namespace {

// The values a line gives, in one text.
QString summary(const SaLine& l) {
  const SaReport& r = l.report;
  if (l.left) return QStringLiteral("left, %1 errors").arg(l.format_errors);
  // Each .arg call fills the lowest-numbered markers still open, so the chain of calls supplies %1
  // to %17 in order.
  return QStringLiteral("l1=%1-%2 %3 l2=%4-%5 %6 vis=%7 p=%8 t=%9 d=%10 w=%11/%12 g%13 alt=%14%15%16%17")
      .arg(num::str(r.base1), num::str(r.top1), r.cover1, num::str(r.base2), num::str(r.top2), r.cover2)
      .arg(r.visibility)
      .arg(r.pressure_code, r.temperature, r.dew, r.wind_dir, r.wind_speed)
      .arg(r.gust)
      .arg(num::str(r.altimeter))
      .arg(r.visibility_varies ? QStringLiteral(" varies") : QString())
      .arg(r.thunder ? QStringLiteral(" thunder") : QString())
      .arg(r.skip ? QStringLiteral(", skipped with %1 errors").arg(l.format_errors) : QString());
}

// An import of these lines, as "Update Weather" runs it with the SA option set.
struct SaRun {
  test::TestContext t;
  SaImport result;
  // The default command line "W" lets the import run without the confirmation question, which a
  // test can change through command_line.
  void run(const QByteArray& file, const QString& command_line = QStringLiteral("W")) {
    t.put(QStringLiteral("sa.txt"), file);
    t.zaz.set_text(Zaz::all_zaz, QStringLiteral("sa.txt"));
    t.state.CommandLine = command_line;
    result = import_sa(t.ctx);
  }
  WeatherRow row(const char* id) { return test::stored_row(t.folder, QLatin1String(id)).value_or(WeatherRow{}); }
};

}  // namespace

class TestSaImport : public QObject {
  Q_OBJECT
 private slots:
  void worked_lines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("values");
    // Every thickness draw is 0.5: 700 feet.
    QTest::newRow("one layer") << "KATL SA 1750 25 SCT 7 181/62/55/2010/012 "
                               << "l1=2500-3200 SCT l2=0-0 CLR vis=7 p=181 t=62 d=55 w=200/10 g0 alt=30.12";
    QTest::newRow("two layers") << "KATL SA 1750 25 SCT 250 BKN 7 181/62/55/2010/012 "
                                << "l1=2500-3200 SCT l2=25000-25700 BKN vis=7 p=181 t=62 d=55 w=200/10 g0 alt=30.12";
    // Layer 1 would end at 1500, past layer 2's base, so its top is held one foot below it at
    // 1199.
    QTest::newRow("layer 1 top below layer 2") << "KATL SA 1750 8 BKN 12 OVC 7 181/62/55/2010/012 "
                                               << "l1=800-1199 BKN l2=1200-1900 OVC vis=7 p=181 t=62 d=55 w=200/10 g0 "
                                                  "alt=30.12";
    // The line must end with a blank; without it the fourth group is empty and the line is left
    // with one format error.
    QTest::newRow("no final blank: G4 empty") << "KATL SA 1750 25 SCT 7 181/62/55/2010/012" << "left, 1 errors";
    // A clear sky gives a layer at 25000 to 25500 even when the line carries no final blank.
    QTest::newRow("clear, no final blank") << "KATL SA 1750 CLR 15 181/62/55/2010/012"
                                           << "l1=25000-25500 CLR l2=0-0 CLR vis=15 p=181 t=62 d=55 w=200/10 g0 "
                                              "alt=30.12";
    // With the slash group straight after the time there is no cloud or visibility, and visibility
    // is expected as 40.
    QTest::newRow("slash group first") << "KATL SA 1750 181/62/55/2010/012 "
                                       << "l1=25000-25500 CLR l2=0-0 CLR vis=40 p=181 t=62 d=55 w=200/10 g0 alt=30.12";
    QTest::newRow("R- S F- vary") << "KATL SA 1750 25 SCT 7 R- S F- 181/62/55/2010/012 "
                                  << "l1=2500-3200 SCT l2=0-0 CLR vis=7 p=181 t=62 d=55 w=200/10 g0 alt=30.12 varies";
    QTest::newRow("TRW- thunder") << "KATL SA 1750 25 SCT 7 TRW- 181/62/55/2010/012 "
                                  << "l1=2500-3200 SCT l2=0-0 CLR vis=7 p=181 t=62 d=55 w=200/10 g0 alt=30.12 varies "
                                     "thunder";
    QTest::newRow("TS thunder") << "KATL SA 1750 25 SCT 7 TS 181/62/55/2010/012 "
                                << "l1=2500-3200 SCT l2=0-0 CLR vis=7 p=181 t=62 d=55 w=200/10 g0 alt=30.12 varies "
                                   "thunder";
    QTest::newRow("RW- no flag") << "KATL SA 1750 25 SCT 7 RW- 181/62/55/2010/012 "
                                 << "l1=2500-3200 SCT l2=0-0 CLR vis=7 p=181 t=62 d=55 w=200/10 g0 alt=30.12";
    // Without the minus, TRW takes the second cover-code slot, which leaves the line with a format
    // error.
    QTest::newRow("TRW kept as a cover code") << "KATL SA 1750 25 SCT 7 TRW 181/62/55/2010/012 " << "left, 1 errors";
    // Only the whole number of "1 1/2" is kept.
    QTest::newRow("fraction") << "KATL SA 1750 25 SCT 1 1/2 181/62/55/2010/012 "
                              << "l1=2500-3200 SCT l2=0-0 CLR vis=1 p=181 t=62 d=55 w=200/10 g0 alt=30.12";
    // With four fields the pressure code is missing and p is expected as 160, the value the KATL
    // row below turns into 1016.0.
    QTest::newRow("no pressure code") << "KATL SA 1750 25 SCT 7 62/55/2010/012 "
                                      << "l1=2500-3200 SCT l2=0-0 CLR vis=7 p=160 t=62 d=55 w=200/10 g0 alt=30.12";
    // The slash group in the remarks moves every field one place: pressure takes 62, temperature
    // 55, dew 2010, and the wind and altimeter come from leftover pieces.
    QTest::newRow("remarks make four slashes") << "KATL SA 1750 25 SCT 250 BKN 7 62/55/2010/012 RMK A/B/C "
                                               << "l1=2500-3200 SCT l2=25000-25700 BKN vis=7 p=62 t=55 d=2010 "
                                                  "w=010/2  g0 alt=30";
    QTest::newRow("gust") << "KATL SA 1750 25 SCT 7 181/62/55/3612G25/012 "
                          << "l1=2500-3200 SCT l2=0-0 CLR vis=7 p=181 t=62 d=55 w=360/12 g1 alt=30.12";
    QTest::newRow("altimeter letter") << "KATL SA 1750 25 SCT 7 181/62/55/2010/M "
                                      << "l1=2500-3200 SCT l2=0-0 CLR vis=7 p=181 t=62 d=55 w=200/10 g0 alt=30";
    // The altimeter takes a leading 29 or 30: 992 gives 29.92 and 012 gives 30.12, and a letter
    // gives 30.
    QTest::newRow("altimeter 992") << "KATL SA 1750 25 SCT 7 181/62/55/2010/992 "
                                   << "l1=2500-3200 SCT l2=0-0 CLR vis=7 p=181 t=62 d=55 w=200/10 g0 alt=29.92";
    // An E-prefixed height is not read; the layer keeps base 0 and the line is marked to be
    // skipped with one error.
    QTest::newRow("E25 BKN: no height") << "KATL SA 1750 E25 BKN 7 181/62/55/2010/012 "
                                        << "l1=0-700 E25 l2=0-0 CLR vis=7 p=181 t=62 d=55 w=200/10 g0 alt=30.12, "
                                           "skipped with 1 errors";
    // The TR inside a station name must not be taken as thunder.
    QTest::newRow("a station holding TR") << "KTRI SA 1750 25 SCT 7 181/62/55/2010/012 "
                                          << "l1=2500-3200 SCT l2=0-0 CLR vis=7 p=181 t=62 d=55 w=200/10 g0 "
                                             "alt=30.12";
    QTest::newRow("empty line") << "" << "left, 4 errors";
  }
  void worked_lines() {
    QFETCH(QString, line);
    QFETCH(QString, values);
    SequenceRandom half({0.5f});
    QCOMPARE(summary(read_sa_line(line, half)), values);
  }

  void a_high_draw_keeps_layer_1_below_layer_2() {
    // A draw of 0.875 makes the thickness 1075: layer 1's 800 + 1075 passes layer 2's base and is
    // held at 1199, while layer 2 runs 1200 to 2275.
    SequenceRandom high({0.875f});  // 800 + 1075 > 1200
    const SaLine l = read_sa_line(QStringLiteral("KATL SA 1750 8 BKN 12 OVC 7 181/62/55/2010/012 "), high);
    QCOMPARE(l.report.top1, 1199.0);
    QCOMPARE(l.report.top2, 2275.0);
  }

  void a_garbled_cloud_height_is_held_at_a_billion_feet() {
    SaRun r;
    r.run("KATL SA 1750 99999999 SCT 7 181/62/55/2010/012 \r\n");
    QCOMPARE(r.result.outcome.end, ImportEnd::Loaded);
    // A height of 99999999 hundreds of feet is held at a billion, and the station's 313 m
    // elevation then adds 1026 feet.
    QCOMPARE(r.row("KATL").cl1Base, 1000000000 + 1026);  // and raised by the station's 313 m
  }

  void imports_rows_with_their_conversions() {
    SaRun r;
    r.run("KATP SA 1750 25 SCT 9 181/62/55/2010/012 \r\n"
          "KBBF SA 1750 25 SCT 10 998/62/55/3612G25/992 \r\n"
          "KATL SA 1750 CLR 7 62/55/2010/012 \r\n");
    QCOMPARE(r.result.outcome.end, ImportEnd::Loaded);
    // The three lines give three rows and no error of any kind.
    QCOMPARE(r.result.outcome.rows, 3);
    QCOMPARE(r.result.summary(), QStringLiteral("0 Format Errors.  0 Conversion Errors.  0 Validation Errors."));
    // It ends with its own box, no title or icon of its own; the status line is left alone.
    QCOMPARE(r.t.box.shown.last().text, QStringLiteral("Done Processing 3 stations."));
    QCOMPARE(r.t.box.shown.last().title, QString());
    QCOMPARE(r.t.box.shown.last().style.icon, Icon::None);
    QVERIFY(!r.t.zaz.text(Zaz::Status).startsWith(QLatin1String("Done")));
    const WeatherRow katp = r.row("KATP"), kbbf = r.row("KBBF"), katl = r.row("KATL");
    QCOMPARE(katp.Visibility, 9.0);
    // Pressure codes map as 181 to 1018.1, 998 to 1099.8, and the missing code of KATL to 1016.0.
    QCOMPARE(kbbf.Visibility, 20.0);  // 10 and above gain 10
    QCOMPARE(katp.Pressure, 1018.1);
    QCOMPARE(kbbf.Pressure, 1099.8);
    QCOMPARE(katl.Pressure, 1016.0);
    QCOMPARE(katp.Altimeter, 30.12);
    QCOMPARE(kbbf.Altimeter, 29.92);
    QCOMPARE(kbbf.w0Dir, 360);
    QCOMPARE(kbbf.w0Spd, 12);
    QCOMPARE(kbbf.w0Gust, 1);
    QCOMPARE(katp.Dew, 55.0);
    QCOMPARE(katp.cl1CoverCode, QStringLiteral("SCT"));
    QCOMPARE(katp.cl1Base, 2500);  // KATP stands at sea level
    QVERIFY(katp.Cl1Coverage >= 1 && katp.Cl1Coverage <= 4);  // from the cover code
    QCOMPARE(r.t.state.stations.StationCount(), 3);
  }

  void counts_its_errors_and_keeps_the_last_line_of_a_station() {
    SaRun r;
    // Seven lines: the blank gives four format errors and the G4-empty line one; 18X is a
    // conversion error; -BKN and 151 degrees are validation errors.
    r.run("KATP SA 1750 25 SCT 7 181/62/55/2010/012 \r\n"
          "\r\n"                                               // format errors, no row
          "KBBF SA 1750 25 SCT 7 181/62/55/2010/012\r\n"       // G4 empty: one format error
          "KBBF SA 1750 25 -BKN 7 181/62/55/2010/012 \r\n"     // validation: -BKN
          "KATL SA 1750 25 SCT 7 18X/62/55/2010/012 \r\n"      // conversion: pressure code
          "KTTT SA 1750 25 SCT 7 181/151/55/2010/012 \r\n"     // validation: 151 degrees
          "KATP SA 1750 40 BKN 3 181/62/55/2010/012 \r\n");    // replaces the first KATP
    QCOMPARE(r.result.lines, 7);
    // The blank line and the line without a final blank never reach conversion, so 5 of the 7 do.
    QCOMPARE(r.result.reached, 5);
    QCOMPARE(r.result.format_errors, 5);
    QCOMPARE(r.result.conversion_errors, 1);
    QCOMPARE(r.result.validation_errors, 2);
    QCOMPARE(r.t.box.shown.last().text,
             QStringLiteral("Done Processing 1 stations.\n\n5 Format Errors.  1 Conversion Errors.  2 Validation Errors."));
    // Only KATP ends up stored, and with the second line's values, BKN and visibility 3.
    QCOMPARE(r.result.outcome.rows, 1);
    QCOMPARE(r.row("KATP").cl1CoverCode, QStringLiteral("BKN"));
    QCOMPARE(r.row("KATP").Visibility, 3.0);
  }

  void asks_unless_the_command_line_is_w_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("asks");
    // "W" in either case skips the question; any other command line, empty included, asks it.
    QTest::newRow("W") << "W" << false;
    QTest::newRow("w") << "w" << false;
    QTest::newRow("WPF") << "WPF" << true;
    QTest::newRow("none") << "" << true;
  }
  void asks_unless_the_command_line_is_w() {
    QFETCH(QString, commandLine);
    QFETCH(bool, asks);
    SaRun r;
    // The prepared answer No must end the import as Declined and be kept in MsgAnswer.
    r.t.box.answers = {kNo};
    r.run("KATP SA 1750 25 SCT 7 181/62/55/2010/012 \r\n", commandLine);
    QCOMPARE(r.t.box.texts().contains(QStringLiteral("Are you sure want to modify the Weather Database?")), asks);
    QCOMPARE(r.result.outcome.end, asks ? ImportEnd::Declined : ImportEnd::Loaded);
    if (asks) QCOMPARE(r.t.state.wx.MsgAnswer, int16_t(kNo));
  }

  void update_weather_runs_it_while_the_sa_option_is_set() {
    SaRun r;
    int reloads = 0;
    r.t.hooks.Load_Waypoints = [&] { ++reloads; };
    r.t.put(QStringLiteral("sa.txt"), "KATP SA 1750 25 SCT 7 181/62/55/2010/012 \r\n");
    r.t.zaz.set_text(Zaz::all_zaz, QStringLiteral("sa.txt"));
    r.t.state.CommandLine = QStringLiteral("W");
    // With sa_format set, update_weather takes the SA path, so the row is marked "SA" and the
    // waypoints reload once.
    r.t.zaz.sa_format = true;
    const auto outcome = update_weather(r.t.ctx);
    QVERIFY(outcome && outcome->end == ImportEnd::Loaded);
    QCOMPARE(r.row("KATP").Observation, QStringLiteral("SA"));
    QCOMPARE(reloads, 1);
  }

  // A file without a valid row keeps the weather there was, as a METAR import does.
  void a_file_without_a_valid_row_keeps_the_weather_there_was() {
    SaRun r;
    r.run("KATP SA 1750 25 SCT 7 181/62/55/2010/012 \r\n");
    // The second file has only an invalid row, so the first import's KATP row and station must
    // survive and the status line says so.
    r.run("KTTT SA 1750 25 SCT 7 181/151/55/2010/012 \r\n");
    QCOMPARE(r.result.outcome.end, ImportEnd::NoWeather);
    QVERIFY(r.t.box.shown.last().text.startsWith(QLatin1String(kNoWeatherMessage)));
    QVERIFY(r.t.box.shown.last().text.endsWith(QLatin1String("0 Conversion Errors.  1 Validation Errors.")));
    QCOMPARE(r.row("KATP").Pressure, 1018.1);
    QCOMPARE(r.t.state.stations.StationCount(), 1);
    QCOMPARE(r.t.zaz.text(Zaz::Status), QStringLiteral("The weather import failed; the previous weather is in use."));
  }

  void a_missing_file_keeps_the_weather_there_was() {
    SaRun r;
    r.run("KATP SA 1750 25 SCT 7 181/62/55/2010/012 \r\n");
    // Pointing all_zaz at a file that does not exist makes the import end with FileError, before
    // anything is stored.
    r.t.zaz.set_text(Zaz::all_zaz, QStringLiteral("gone.txt"));
    r.result = import_sa(r.t.ctx);
    QCOMPARE(r.result.outcome.end, ImportEnd::FileError);
    QCOMPARE(r.t.box.shown.last().title, QStringLiteral("Weather File gone.txt  -- ERROR"));
    QCOMPARE(r.t.box.shown.last().style.icon, Icon::Exclamation);
    // No question is asked with command line W, so MsgAnswer stays 0.
    QCOMPARE(r.t.state.wx.MsgAnswer, int16_t(0));
    QCOMPARE(r.row("KATP").Pressure, 1018.1);
    QCOMPARE(r.t.state.stations.StationCount(), 1);
  }
};

QTEST_GUILESS_MAIN(TestSaImport)
#include "tst_sa_import.moc"
