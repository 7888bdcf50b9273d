// The METAR import and the weather import commands on a temporary program
// folder: the rows, the station list, the questions, and the outcomes that
// must keep the previous weather.
#include "db_column.h"
#include "mainwin/program.h"
#include "mainwin/startup.h"
#include "platform/database.h"
#include "platform/file_dialog.h"
#include "platform/manual_clock.h"
#include "shared/num.h"
#include "read_fault.h"
#include "test_context.h"
#include "shared/text_file.h"
#include "weather/derive_layers.h"
#include "weather/import_commands.h"
#include "weather/import_rows.h"
#include "weather/metar_rows.h"
#include "weather/stations_table.h"
#include "weather/weather_table.h"
#include "write_limit.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

// Reports with date lines and empty lines between them. KATL appears twice; EGLL and KMIA appear
// once; ZZZZ has no station entry.
const QByteArray kReports =
    "2026/12/12 18:53\r\n"
    "KATL 121853Z 27010G18KT 10SM FEW040 SCT250 22/14 A3002 RMK AO2\r\n"
    "\r\n"
    "2026/12/12 18:50\r\n"
    "EGLL 121850Z 24008KT 210V280 9999 -RA BKN012 OVC030 12/10 Q1008\r\n"
    "\r\n"
    "ZZZZ 121850Z 24008KT 9999 FEW012 12/10 Q1008\r\n"
    "KATL 121953Z 28012KT 10SM FEW040 25/14 A3001\r\n"
    "KMIA 121853Z 09015G25KT 3SM +TSRA BKN020CB 26/24 A2990\r\n";

// Records what an import does through the context's hooks: the reload count and Text8 at that
// moment, each timer interval, each hourglass switch and each Status text in order.
struct Run {
  test::TestContext t;
  int reloads = 0;
  QString text8_at_reload;
  QList<int> timer;
  QList<bool> hourglass;
  QStringList status;

  Run() {
    t.hooks.Load_Waypoints = [this] {
      ++reloads;
      text8_at_reload = t.zaz.text(Zaz::Text8);
    };
    t.hooks.set_Random_Timer_interval = [this](int ms) { timer.append(ms); };
    t.hooks.hourglass = [this](bool on) { hourglass.append(on); };
    QObject::connect(&t.zaz, &Zaz::textChanged, [this](Zaz::Field f) {
      if (f == Zaz::Status) status.append(t.zaz.text(Zaz::Status));
    });
  }

  // Writes the file as wx.txt and imports it as an automatic import. AutoWx is then set back to 0,
  // so later imports in the same test ask the question first.
  std::optional<ImportOutcome> automatic(const QByteArray& file) {
    t.put(QStringLiteral("wx.txt"), file);
    t.state.wx.AutoWx = -1;
    t.state.wx.WxFile = QStringLiteral("wx.txt");
    auto outcome = update_weather(t.ctx);
    t.state.wx.AutoWx = 0;
    return outcome;
  }

  // Opens the database afresh and lists the Weather IDs in rowid order.
  QStringList weather_ids() {
    Database db(t.folder);
    return test::column_texts(db, QStringLiteral("SELECT ID FROM Weather ORDER BY rowid"));
  }

  // Reads the station list held in the state, not the database.
  QStringList station_ids() const {
    QStringList ids;
    for (const StationRec& s : t.state.stations.entries) ids.append(s.ID);
    return ids;
  }
};

// Builds n reports named Z000, Z001 and so on, three digits with leading zeros.
QByteArray synthetic_reports(int n) {
  QByteArray out;
  for (int i = 0; i < n; ++i)
    out += QStringLiteral("Z%1 121853Z 27010KT 10SM FEW040 22/14 A3002\r\n").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
  return out;
}

}  // namespace

