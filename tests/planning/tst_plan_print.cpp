// The printed plan: legs, times and totals, the navaid columns, the weather
// of both ends in every unit, the print step's printer and file dialog, and
// a long plan printed into a PDF and read back.
#include "driver_run.h"
#include "navdb_fixture.h"
#include "planning/plan_editor.h"
#include "planning/print/plan_print.h"
#include "planning/print/plan_printout.h"
#include "platform/print/qt_text_printer.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"
#include "test_context.h"
#include "weather/stations_table.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace sv;

namespace {

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The editor's rows from plan lines (name|lat|lon|alt|speed).
void put_rows(test::TestContext& t, PlanEditor& editor, const QStringList& lines) {
  QVERIFY(text::write_lines(t.folder.path("p.fpl"), lines));
  t.files.answers = {t.folder.path("p.fpl")};
  QVERIFY(editor.load());
}

// Two reporting stations with weather: KSEA near the departure, KPDX near the arrival (not in the table).
void put_weather(test::TestContext& t) {
  t.state.stations.entries = {{"KSEA", 47.45, -122.3, "Seattle", "WA", "US"}, {"KPDX", 45.6, -122.6, "Portland", "OR", "US"}};
  Database db(t.folder);
  QVERIFY(ensure_weather_schema(db));
  WeatherTable table(db);
  WeatherRow row;
  row.ID = "KSEA";
  row.Cl1Coverage = 2;
  row.cl1Base = 1000 + get_stn_elev(db, "KSEA");
  row.Cl2Coverage = 8;
  row.cl2Base = 9000 + get_stn_elev(db, "KSEA");
  row.w0Spd = 12;
  row.w0Dir = 160;
  row.t0Deg = 23;
  row.Visibility = 10;
  row.Pressure = 1013.2;
  QCOMPARE(table.add(row), Stored::Ok);
  t.zaz.set_text(Zaz::Label23, "Skies: Scattered at 1000 feet.");
}

}  // namespace

