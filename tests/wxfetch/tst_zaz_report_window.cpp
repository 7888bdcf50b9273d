// The Weather Report window offscreen: the station box at load, the region,
// state and station searches with their enable states, the appended reports
// and the messages.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "report_fixture.h"
#include "test_context.h"
#include "wxfetch/ui/zaz_report_window.h"

using namespace sv;

namespace {

// Message box text expected when the window opens on an empty Weather table.
const QString kNoWeather = QStringLiteral(
    "No weather has been loaded from a METAR text file. If you are checking reports from a custom flight plan, you "
    "have to enter a four number code... E.g. 0000, 0001,...0006, etc.");

struct Fixture {
  test::TestContext t;
  QWidget parent;
  ZazReportWindow* window = nullptr;

  // Weather for Seattle (WA) and Atlanta (GA), Honiara (Solomon Islands, no
  // state code) and the plan weather entry 0001.
  explicit Fixture(bool weather = true, const QString& closest = QStringLiteral("KSEA-Seattle, WA")) {
    t.state.parms.UOM = QStringLiteral("U");
    QList<WeatherRow> rows;
    if (weather)
      for (const char* id : {"KSEA", "KATL", "AGGH", "0001"}) rows.append(test::katl_row(QLatin1String(id)));
    // The database is seeded first and the rows are stored into it; with weather false, no rows
    // are stored.
    QVERIFY(test::seed_database(t.folder) && test::store_rows(t.folder, rows));
    t.zaz.set_text(Zaz::Text3, closest);
    // Opening the window runs its load code, so the station box, the region list and any load
    // message exist before the first test step.
    window = ZazReportWindow::show_single(t.ctx, &parent);
  }