class TestMetarImport : public QObject {
  Q_OBJECT
 private slots:
  void automatic_import_fills_weather_and_station_list() {
    Run run;
    const auto outcome = run.automatic(kReports);
    QVERIFY(outcome);
    QCOMPARE(outcome->end, ImportEnd::Loaded);
    QCOMPARE(outcome->rows, 4);  // the second KATL line replaced the first
    QVERIFY(run.t.box.shown.isEmpty());
    // KATL comes after ZZZZ: the row kept is the later report's, stored where that report stands
    // in the file.
    QCOMPARE(run.weather_ids(), (QStringList{"EGLL", "ZZZZ", "KATL", "KMIA"}));
    QCOMPARE(run.station_ids(), (QStringList{"EGLL", "KATL", "KMIA"}));  // ZZZZ is no known station

    // at() counts from 1 here: at(1) is EGLL and at(2) is KATL.
    const StationRec& katl = run.t.state.stations.at(2);
    QVERIFY(std::abs(katl.Lat - 33.65) < 1e-9);
    // West longitudes are negative: 84 degrees 26 minutes west is about -84.433.
    QVERIFY(std::abs(katl.Lon + (84 + 26 / 60.0)) < 1e-9);
    QCOMPARE(katl.Name, QStringLiteral("HARTSFIELD-JACKSON ATLANTA"));
    QCOMPARE(katl.StateCode, QStringLiteral("GA"));
    QCOMPARE(katl.Country, QStringLiteral("United States"));
    QVERIFY(run.t.state.stations.at(1).Lon < 0);  // Heathrow lies west of Greenwich

    Database db(run.t.folder);
    const WeatherRow row = *WeatherTable(db).find(QStringLiteral("KATL"));
    // 280 comes from the later KATL report's 28012KT.
    QCOMPARE(row.w0Dir, 280);
    QCOMPARE(row.t0Deg, 77);  // 25 degrees Celsius
    QCOMPARE(row.Dew, 25.0);
    // FEW040 is 4000 ft, raised by KATL's elevation.
    QCOMPARE(row.cl1Base, 4000 + 1026);  // 313 m
    QCOMPARE(row.Upd_Ts, run.t.clock.now());
    // 12 C is 53.6 F, stored as 53; with no station entry there is also no rise, so FEW012 stays
    // at 1200.
    QCOMPARE(WeatherTable(db).find(QStringLiteral("ZZZZ"))->t0Deg, 53);  // unknown: Celsius (12 C), sea level
    QCOMPARE(WeatherTable(db).find(QStringLiteral("ZZZZ"))->cl1Base, 1200);

    QCOMPARE(run.t.state.wx.LastPrecip, int16_t(9));  // the last line's thunderstorm
    // The timer is set to 60000 ms once for an import that loads.
    QCOMPARE(run.timer, QList<int>{60000});
    QCOMPARE(run.status.first(), QStringLiteral("Processing weather."));
    QCOMPARE(run.status.last(), QStringLiteral("Processing 100 percent complete."));  // automatic: no "Done"
    QCOMPARE(run.reloads, 1);
    // Text8 already holds "0" when the waypoints reload, so it is set before the reload hook runs.
    QCOMPARE(run.text8_at_reload, QStringLiteral("0"));
    QCOMPARE(run.hourglass, (QList<bool>{true, false}));
  }

  // Without AutoWx set to -1 the import asks first. A No ends it as Declined, leaves LastStation
  // as it was, stores kNo in MsgAnswer and writes no row.
  void interactive_import_asks_first() {
    Run run;
    run.t.put(QStringLiteral("wx.txt"), kReports);
    run.t.zaz.set_text(Zaz::all_zaz, run.t.folder.path(QStringLiteral("wx.txt")));
    run.t.zaz.set_text(Zaz::LastStation, QStringLiteral("KATL"));
    run.t.box.answers = {kNo};
    QCOMPARE(update_weather(run.t.ctx)->end, ImportEnd::Declined);
    QCOMPARE(run.t.zaz.text(Zaz::LastStation), QStringLiteral("KATL"));
    QCOMPARE(run.t.box.shown[0].text, QStringLiteral("Are you sure you want to modify the Weather Database?"));
    QCOMPARE(run.t.box.shown[0].title, QStringLiteral("Proceed?"));
    // The question's default answer is No.
    QCOMPARE(run.t.box.shown[0].style.default_answer, int(kNo));
    QCOMPARE(run.t.box.shown[0].style.icon, Icon::Information);
    QCOMPARE(run.t.state.wx.MsgAnswer, int16_t(kNo));
    QVERIFY(run.weather_ids().isEmpty());
    QCOMPARE(run.reloads, 0);

    run.t.box.answers = {kYes};
    QCOMPARE(update_weather(run.t.ctx)->end, ImportEnd::Loaded);
    QCOMPARE(run.t.state.wx.MsgAnswer, int16_t(kYes));
    QCOMPARE(run.status.last(), QStringLiteral("Done Processing 4 stations."));
    QCOMPARE(run.reloads, 1);
    // The next closest-station check sends the new weather, also for the station in use.
    QVERIFY(run.t.zaz.text(Zaz::LastStation).isEmpty());

    run.t.state.CommandLine = QStringLiteral("WPF");  // these command lines import without asking
    run.t.box.shown.clear();
    QCOMPARE(update_weather(run.t.ctx)->end, ImportEnd::Loaded);
    QVERIFY(run.t.box.shown.isEmpty());
  }

