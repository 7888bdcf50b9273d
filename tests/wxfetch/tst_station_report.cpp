// The main window's report commands on a database: "Rept" into the report
// box, the message-box reports and the typed station of "Old Report".
#include <QTest>

#include "report_fixture.h"
#include "test_context.h"
#include "wxfetch/station_report.h"
#include "wxfetch/weather_tickers.h"

using namespace sv;

namespace {

// The full US-unit report for the stored KATL row, identical to the long U row of the report-lines
// test, with the same 2500 and 10000 foot bases.
const QString kKatlUs = QStringLiteral(
    "KATL REPORT\nSkies: scattered at 2500 feet.\nSecond layer of clouds broken at 10000 feet.\n"
    "Surface winds are 10 knots from 270 degrees.\nTemperature is 59.\nVisibility is 7 miles.\n"
    "Reported barometer is 29.92.\n");

// Each test gets a fresh context and database holding KATL and a three-letter SEA row; SEA is
// given temperature 41 so that its report can be told apart.
struct Fixture {
  test::TestContext t;
  WeatherTickers tickers{t.ctx};
  Fixture() {
    t.state.parms.UOM = QStringLiteral("U");
    WeatherRow sea = test::katl_row(QStringLiteral("SEA"));
    sea.t0Deg = 41;
    QVERIFY(test::store_with_altitude(t.folder, {test::katl_row(), sea}, QStringLiteral("KATL"), 308));
  }
  // Puts the closest-station text into Text3, which is where Command30_Click takes the station
  // from, then runs the Rept command.
  void rept(const QString& closest) {
    t.zaz.set_text(Zaz::Text3, closest);
    Command30_Click(t.ctx, tickers);
  }
};

}  // namespace

class TestStationReport : public QObject {
  Q_OBJECT
 private slots:
  void rept_writes_the_report_box() {
    Fixture f;
    int changes = 0;
    // Counts only the change signals for Label23, so the test sees each write to the report box.
    connect(&f.t.zaz, &Zaz::textChanged, this, [&](Zaz::Field field) { changes += field == Zaz::Label23; });
    f.rept(QStringLiteral("KATL-Atlanta, GA"));
    QCOMPARE(f.t.zaz.text(Zaz::Label23), kKatlUs);
    QCOMPARE(changes, 1);
    QVERIFY(f.t.box.shown.isEmpty());
    // Writing identical text still counts as a change, so the box's change handler runs on every
    // Rept.
    f.rept(QStringLiteral("KATL-Atlanta, GA"));  // the same text changes the box again
    QCOMPARE(changes, 2);
    // MsgAnswer stays 0 because a found report opens no message box.
    QCOMPARE(f.t.state.wx.MsgAnswer, int16_t(0));
  }

  void rept_finds_a_three_letter_station() {
    Fixture f;
    // The part before the hyphen may have three letters, and the temperature of 41 shows that the
    // SEA row was read rather than KATL.
    f.rept(QStringLiteral("SEA-Seattle, WA"));
    QVERIFY(f.t.zaz.text(Zaz::Label23).startsWith(QStringLiteral("SEA REPORT\n")));
    QVERIFY(f.t.zaz.text(Zaz::Label23).contains(QStringLiteral("\nTemperature is 41.\n")));
  }

  void rept_with_no_station_does_nothing() {
    Fixture f;
    // These EFIS flags would start the special ticker on a report; with an empty station the
    // ticker stays stopped.
    f.t.state.windows.PanelEfisOpen = 1;
    f.t.state.parms.Spec_Efis = 1;
    f.rept(QString());
    // The report box keeps the text it had before any report.
    QCOMPARE(f.t.zaz.text(Zaz::Label23), QStringLiteral("Todays Weather..."));
    QVERIFY(f.t.box.shown.isEmpty());
    QVERIFY(!f.tickers.timer(Ticker::Special).running());
  }

  void rept_not_found_keeps_the_box_and_still_refreshes_the_fixed_efis() {
    Fixture f;
    f.t.state.windows.PanelEfisOpen = 1;
    f.t.state.parms.Spec_Efis = 1;
    f.rept(QStringLiteral("KATL-Atlanta, GA"));  // the change handler and Rept each build the ticker report
    QCOMPARE(f.tickers.lines().RptTitle, QStringLiteral("KATL REPORT"));
    // KXYZ has no row, so the report box keeps the earlier KATL text and only a message box
    // reports the miss.
    f.rept(QStringLiteral("KXYZ-Nowhere, ZZ"));
    QCOMPARE(f.t.zaz.text(Zaz::Label23), kKatlUs);
    QCOMPARE(f.t.box.texts(), QStringList{"ICAO Station Weather not Found"});
    QCOMPARE(f.t.box.shown[0].title, QLatin1String(kAppTitle));
    QCOMPARE(f.tickers.lines(), ReportLines{});  // Efis1_Report ran and found nothing
  }

  void message_box_reports() {
    Fixture f;
    f.t.zaz.set_text(Zaz::Text3, QStringLiteral("KATL-Atlanta, GA"));
    // Show_Station_Report reads the same Text3 station but shows the report in an information box
    // instead of the report box, and stores the box's answer.
    Show_Station_Report(f.t.ctx);
    QCOMPARE(f.t.box.texts(), QStringList{kKatlUs});
    QCOMPARE(f.t.box.shown[0].title, QStringLiteral("Current Station Report"));
    QCOMPARE(f.t.box.shown[0].style.icon, Icon::Information);
    QCOMPARE(f.t.state.wx.MsgAnswer, int16_t(kOk));

    // MsgAnswer is preset to kNo so the check below can show that the not-found path leaves it
    // untouched.
    f.t.state.wx.MsgAnswer = kNo;
    f.t.zaz.set_text(Zaz::Text3, QString());
    Command25_Click(f.t.ctx);  // the empty station is searched for, and not found
    QCOMPARE(f.t.box.texts().last(), QStringLiteral("ICAO Station Weather not Found"));
    QCOMPARE(f.t.state.wx.MsgAnswer, int16_t(kNo));
  }