  template <typename W>
  W* get(const char* name) const {
    // Finds a child by object name; a name with no match gives a null pointer.
    return window->findChild<W*>(QLatin1String(name));
  }
  QComboBox* combo(const char* name) const { return get<QComboBox>(name); }
  QString text() const { return get<QPlainTextEdit>("RTBRWX")->toPlainText(); }
  QStringList items(const char* name) const {
    QStringList out;
    for (int i = 0; i < combo(name)->count(); ++i) out.append(combo(name)->itemText(i));
    return out;
  }
  void click(const char* name) const { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
  void choose_region(const QString& region) const {
    combo("CmbRegion")->setCurrentText(region);
    // After setting the text, the region handler is called explicitly, and the enable-state checks
    // depend on that call.
    window->CmbRegion_Click();
  }
  // The enabled states: state label, state list, "Find Stations", station label, station box, "Weather Report".
  QString enabled() const {
    QString s;
    for (const char* name : {"LblState", "CmbState", "cmdFindStations", "LblStation", "cmbStation", "cmdZAZRpt"})
      s += get<QWidget>(name)->isEnabled() ? u'1' : u'0';
    return s;
  }
};

}  // namespace

class TestZazReportWindow : public QObject {
  Q_OBJECT
 private slots:
  void the_station_box_at_load_data() {
    QTest::addColumn<QString>("closest");
    QTest::addColumn<QString>("station");
    QTest::newRow("four letters") << "KSEA-Seattle, WA" << "KSEA";
    QTest::newRow("three letters") << "SEA-Seattle, WA" << "SEA";
    // The code is taken only when it is three or four characters before the hyphen; "SE-" and a
    // text with no hyphen leave the box empty and its list without items.
    QTest::newRow("hyphen at 3") << "SE-Somewhere" << "";
    QTest::newRow("no hyphen") << "KSEA" << "";
    QTest::newRow("empty") << "" << "";
  }
  void the_station_box_at_load() {
    QFETCH(QString, closest);
    QFETCH(QString, station);
    Fixture f(true, closest);
    QCOMPARE(f.combo("cmbStation")->currentText(), station);
    QCOMPARE(f.items("cmbStation").size(), station.isEmpty() ? 0 : 1);
    QCOMPARE(f.items("CmbRegion"), (QStringList{"Solomon Islands", "United States"}));
    // United States is the region selected at load.
    QCOMPARE(f.combo("CmbRegion")->currentText(), QStringLiteral("United States"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Weather Report"));
    QVERIFY(f.t.box.shown.isEmpty());
  }

  void reports_are_appended_under_their_hyphen_lines() {
    Fixture f;
    f.click("cmdZAZRpt");
    // An entry of a name, a hyphen and a lower-case code still finds KATL.
    f.combo("cmbStation")->setEditText(QStringLiteral("Atlanta-katl"));
    f.click("cmdZAZRpt");
    // In window wording each report starts with a dashed line and has two spaces before the second
    // layer's phrase.
    const auto report = [](const char* id, int base1, int base2) {
      return QStringLiteral(
                 "---------------------------\n%1 REPORT\nSkies: scattered at %2 feet.\n"
                 "Second layer of clouds  broken at %3 feet.\n"
                 "Surface winds are 10 knots from 270 degrees.\nTemperature is 59.\n"
                 "Visibility is 7 miles.\nReported barometer is 29.92.\n")
          .arg(QLatin1String(id))
          .arg(base1)
          .arg(base2);
    };
    // Above Seattle's 429 ft and Atlanta's 1026 ft.
    const QString both = report("KSEA", 3081, 10581) + report("KATL", 2484, 9984);
    // Reports are appended in click order, KSEA first, and the text keeps every earlier report.
    QCOMPARE(f.text(), both);

    f.combo("cmbStation")->setEditText(QStringLiteral("KXYZ"));
    f.click("cmdZAZRpt");
    // An unknown code shows the not-found message and leaves the accumulated text unchanged.
    QCOMPARE(f.t.box.texts(), QStringList{"ICAO Station Weather not Found"});
    QCOMPARE(f.text(), both);
    // Command1 empties the report text.
    f.click("Command1");
    QCOMPARE(f.text(), QString());
  }

  void the_searches_and_their_enable_states() {
    Fixture f;
    // At load only the station label, the station box and the report button are enabled.
    QCOMPARE(f.enabled(), QStringLiteral("000111"));  // the region chosen at load

    f.click("CmdFindStates");  // several state codes
    // The state codes come back as GA and WA with GA selected, while the station list and the
    // hidden state text are emptied.
    QCOMPARE(f.items("CmbState"), (QStringList{"GA", "WA"}));
    QCOMPARE(f.combo("CmbState")->currentText(), QStringLiteral("GA"));
    QCOMPARE(f.items("cmbStation"), QStringList{});
    QCOMPARE(f.combo("cmbStation")->currentText(), QString());
    QCOMPARE(f.get<QWidget>("HidenState")->property("text").toString(), QString());
    QCOMPARE(f.enabled(), QStringLiteral("111111"));

    f.combo("CmbState")->setCurrentIndex(1);
    f.click("cmdFindStations");
    // Station items read name, hyphen, ID, and only the WA station is listed.
    QCOMPARE(f.items("cmbStation"), QStringList{"SEATTLE-TACOMA INTERNATIONAL  AIRPORT-KSEA"});
    QCOMPARE(f.combo("cmbStation")->currentIndex(), 0);

    f.choose_region(QStringLiteral("Solomon Islands"));  // the stations stay
    // Changing the region disables the state controls again.
    QCOMPARE(f.enabled(), QStringLiteral("000111"));
    QCOMPARE(f.items("cmbStation").size(), 1);

    f.click("CmdFindStates");  // one state code: its stations at once
    // A single state code leaves one empty entry in the state list, and the station list is filled
    // and selected without a Find Stations click.
    QCOMPARE(f.items("CmbState"), QStringList{""});
    QCOMPARE(f.items("cmbStation"), QStringList{"Honiara / Henderson-AGGH"});
    QCOMPARE(f.combo("cmbStation")->currentText(), QStringLiteral("Honiara / Henderson-AGGH"));
    QCOMPARE(f.enabled(), QStringLiteral("111111"));
    QVERIFY(f.t.box.shown.isEmpty());

    // The report takes the AGGH code after the hyphen of the selected Honiara item.
    f.click("cmdZAZRpt");
    QVERIFY(f.text().contains(QStringLiteral("AGGH REPORT\n")));
  }

  void a_key_in_the_station_box_enables_the_report() {
    Fixture f;
    f.get<QWidget>("cmdZAZRpt")->setEnabled(false);
    f.get<QWidget>("LblStation")->setEnabled(false);
    // A digit typed into the station box's line edit re-enables both the station label and the
    // report button.
    QTest::keyClick(f.combo("cmbStation")->lineEdit(), Qt::Key_0);
    QVERIFY(f.get<QWidget>("cmdZAZRpt")->isEnabled());
    QVERIFY(f.get<QWidget>("LblStation")->isEnabled());
  }

  void an_empty_database() {
    Fixture f(false);
    // With no weather rows, the window reports this once at load, under the application title.
    QCOMPARE(f.t.box.texts(), QStringList{kNoWeather});
    QCOMPARE(f.t.box.shown[0].title, QLatin1String(kAppTitle));
    // The station box is still filled from the closest-station text.
    QCOMPARE(f.combo("cmbStation")->currentText(), QStringLiteral("KSEA"));
    f.click("CmdFindStates");
    // Searching for states on the empty table adds "Invalid Entry!".
    QCOMPARE(f.t.box.texts(), (QStringList{kNoWeather, "Invalid Entry!"}));
  }

  void showing_it_again_brings_the_open_window_forward() {
    Fixture f;
    f.click("cmdZAZRpt");
    // show_single returns the window already open instead of a new one, and the report text
    // written before it remains.
    QCOMPARE(ZazReportWindow::show_single(f.t.ctx, &f.parent), f.window);
    QVERIFY(!f.text().isEmpty());
  }
};

// QTEST_MAIN is used because the window needs a widget application, unlike the GUI-less mains of
// the other tests.
QTEST_MAIN(TestZazReportWindow)
#include "tst_zaz_report_window.moc"