  // The second file holds a date line, an empty line, text that is no report, and a line that
  // yields no row, so the import finds no weather.
  void file_without_reports_keeps_the_old_weather() {
    Run run;
    QVERIFY(run.automatic(kReports));
    const QStringList before = run.weather_ids();
    const int reloads = run.reloads;

    const auto outcome = run.automatic("2026/12/12 18:53\r\n\r\nnot a report\r\nKXYZ 121853Z AUTO 10SM CLR\r\n");
    QCOMPARE(outcome->end, ImportEnd::NoWeather);
    QCOMPARE(run.t.box.texts(), QStringList{QString::fromLatin1(kNoWeatherMessage)});
    // The no-weather box has an empty title.
    QCOMPARE(run.t.box.shown[0].title, QString());
    QCOMPARE(run.t.state.wx.MsgAnswer, int16_t(kNo));
    QCOMPARE(run.t.state.wx.NoWeather, int16_t(1));
    QCOMPARE(run.status.last(), QStringLiteral("The weather import failed; the previous weather is in use."));
    QCOMPARE(run.weather_ids(), before);
    QCOMPARE(run.station_ids(), (QStringList{"EGLL", "KATL", "KMIA"}));
    QCOMPARE(run.reloads, reloads);
    // The timer list keeps its single entry, so a failed import does not set the timer again.
    QCOMPARE(run.timer.size(), 1);
  }

  // A file whose reports all name unknown stations counts as no weather, although the first import
  // stored a ZZZZ row.
  void reports_of_unknown_stations_only_keep_the_old_weather() {
    Run run;
    QVERIFY(run.automatic(kReports));
    const auto outcome = run.automatic("ZZZZ 121850Z 24008KT 9999 FEW012 12/10 Q1008\r\n");
    QCOMPARE(outcome->end, ImportEnd::NoWeather);
    QCOMPARE(run.weather_ids(), (QStringList{"EGLL", "ZZZZ", "KATL", "KMIA"}));
    QCOMPARE(run.station_ids(), (QStringList{"EGLL", "KATL", "KMIA"}));
  }

  // 660 report lines under a 64 KiB write limit make the database write fail. The result is an
  // "Error!" box, no reload, and the four earlier rows and three stations still in place.
  void a_failed_write_keeps_the_old_weather() {
    Run run;
    QVERIFY(run.automatic(kReports));
    QByteArray many;
    for (int i = 0; i < 10; ++i) many += kReports;
    many += synthetic_reports(600);
    run.t.put(QStringLiteral("wx.txt"), many);
    run.t.state.wx.AutoWx = -1;
    run.t.state.wx.WxFile = QStringLiteral("wx.txt");
    std::optional<ImportOutcome> outcome;
    {
      const test::WriteLimit disk_full(64 * 1024);
      outcome = update_weather(run.t.ctx);
    }
    QCOMPARE(outcome->end, ImportEnd::DatabaseError);
    QCOMPARE(run.t.box.shown.last().title, QStringLiteral("Error!"));
    QCOMPARE(run.weather_ids(), (QStringList{"EGLL", "ZZZZ", "KATL", "KMIA"}));
    QCOMPARE(run.station_ids(), (QStringList{"EGLL", "KATL", "KMIA"}));
    QCOMPARE(run.reloads, 1);
  }