class TestPlanPrint : public QObject {
  Q_OBJECT
 private slots:
  void legs_data() {
    QTest::addColumn<QString>("line");  // "from lat lon to lat lon speed"
    QTest::addColumn<QString>("printed");  // course, distance, speed, time
    QTest::newRow("north-east") << "40 -75 41 -74 250" << "37 75 250 00:18";
    QTest::newRow("back") << "41 -74 40 -75 250" << "218 75 250 00:18";
    QTest::newRow("great circle, not the parallel") << "40 -75 40 -70 250" << "88 229 250 00:54";
    QTest::newRow("across the 180th meridian") << "10 170 12 -170 480" << "82 1183 480 02:27";
    QTest::newRow("Mach 0.8 is 530 knots") << "40 -75 41 -74 0.8" << "37 75 0.8 00:08";
    QTest::newRow("no speed is Mach 0.6, 397 knots") << "40 -75 41 -74 0" << "37 75 0.6 00:11";
    QTest::newRow("5.5 is a Mach number") << "10 170 12 -170 5.5" << "82 1183 5.5 00:19";
    QTest::newRow("to the equator") << "1 10 0 11 120" << "135 84 120 00:42";
    QTest::newRow("no distance") << "33 -84 33 -84 250" << "0 0 250 00:00";
    QTest::newRow("no number") << "40 -75 41 -74 fast" << "37 75 0.6 00:11";
  }
  void legs() {
    QFETCH(QString, line);
    QFETCH(QString, printed);
    const QStringList v = line.split(u' ');
    const double speed = printed_speed(v[4]);
    const PlanLeg leg = plan_leg({v[0].toDouble(), v[1].toDouble()}, {v[2].toDouble(), v[3].toDouble()}, speed);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(leg.course).arg(leg.dist).arg(num::str(speed)).arg(plan_time(leg.hours, leg.minutes)),
             printed);
  }

  // The columns under their heading; the name taken exactly before a name
  // that merely contains it; a long name cut in the table and the arrival's
  // weather heading, whole after "Arriving at: "; minutes carried into hours.
  void document_in_us_units_is_the_golden_text() {
    test::TestContext t;
    t.state.parms.UOM = "U";
    test::put_wps(t.folder, {test::wps("KSEA", "A", 47.45, -122.31, 0.0), test::wps("SEAXX", "N", 47.0, -122.0, 355.0),
                             test::wps("SEA", "V", 47.43, -122.31, 112.55), test::wps("OLM", "V", 46.97, -122.9, 113.4)});
    PlanEditor editor(t.ctx);
    put_rows(t, editor, {"KSEA|47.45|-122.31|0|0", "SEA|47.43|-122.31|3000|120", "OLM|46.97|-122.9|6000|0.5",
                         "PORTLAND INTERNATIONAL AIRPORT KPDX|45.59|-122.6|31|150"});
    put_weather(t);
    QString error;
    const auto text = plan_document(t.ctx, editor.rows(), &error);
    QVERIFY2(text, qPrintable(error));
    const QByteArray golden = test::read_file(test::fixture("planning/print/four-rows-U.txt"));
    QCOMPARE(*text, QString::fromUtf8(golden));
    QCOMPARE(t.box.texts(), QStringList{"ICAO Station Weather not Found"});  // KPDX has no row
    // The shared search stands on the last row's name, as a Next in the editor continues it.
    QCOMPARE(t.state.wps.WpsCriteria, QStringLiteral("[Name] Like \"*PORTLAND INTERNATIONAL AIRPORT KPDX*\""));
  }

  void station_report_units_data() {
    QTest::addColumn<QString>("uom");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("U") << "U" << QStringList{"Skies: Scattered at 1000 feet.", "Second layer of clouds Overcast at 9000 feet.",
                                            "Surface winds are 12 knots from 160 degrees.", "Temperature is 23.",
                                            "Visibility is 10 miles.", "Reported barometer is 29.92."};
    QTest::newRow("M") << "M" << QStringList{"Skies: Scattered at 304 metres.", "Second layer of clouds Overcast at 2744 metres.",
                                            "Surface winds are 12 knots from 160 degrees.", "Temperature is -5.",
                                            "Visibility is 16 Kilometres.", "Reported pressure is 1013."};
    QTest::newRow("F") << "F" << QStringList{"Skies: Scattered at 1000 feet.", "Second layer of clouds Overcast at 9000 feet.",
                                            "Surface winds are 12 knots from 160 degrees.", "Temperature is -5.",
                                            "Visibility is 16 Kilometres.", "Reported pressure is 1013."};
  }
  void station_report_units() {
    QFETCH(QString, uom);
    QFETCH(QStringList, lines);
    test::TestContext t;
    t.state.parms.UOM = uom;
    t.state.parms.UnlimitedVis = 10;
    PlanEditor editor(t.ctx);
    put_rows(t, editor, {"KSEA|47.45|-122.31|0|0"});
    put_weather(t);
    const QString text = *plan_document(t.ctx, editor.rows(), nullptr);
    const qsizetype at = text.indexOf("Reporting Station: KSEA-Seattle, WA\n");
    QVERIFY(at > 0);
    QCOMPARE(text.mid(at).split(u'\n').mid(1, 6), lines);
  }

  // 26 columns: a longer name loses the end of its name part, never its identifier.
  void name_columns_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("printed");
    QTest::newRow("airport") << "Hartsfield Jackson Atla (KATL)" << "Hartsfield Jackson (KATL) ";
    QTest::newRow("cut in a word") << "Chicago O'Hare Internat (KORD)" << "Chicago O'Hare Inte (KORD)";
    QTest::newRow("fits, blanks kept") << "Choo Choo        (GQO)" << "Choo Choo        (GQO)    ";
    QTest::newRow("no identifier") << "PORTLAND INTERNATIONAL AIRPORT KPDX" << "PORTLAND INTERNATIONAL AIR";
    QTest::newRow("identifier alone too long") << "X (ABCDEFGHIJKLMNOPQRSTUVWXYZ)" << "X (ABCDEFGHIJKLMNOPQRSTUVW";
    QTest::newRow("nothing before it") << "(ABCDEFGHIJKLMNOPQRSTUVWXYZ)" << "(ABCDEFGHIJKLMNOPQRSTUVWXY";
  }
  void name_columns() {
    QFETCH(QString, name);
    QFETCH(QString, printed);
    QCOMPARE(plan_name(name), printed);
  }

  // Leg times of 1:30 and 1:45 add up to 2 hours and 75 minutes: 03:15.
  void totals_carry_minutes_into_hours() {
    const QString text = plan_legs_text({{"A", "0", "100", {0, 0}}, {"B", "0", "100", {0, 2.51}}, {"C", "0", "100", {0, 5.44}}},
                                        {{}, {}, {}});
    QVERIFY2(text.endsWith("Total Distance: 325\nTotal Estimated Time: 03:15"), qPrintable(text));
    QCOMPARE(plan_legs_text({}, {}), QStringLiteral("\nTotal Distance: 0\nTotal Estimated Time: 00:00"));
  }

  // No printer: the PDF file is asked for; Cancel prints nothing and says
  // nothing; a failure is told; the editor ends enabled every time.
  void print_step_asks_for_a_pdf_without_a_printer() {
    test::TestContext t;
    PlanEditor editor(t.ctx);
    put_rows(t, editor, {"A|33|-84|0|0", "B|34|-84|5000|250"});
    RecordingTextPrinter printer;
    t.files.answers = {""};
    QVERIFY(!print_plan(t.ctx, editor, printer));
    QCOMPARE(t.files.asked.last().filter, QString(kPdfFilter));
    QVERIFY(printer.printed.isEmpty() && t.box.shown.isEmpty() && editor.enabled());

    t.files.answers = {t.folder.path("plan.pdf")};
    QVERIFY(print_plan(t.ctx, editor, printer));
    QCOMPARE(printer.printed.last().pdf_path, t.folder.path("plan.pdf"));
    QVERIFY(printer.printed.last().text.startsWith("Departing from: A"));

    printer.printer = true;  // the default printer: no dialog
    const qsizetype asked = t.files.asked.size();
    printer.fail = "out of paper";
    QVERIFY(!print_plan(t.ctx, editor, printer));
    QCOMPARE(t.files.asked.size(), asked);
    QCOMPARE(t.box.texts(), QStringList{"The flight plan could not be printed: out of paper."});
    QVERIFY(editor.enabled());
  }

  // A 200-row plan printed offscreen into a PDF: several pages, each leg on
  // one line as the document holds it; a line longer than the page is folded, not cut.
  void long_plan_prints_every_leg_on_one_line() {
    test::TestContext t;
    PlanEditor editor(t.ctx);
    QStringList lines;
    for (int i = 0; i < 200; ++i)
      lines.append(QStringLiteral("POINT %1 OF A LONG ROUTE|%2|%3|35000|0.82").arg(i).arg(30 + i * 0.1).arg(-120 + i * 0.2));
    put_rows(t, editor, lines);
    QtTextPrinter pdf(false);
    const QString path = t.folder.path("long.pdf");
    t.files.answers = {path};
    QVERIFY(print_plan(t.ctx, editor, pdf));
    const QString info = run("pdfinfo", {path});
    const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    QVERIFY2(pages >= 4, qPrintable(info));
    const QStringList printed = run("pdftotext", {"-layout", path, "-"}).split(u'\n');
    // pdftotext lays the columns out again by their widths: the words of each line count.
    QStringList words;
    for (const QString& l : printed) words.append(QString(l).remove(u'\f').simplified());
    const QString doc = *plan_document(t.ctx, editor.rows(), nullptr);
    for (const QString& line : doc.split(u'\n'))
      if (line.startsWith("U  POINT")) QVERIFY2(words.contains(line.simplified()), qPrintable(line));

    const QString wide = QString(80, u'8') + QStringLiteral("TAIL");
    QVERIFY(pdf.print(wide, t.folder.path("wide.pdf")));
    const QStringList folded = run("pdftotext", {"-layout", t.folder.path("wide.pdf"), "-"}).split(u'\n');
    QVERIFY2(folded.value(0).trimmed() == QString(80, u'8') && folded.value(1).trimmed() == "TAIL", qPrintable(folded.join('|')));
  }

  // Both ends' identifiers read back from the PDF in the header, the leg
  // table and the arrival's weather heading.
  void pdf_keeps_the_identifiers_of_long_names() {
    test::TestContext t;
    PlanEditor editor(t.ctx);
    put_rows(t, editor, {"Hartsfield Jackson Atla (KATL)|33.6366|-84.4280|3000|250",
                         "Chicago O'Hare Internat (KORD)|41.9786|-87.9047|2000|180"});
    t.zaz.set_text(Zaz::Label23, "Skies: Scattered at 1000 feet.");  // weather loaded
    QtTextPrinter pdf(false);
    const QString path = t.folder.path("katl-kord.pdf");
    t.files.answers = {path};
    QVERIFY(print_plan(t.ctx, editor, pdf));
    const QString text = run("pdftotext", {"-layout", path, "-"}).simplified();
    for (const char* expected : {"Departing from: Hartsfield Jackson (KATL)", "U Chicago O'Hare Inte (KORD) ",
                                 "Current Arrival Weather for Chicago O'Hare Inte (KORD):"})
      QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
  }

  // A new PDF is readable by others as any new file; a PDF marked read-only
  // is refused and stays as it was.
  void pdf_file_permissions() {
    test::TestContext t;
    QtTextPrinter pdf(false);
    const mode_t mask = ::umask(022);
    const QString fresh = t.folder.path("fresh.pdf");
    QString error;
    const bool printed = pdf.print("A LINE", fresh, &error);
    ::umask(mask);
    QVERIFY2(printed, qPrintable(error));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0644));

    const QString kept = t.folder.path("kept.pdf");
    t.put("kept.pdf", "OLD");
    QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(!pdf.print("A LINE", kept, &error));
    QVERIFY2(error.contains("read-only"), qPrintable(error));
    QCOMPARE(test::read_file(kept), QByteArray("OLD"));
  }

  // svdrive print-plan: the PDF written and the document's text printed; a
  // bare plan name is found in the program folder, as every command finds it.
  void driver_prints_a_plan_file_data() {
    QTest::addColumn<bool>("bare");
    QTest::newRow("whole path") << false;
    QTest::newRow("bare name") << true;
  }
  void driver_prints_a_plan_file() {
    QFETCH(bool, bare);
    QTemporaryDir home;
    QVERIFY(text::write_lines(home.filePath("two.fpl"), {"A|33|-84|0|0", "B|34|-84|5000|250"}));
    const QString pdf = home.filePath("two.pdf");
    const QString plan = bare ? QStringLiteral("two.fpl") : home.filePath("two.fpl");
    const test::DriverRun run = test::drive(home, {"print-plan", plan, "--pdf", pdf});
    QVERIFY2(run.status == 0, qPrintable(run.lines.join(u'\n')));
    QCOMPARE(run.lines.value(0), "printed " + pdf);
    QVERIFY(run.lines.value(1).startsWith("Departing from: A"));
    QCOMPARE(run.lines.last(), QStringLiteral("Total Estimated Time: 00:14"));
    QVERIFY(QFileInfo(pdf).size() > 0);
  }

  // The printed weather is worded in the units of the folder's settings file.
  void driver_words_the_weather_in_the_folders_units_data() {
    QTest::addColumn<QByteArray>("uom");
    QTest::addColumn<QStringList>("departure");
    QTest::newRow("U.S.") << QByteArray("U")
                          << QStringList{"Skies: Scattered at 20000 feet.", "Temperature is 78.", "Visibility is 20 miles.",
                                         "Reported barometer is 30.02."};
    QTest::newRow("metric") << QByteArray("M")
                            << QStringList{"Skies: Scattered at 6099 metres.", "Temperature is 25.",
                                           "Visibility is 32 Kilometres.", "Reported pressure is 1017."};
  }
  void driver_words_the_weather_in_the_folders_units() {
    QFETCH(QByteArray, uom);
    QFETCH(QStringList, departure);
    QTemporaryDir home;
    test::write_file(home.filePath("sv98.par"), "UOM=" + uom + "\r\n");
    const test::DriverRun run =
        test::drive(home, {"print-plan", "katl-kord.fpl", "--pdf", home.filePath("k.pdf"), "--weather", "metar.txt"});
    QVERIFY2(run.status == 0, qPrintable(run.lines.join(u'\n')));
    const qsizetype at = run.lines.indexOf("Reporting Station: KATL-HARTSFIELD-JACKSON ATLANTA, GA");
    QVERIFY2(at > 0, qPrintable(run.lines.join(u'\n')));
    QCOMPARE(run.lines.mid(at + 1, 6).filter(QRegularExpression("^(Skies|Temperature|Visibility|Reported)")), departure);
  }

  // A weather file that cannot be imported prints nothing and says so.
  void driver_stops_when_the_weather_is_not_imported() {
    QTemporaryDir home;
    const QString pdf = home.filePath("k.pdf");
    const test::DriverRun run = test::drive(home, {"print-plan", "katl-kord.fpl", "--pdf", pdf, "--weather", "gone.txt"});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.lines.contains("svdrive print-plan: the weather file was not imported"), qPrintable(run.lines.join(u'\n')));
    QVERIFY(!QFileInfo::exists(pdf));
  }
};

QTEST_MAIN(TestPlanPrint)
#include "tst_plan_print.moc"