  // Fields that hold no value (NULL): a cover without one has no phrase, and
  // an empty value adds nothing to its sentence; nothing reads as 0.
  void empty_fields_add_nothing_data() {
    QTest::addColumn<QString>("uom");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("text");
    // Cover, wind and temperature are all blanked together; the two NULL covers give "Skies:" with
    // no phrase and no second-layer line.
    const QStringList cover_wind_temperature{"Cl1Coverage", "Cl2Coverage", "w0Spd", "w0Dir", "t0Deg"};
    const QString no_cover_wind_temperature = QStringLiteral(
        "KATL REPORT\nSkies:\nSurface winds are  knots from  degrees.\nTemperature is .\n");
    // Visibility and pressure keep their values, so the end of each row differs only by unit
    // system.
    QTest::newRow("U") << "U" << cover_wind_temperature
                       << no_cover_wind_temperature + "Visibility is 7 miles.\nReported barometer is 29.92.\n";
    QTest::newRow("F") << "F" << cover_wind_temperature
                       << no_cover_wind_temperature + "Visibility is 11.2 Kilometres.\nReported pressure is 1013.\n";
    QTest::newRow("M") << "M" << cover_wind_temperature
                       << no_cover_wind_temperature + "Visibility is 11.2 Kilometres.\nReported pressure is 1013.\n";
    // With the bases NULL but the covers kept, the cover phrases remain and only the heights
    // vanish, which leaves two spaces before "metres"; a NULL visibility or pressure leaves its
    // number empty.
    QTest::newRow("bases, visibility and pressure")
        << "M" << QStringList{"cl1Base", "cl2Base", "Visibility", "Pressure"}
        << QStringLiteral("KATL REPORT\nSkies: scattered at  metres.\nSecond layer of clouds broken at  metres.\n"
                          "Surface winds are 10 knots from 270 degrees.\nTemperature is 15.\n"
                          "Visibility is  Kilometres.\nReported pressure is .\n");
  }
  void empty_fields_add_nothing() {
    QFETCH(QString, uom);
    QFETCH(QStringList, fields);
    QFETCH(QString, text);
    Fixture f;
    f.t.state.parms.UOM = uom;
    {
      // The database handle lives only inside this block, so it is gone before the report reads
      // the folder.
      Database db(f.t.folder);
      for (const QString& field : fields)
        QVERIFY(db.query(QStringLiteral("UPDATE Weather SET \"%1\" = NULL").arg(field)).exec());
    }
    f.rept(QStringLiteral("KATL-Atlanta, GA"));
    QCOMPARE(f.t.zaz.text(Zaz::Label23), text);
  }

  void old_report_takes_the_typed_code_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Codes match without regard to case: "katl" finds the row stored as KATL.
    QTest::newRow("lower case finds the stored ID") << "katl" << kKatlUs;
    QTest::newRow("cancelled") << "" << "ICAO Station Weather not Found";
    // Inputs holding double quotes find no station and, as the final check confirms, leave the
    // KATL row in place.
    QTest::newRow("a double quote") << "KA\"TL" << "ICAO Station Weather not Found";
    QTest::newRow("criteria text") << "\" OR \"\"=\"" << "ICAO Station Weather not Found";
  }
  void old_report_takes_the_typed_code() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fixture f;
    QString prompt, title;
    // Command12_Click asks for the code through the supplied function, which receives the prompt
    // and the title and returns the typed text; here the function records both and returns the
    // data row's input.
    Command12_Click(f.t.ctx, [&](const QString& p, const QString& t) {
      prompt = p;
      title = t;
      return typed;
    });
    QCOMPARE(prompt, QStringLiteral("Enter ICAO code -- e.g. Atlanta is KATL"));
    QCOMPARE(title, QStringLiteral("ICAO Code"));
    QCOMPARE(f.t.box.texts(), QStringList{shown});
    QVERIFY(test::stored_row(f.t.folder, QStringLiteral("KATL")).has_value());  // the table is whole
  }

  void an_unreadable_database_changes_nothing_and_says_so_once() {
    test::TestContext t;
    // rwxdb.mdb is filled with 4096 bytes that do not form a database, so reading it fails.
    t.put(QStringLiteral("rwxdb.mdb"), QByteArray(4096, 'x'));
    WeatherTickers tickers(t.ctx);
    t.state.windows.PanelEfisOpen = 1;
    t.state.parms.Spec_Efis = 1;
    t.zaz.set_text(Zaz::Text3, QStringLiteral("KATL-Atlanta, GA"));
    // The read failure leaves the report box as it was, shows one message and starts no ticker,
    // even with the EFIS flags set.
    Command30_Click(t.ctx, tickers);
    QCOMPARE(t.zaz.text(Zaz::Label23), QStringLiteral("Todays Weather..."));
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY(t.box.texts()[0].startsWith(QStringLiteral("The weather database cannot be read: ")));
    QVERIFY(!tickers.timer(Ticker::Special).running());
  }
};

QTEST_GUILESS_MAIN(TestStationReport)
#include "tst_station_report.moc"