  // A report file whose reading breaks off, in the first reading or only in
  // the second (the file cut in between): the file's error box, and the
  // previous weather stays. The part read is never imported.
  void a_reading_that_breaks_off_keeps_the_old_weather_data() {
    QTest::addColumn<bool>("second");
    QTest::newRow("first reading") << false;
    QTest::newRow("second reading") << true;
  }
  void a_reading_that_breaks_off_keeps_the_old_weather() {
    QFETCH(bool, second);
    Run run;
    QVERIFY(run.automatic(kReports));
    const QByteArray reports = synthetic_reports(250);
    run.t.put(QStringLiteral("wx.txt"), reports);
    const QString path = run.t.folder.path(QStringLiteral("wx.txt"));
    std::optional<test::ReadFault> read_fault;
    if (second)
      run.t.ctx.yield = [&] {
        if (QFileInfo(path).size() == reports.size()) QFile::resize(path, reports.size() / 2);
      };
    else
      read_fault.emplace(QStringLiteral("wx.txt"), reports.size() / 2);
    run.t.state.wx.AutoWx = -1;
    run.t.state.wx.WxFile = QStringLiteral("wx.txt");
    const std::optional<ImportOutcome> outcome = update_weather(run.t.ctx);
    QCOMPARE(outcome->end, ImportEnd::FileError);
    QCOMPARE(run.t.box.shown.size(), 1);
    // The title has two spaces before the dashes.
    QCOMPARE(run.t.box.shown[0].title, QStringLiteral("Weather File wx.txt  -- ERROR"));
    QVERIFY2(run.t.box.shown[0].text.startsWith(path + QStringLiteral(" cannot be read: ")),
             qPrintable(run.t.box.shown[0].text));
    QCOMPARE(run.weather_ids(), (QStringList{"EGLL", "ZZZZ", "KATL", "KMIA"}));
    QCOMPARE(run.station_ids(), (QStringList{"EGLL", "KATL", "KMIA"}));
    // Only the first case leaves the file whole, so only there can its bytes be compared.
    if (!second) QCOMPARE(test::read_file(path), reports);
  }

  // A report file past a report file's limits, in all (600 MB, sparse: no
  // disk and no time) or in a line that never ends (8 MB, seen by the repair's
  // look or only by the import's reading): the METAR import and the SA import
  // refuse it at once with a message naming the file; the previous weather
  // stays and the file is left as it was.
  void a_report_file_past_its_limits_keeps_the_old_weather_data() {
    QTest::addColumn<bool>("sa");
    QTest::addColumn<int>("reports");  // whole report lines before the one that does not end
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("why");
    constexpr qint64 kMB = 1024 * 1024;
    const QString large = QStringLiteral("it holds more than the 536870912 bytes such a file may hold");
    const auto line = [](int n) {
      return QStringLiteral("its line %1 is longer than the 65536 bytes such a line may hold").arg(n);
    };
    QTest::newRow("METAR, 600 MB") << false << 1 << 600 * kMB << large;
    QTest::newRow("METAR, a line of 8 MB") << false << 1 << 8 * kMB << line(2);
    QTest::newRow("METAR, a line of 8 MB after ten reports") << false << 10 << 8 * kMB << line(11);
    QTest::newRow("SA, 600 MB") << true << 1 << 600 * kMB << large;
    QTest::newRow("SA, a line of 8 MB") << true << 1 << 8 * kMB << line(2);
  }
  void a_report_file_past_its_limits_keeps_the_old_weather() {
    QFETCH(bool, sa);
    QFETCH(int, reports);
    QFETCH(qint64, size);
    QFETCH(QString, why);
    Run run;
    QVERIFY(run.automatic(kReports));
    QByteArray start;
    // The whole lines are followed by a KMIA report with no line end. The resize below fills the
    // rest with zero bytes, so the open line runs to the file's end.
    for (int i = 0; i < reports; ++i) start += "KATL 121853Z 27010G18KT 10SM FEW040 22/14 A3002\r\n";
    run.t.put(QStringLiteral("wx.txt"), start + "KMIA 121853Z 09015KT 10SM 26/24 A2990 ");
    const QString path = run.t.folder.path(QStringLiteral("wx.txt"));
    QVERIFY(QFile::resize(path, size));  // the rest: bytes 0, no line end
    run.t.zaz.sa_format = sa;
    // all_zaz holds the bare file name, and sa_format selects the SA import for the SA rows.
    run.t.zaz.set_text(Zaz::all_zaz, QStringLiteral("wx.txt"));
    run.t.state.CommandLine = QStringLiteral("W");
    run.t.state.wx.AutoWx = -1;
    run.t.state.wx.WxFile = QStringLiteral("wx.txt");
    const std::optional<ImportOutcome> outcome = update_weather(run.t.ctx);
    // The import may return no outcome or a FileError; either passes, as long as the box and the
    // old weather are right.
    QVERIFY(!outcome || outcome->end == ImportEnd::FileError);
    QCOMPARE(run.t.box.texts(), QStringList{path + QStringLiteral(" cannot be read: ") + why});
    QCOMPARE(run.t.box.shown[0].title, QStringLiteral("Weather File wx.txt  -- ERROR"));
    QCOMPARE(run.weather_ids(), (QStringList{"EGLL", "ZZZZ", "KATL", "KMIA"}));
    QCOMPARE(run.station_ids(), (QStringList{"EGLL", "KATL", "KMIA"}));
    // The size is unchanged, so neither the repair nor the import rewrote the file.
    QCOMPARE(QFileInfo(path).size(), size);
  }

  void missing_file_changes_nothing() {
    Run run;
    QVERIFY(run.automatic(kReports));
    run.t.state.wx.AutoWx = -1;
    run.t.state.wx.WxFile = QStringLiteral("gone.txt");
    // A missing file returns no outcome. The box is titled with the file name, MsgAnswer stays 0,
    // and the four rows and the single reload stay as they were.
    QVERIFY(!update_weather(run.t.ctx));
    QCOMPARE(run.t.box.texts(), QStringList{QStringLiteral("File not found")});
    QCOMPARE(run.t.box.shown[0].title, QStringLiteral("Weather File gone.txt  -- ERROR"));
    QCOMPARE(run.t.state.wx.MsgAnswer, int16_t(0));
    QCOMPARE(run.weather_ids().size(), 4);
    QCOMPARE(run.reloads, 1);
  }

  // A shared install or a folder marked read-only: what reads works on the
  // weather there is; an import says why it cannot write and changes nothing.
  void a_read_only_folder_reads_and_refuses_imports() {
    Run run;
    QVERIFY(run.automatic(kReports));
    run.t.put(QStringLiteral("more.txt"), "KORD 121851Z 36010KT 10SM FEW040 05/M01 A3010\r\n");
    const QFile::Permissions was = QFile::permissions(run.t.home.path());
    // The owner keeps only read and enter rights, so the database cannot be written. The scope
    // guard restores the rights on every way out, so the temporary folder can still be removed.
    QVERIFY(QFile::setPermissions(run.t.home.path(), QFile::ReadOwner | QFile::ExeOwner));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(run.t.home.path(), was); });

    QVERIFY(Database(run.t.folder).read_only());
    // The list is cleared so that use_last_weather must rebuild it from the stored rows.
    run.t.state.stations.entries.clear();
    QCOMPARE(use_last_weather(run.t.ctx).end, ImportEnd::Loaded);
    QCOMPARE(run.station_ids(), (QStringList{"EGLL", "KATL", "KMIA"}));
    Database db(run.t.folder);
    QCOMPARE(WeatherTable(db).find(QStringLiteral("KATL"))->w0Dir, 280);

    run.t.box.shown.clear();
    run.t.state.wx.AutoWx = -1;
    run.t.state.wx.WxFile = QStringLiteral("more.txt");
    // The import refuses with a DatabaseError whose one box contains the folder's read-only text,
    // and the stored rows stay as they were.
    QCOMPARE(update_weather(run.t.ctx)->end, ImportEnd::DatabaseError);
    QCOMPARE(run.t.box.shown.size(), 1);
    QVERIFY(run.t.box.shown[0].text.contains(run.t.folder.read_only_text()));
    QCOMPARE(run.weather_ids(), (QStringList{"EGLL", "ZZZZ", "KATL", "KMIA"}));
    QCOMPARE(run.status.last(), QStringLiteral("The weather import failed; the previous weather is in use."));
  }

  // A start with a report file leaves no automatic mode behind: Load METAR
  // and Update Weather then import the file the user chose.
  void after_a_start_with_a_file_update_weather_imports_the_chosen_file() {
    // A Program with a manual clock, a scripted message box and a scripted file dialog.
    // startup_after_show with "metar.txt" imports the shipped sample and leaves AutoWx at 0.
    QTemporaryDir home;
    auto dialog = std::make_unique<ScriptedFileDialog>();
    ScriptedFileDialog& files = *dialog;
    Program program(home.path(), std::make_unique<ManualClock>(), std::make_unique<ScriptedMessageBox>(), [] {},
                    std::move(dialog));
    QVERIFY(program.prepare());
    Context& ctx = program.ctx();
    auto& box = static_cast<ScriptedMessageBox&>(ctx.box);
    startup_after_show(ctx, QStringLiteral("metar.txt"));
    QVERIFY(ctx.state.stations.StationCount() > 100);
    QCOMPARE(ctx.state.wx.AutoWx, int16_t(0));

    // write_file returns the file's path, which the dialog hands to load_metar as the chosen file.
    files.answers = {test::write_file(home.filePath(QStringLiteral("chosen.txt")), kReports)};
    load_metar(ctx);
    QCOMPARE(update_weather(ctx)->end, ImportEnd::Loaded);
    QCOMPARE(box.texts(), QStringList{QStringLiteral("Are you sure you want to modify the Weather Database?")});
    QCOMPARE(ctx.state.stations.StationCount(), 3);

    box.shown.clear();
    // The second chosen file holds bytes that form no report, so the import finds no weather and
    // the three stations stay.
    files.answers = {test::write_file(home.filePath(QStringLiteral("picture.txt")), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16))};
    load_metar(ctx);
    QCOMPARE(update_weather(ctx)->end, ImportEnd::NoWeather);
    QCOMPARE(box.texts().last(), QString::fromLatin1(kNoWeatherMessage));
    QCOMPARE(ctx.state.stations.StationCount(), 3);
  }

  void another_import_running_is_refused() {
    Run run;
    // try_take holds the operation slot while running lives. The import finds the slot taken,
    // returns FileError and stores no rows.
    const auto running = run.t.slot.try_take();
    QCOMPARE(run.automatic(kReports)->end, ImportEnd::FileError);
    QVERIFY(run.t.box.shown[0].text.contains(QStringLiteral("another Skyvane operation"), Qt::CaseInsensitive));
    QVERIFY(run.weather_ids().isEmpty());
  }

  void update_weather_needs_a_file() {
    Run run;
    // With no file chosen the import stops before the database file rwxdb.mdb is created and
    // before any reload.
    QVERIFY(!update_weather(run.t.ctx));
    QCOMPARE(run.t.box.texts(), QStringList{QStringLiteral("You must select a file.")});
    QVERIFY(!run.t.folder.exists(QStringLiteral("rwxdb.mdb")));
    QCOMPARE(run.reloads, 0);
  }

  void use_last_weather_rebuilds_the_list_from_the_rows() {
    Run run;
    run.t.zaz.set_text(Zaz::LastStation, QStringLiteral("KATL"));
    // Before any import there are no rows: NoWeather, kNo in MsgAnswer, no reload and no timer.
    QCOMPARE(use_last_weather(run.t.ctx).end, ImportEnd::NoWeather);  // nothing there yet
    QCOMPARE(run.t.zaz.text(Zaz::LastStation), QStringLiteral("KATL"));
    QCOMPARE(run.t.state.wx.MsgAnswer, int16_t(kNo));
    QCOMPARE(run.reloads, 0);
    QVERIFY(run.timer.isEmpty());

    QVERIFY(run.automatic(kReports));
    run.t.state.stations.entries.clear();
    run.t.box.shown.clear();
    run.status.clear();
    run.t.zaz.set_text(Zaz::LastStation, QStringLiteral("KATL"));
    QCOMPARE(use_last_weather(run.t.ctx).end, ImportEnd::Loaded);
    QCOMPARE(run.t.box.texts(), QStringList{QStringLiteral("Are you sure you want to use the last weather loaded?")});
    QCOMPARE(run.station_ids(), (QStringList{"EGLL", "KATL", "KMIA"}));
    // After use_last_weather, LastPrecip and UseLastWx are 0, although the automatic import set
    // LastPrecip to 9. No status text is shown.
    QCOMPARE(run.t.state.wx.LastPrecip, int16_t(0));
    QCOMPARE(run.t.state.wx.UseLastWx, int16_t(0));
    QVERIFY(run.status.isEmpty());
    QCOMPARE(run.timer, (QList<int>{60000, 60000}));
    QCOMPARE(run.reloads, 2);
    QVERIFY(run.t.zaz.text(Zaz::LastStation).isEmpty());
  }

  void a_stale_no_does_not_stop_the_store_rebuild() {
    Run run;
    run.t.state.wx.MsgAnswer = kNo;  // left by an earlier import that found nothing
    QCOMPARE(run.automatic(kReports)->end, ImportEnd::Loaded);
    QCOMPARE(run.reloads, 1);
  }

  void command_line_start_imports_the_shipped_sample() {
    QTemporaryDir home;
    // Each call builds a new Program on the same home folder, so the second start sees the
    // database the first one wrote. -1 marks a folder that could not be prepared, -2 any message
    // box.
    const auto start = [&](const QString& command_line) {
      Program program(home.path(), std::make_unique<ManualClock>(), std::make_unique<ScriptedMessageBox>());
      Context& ctx = program.ctx();
      if (!ctx.folder.prepare()) return -1;
      startup_after_show(ctx, command_line);
      if (!static_cast<ScriptedMessageBox&>(ctx.box).shown.isEmpty()) return -2;  // no question, no error
      return ctx.state.stations.StationCount();
    };
    const int stations = start(QStringLiteral("metar.txt"));
    QVERIFY(stations > 100);
    QCOMPARE(start(QStringLiteral("W")), stations);  // the weather already in the database
  }

  // The file is read twice so that no more than one row is held at a time;
  // the generator draws as a single reading would: every line's reading in
  // turn, then the derivation of the kept rows in the file's order.
  void rows_draw_as_one_reading_would() {
    const QList<float> draws{0.11f, 0.93f, 0.37f, 0.64f, 0.05f, 0.78f, 0.52f};
    Run run;
    // The import draws from the same sequence the check below replays.
    run.t.random = SequenceRandom(draws);
    QVERIFY(run.automatic(kReports));

    // The same draws replayed by hand: every line is parsed in order, then the kept rows are
    // derived in file order. Each stored field must equal the row built here.
    SequenceRandom random(draws);
    ImportRows rows;
    for (const QString& line : text::split_lines(QString::fromLatin1(kReports)))
      if (const auto report = parse_metar_line(line, random)) rows.put(metar_row(*report, run.t.clock.now()));
    Database db(run.t.folder);
    const StationInfoTable stations = StationInfoTable::load(db);
    for (WeatherRow row : rows.take()) {
      derive_row(row, random, &stations, kMetarDerive);
      const std::optional<WeatherRow> stored = WeatherTable(db).find(row.ID);
      QVERIFY(stored);
      for (const WeatherField& f : weather_fields()) QCOMPARE(f.get(*stored), f.get(row));
    }
  }

  void loaded_status_every_hundredth_row() {
    Run run;
    // 99 reports show no "Loaded" text; 250 show it at the hundredth and two hundredth rows.
    run.automatic(synthetic_reports(99));
    QVERIFY(!run.status.join(u'|').contains(QStringLiteral("Loaded")));
    run.status.clear();
    run.automatic(synthetic_reports(250));
    QCOMPARE(run.status.filter(QStringLiteral("Loaded")),
             (QStringList{"Loaded 100 stations.", "Loaded 200 stations."}));
  }
};

QTEST_GUILESS_MAIN(TestMetarImport)
#include "tst_metar_import.moc"
