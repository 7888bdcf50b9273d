// Every window of the program, painted offscreen at the program's font:
// each caption, label, button, check box and group title fits its control and
// overlaps no other, and every control lies inside its window. A new window
// joins the walk with one row in kWindows. CTest runs the walk again under
// each font set-up (tst_captions@SETUP, font_setups.cpp).
#include "caption_fit.h"
#include "feed_name.h"
#include "loopback_http.h"
#include "scripted_dial_up.h"
#include "gauge/host/panel_host.h"
#include "gauge/host/ui/panel_window.h"
#include "gpsatc/atc_scroll.h"
#include "gpsatc/career_lock.h"
#include "gpsatc/career_review.h"
#include "gpsatc/gps2.h"
#include "gpsatc/gps_atc.h"
#include "gpsatc/ui/atc_set_window.h"
#include "gpsatc/ui/gps2_window.h"
#include "efis/ui/efis_window.h"
#include "efis/ui/panel_efis_window.h"
#include "efis/ui/fixed_efis_window.h"
#include "gpsatc/ui/pilot_window.h"
#include "gpsatc/ui/review_window.h"
#include "gpsatc/ui/signin_window.h"
#include "mainwin/parms_file.h"
#include "mainwin/plan_commands.h"
#include "mainwin/program.h"
#include "mainwin/ui/findfsc_window.h"
#include "mainwin/ui/parm_maint_window.h"
#include "mainwin/ui/wx_notice.h"
#include "mainwin/ui/zaz_help_window.h"
#include "mainwin/ui/zaz_window.h"
#include "maps/ui/map_select_window.h"
#include "maps/ui/goto_window.h"
#include "maps/ui/map_window.h"
#include "maps/ui/planner_frame_widget.h"
#include "maps/ui/planner_window.h"
#include "planning/ui/import_windows.h"
#include "planning/ui/region_window.h"
#include "planning/ui/rorazierate_window.h"
#include "planning/ui/sid_star_window.h"
#include "planning/ui/wps_browser_window.h"
#include "platform/app_registration.h"
#include "platform/file_dialog.h"
#include "platform/manual_clock.h"
#include "platform/registry.h"
#include "platform/url_opener.h"
#include "platform/ui/sim_window.h"
#include "shared/text_file.h"
#include "shared/zaz.h"
#include "updater/ui/folder_window.h"
#include "updater/ui/install_window.h"
#include "updater/ui/terms_window.h"
#include "weather/import_commands.h"
#include "weather/ui/custom_wx.h"
#include "wxfetch/get_metar.h"
#include "wxfetch/getmet_services.h"
#include "wxfetch/ui/config_window.h"
#include "wxfetch/ui/getmet_ui.h"
#include "wxfetch/ui/getmet_window.h"
#include "wxfetch/ui/metedit_window.h"
#include "wxfetch/ui/zaz_report_window.h"
#include "wxfetch/weather_tickers.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace sv;

namespace {

// A program on a new program folder, on simulated time, whose boxes answer by script.
struct World {
  test::FeedName feed;  // the gauge feed's area, never the user's
  QTemporaryDir temp;
  QString home = temp.path();  // the program folder
  ManualClock* clock = nullptr;
  std::unique_ptr<Program> program;
  std::unique_ptr<ZazWindow> main;  // kept for the windows that live in it
  std::unique_ptr<test::LoopbackHttp> web;  // the Get METAR windows' web server
  std::unique_ptr<GetMetarUi> getmet;       // and their services
  std::unique_ptr<QWidget> planner;  // the map planner the go-to window works on
  std::unique_ptr<Registry> registry;  // where the installer finds the program folder
  RecordingUrlOpener opener;           // the installer's documentation link

  // `fixed_home`, made anew, in place of a temporary folder: two runs show the same path.
  explicit World(const QString& fixed_home = {}) {
    if (!fixed_home.isEmpty()) {
      QDir(fixed_home).removeRecursively();
      QDir().mkpath(fixed_home);
      home = fixed_home;
    }
    auto c = std::make_unique<ManualClock>();
    clock = c.get();
    program = std::make_unique<Program>(home, std::move(c), std::make_unique<ScriptedMessageBox>());
    program->prepare();
  }
  Context& ctx() { return program->ctx(); }
};

// The main window's read-outs holding long values of the kind a flight shows.
void long_readouts(World& w) {
  Zaz& zaz = w.ctx().zaz;
  const std::pair<Zaz::Field, const char*> values[] = {
      {Zaz::Text1, "-33.9461"},
      {Zaz::Text2, "-118.4081"},
      {Zaz::Text3, "KORD-CHICAGO O'HARE INTERNATIONAL, IL"},
      {Zaz::Status, "Done Processing 10000 stations."},
      {Zaz::Label19, "metar.txt"},
      {Zaz::WindSpd, "125"},
      {Zaz::WindDir, "360"},
      {Zaz::TAS, "488"},
      {Zaz::FWAYP, "Chicago O'Hare Internat (KORD)"},
      {Zaz::Hdg, "359"},
      {Zaz::Dist, "1234"},
      {Zaz::Label28, "117.60"},
      {Zaz::AltHold, "33000"},
      {Zaz::SpdHold, "0.78"},
  };
  for (auto [field, text] : values) zaz.set_text(field, QLatin1String(text));
}

// The main window with its read-outs holding long values of the kind a flight shows.
std::unique_ptr<QWidget> main_window(World& w) {
  auto window = std::make_unique<ZazWindow>(*w.program);
  window->load(QString());
  long_readouts(w);
  // The shipped plan fills the route lists.
  dynamic_cast<ScriptedFileDialog&>(w.ctx().files).answers = {w.ctx().folder.path(QStringLiteral("katl-kord.fpl"))};
  load_plan(w.ctx());
  return window;
}

// The shipped sample weather, read as the program does.
void use_sample_weather(Context& ctx) {
  ctx.state.wx.WxFile = QStringLiteral("metar.txt");
  ctx.state.wx.AutoWx = -1;
  update_weather(ctx);
  ctx.state.wx.AutoWx = 0;
}

// The Weather Report window on the shipped sample weather, with Washington's
// stations listed and the closest station's report shown.
std::unique_ptr<QWidget> weather_report_window(World& w) {
  Context& ctx = w.ctx();
  use_sample_weather(ctx);
  ctx.zaz.set_text(Zaz::Text3, QStringLiteral("KSEA-Seattle, WA"));
  auto window = std::make_unique<ZazReportWindow>(ctx, nullptr);
  window->cmdZAZRpt_Click();
  window->CmdFindStates_Click();
  auto* states = window->findChild<QComboBox*>(QStringLiteral("CmbState"));
  states->setCurrentIndex(states->findText(QStringLiteral("WA")));
  window->cmdFindStations_Click();
  return window;
}

// The GPS window over long read-outs, in GPS mode or with an ATC flight's message line and selector.
std::unique_ptr<QWidget> gps_window(World& w, bool atc) {
  long_readouts(w);
  w.ctx().state.parms.ATCon = atc ? -1 : 0;
  Gps2& gps = w.program->gps_atc().open();
  gps.Timer1().stop();
  if (atc) gps.labels().set_caption(GpsLabels::Label4, QStringLiteral("Request Heading Vector"));
  return std::make_unique<Gps2Window>(gps);
}

// The settings file, the sample weather and the waypoint store loaded from
// them, as the displays near Atlanta find them; `adjust` changes settings first.
void sample_store(World& w, const std::function<void(Parms&)>& adjust = {}) {
  Context& ctx = w.ctx();
  ctx.state.parms = read_parms(ctx.folder);
  if (adjust) adjust(ctx.state.parms);
  use_sample_weather(ctx);
  ctx.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
  ctx.hooks.Load_Waypoints();
}

// The floating EFIS around the simulated aircraft near Atlanta, its
// information panel open on the first symbol in sight.
std::unique_ptr<QWidget> efis_window(World& w) {
  sample_store(w, [](Parms& p) { p.Efis = 1; });  // with its face
  Context& ctx = w.ctx();
  ctx.zaz.set_text(Zaz::Label14, QStringLiteral("efis"));  // as the EFIS command leaves it
  auto window = std::make_unique<EfisWindow>(ctx, w.program->window_host(), nullptr);
  window->load();
  const DisplayState& display = ctx.state.display;
  for (int row = 1; row <= display.kept_hits(); ++row) {
    const HitRow& hit = display.HitTable[row];
    if (hit.x > 0 && hit.x < 100 && hit.y > 0 && hit.y < 100) {
      window->Form_MouseDown(true, hit.x, hit.y);
      break;
    }
  }
  return window;
}

// The moving map around the simulated aircraft near Atlanta with its status
// lines shown and its panel open on the first VOR in sight.
std::unique_ptr<QWidget> moving_map(World& w) {
  sample_store(w);
  Context& ctx = w.ctx();
  auto window = std::make_unique<MapWindow>(ctx, w.program->window_host(), nullptr);
  window->load();
  window->bar().Label8_Click();
  const DisplayState& display = ctx.state.display;
  for (int row = 1; row <= display.kept_hits(); ++row) {
    const HitRow& hit = display.HitTable[row];
    if (hit.x > 0 && hit.x < 100 && hit.y > 0 && hit.y < 100) {
      window->Form_MouseDown(true, hit.x, hit.y);
      break;
    }
  }
  return window;
}

// The Get METAR windows' services on the scripted dial-up connection, their
// addresses served by the test's own web server.
GetMetarUi& getmet_ui(World& w) {
  w.web = std::make_unique<test::LoopbackHttp>();
  w.getmet = std::make_unique<GetMetarUi>(w.ctx(), nullptr, std::make_unique<test::ScriptedDialUp>(*w.clock),
                                          std::make_unique<RecordingUrlOpener>());
  return *w.getmet;
}

// Runs the event loop until `done` holds or the logic has been quiet for 5 s.
template <typename Done>
void wait_for(GetMetar& logic, Done done) {
  QSignalSpy changes(&logic, &GetMetar::changed);
  while (!done() && changes.wait(5000)) {
  }
}

// The Get METAR window halfway through a 10 MB download: the status line, the
// bytes received of the total and the lamps side by side.
std::unique_ptr<QWidget> getmet_receiving(World& w) {
  GetMetarUi& ui = getmet_ui(w);
  w.web->stall(QStringLiteral("/metar/cycles/23Z.TXT"), QByteArray(10'000'000, 'M'), 65536);
  text::write_bytes(w.ctx().folder.path(QStringLiteral("int.cfg")),
                    w.web->url(QStringLiteral("/metar/cycles/23Z.TXT")).toLatin1() + "\r\nnone\r\nyes\r\nA\r\nC\r\n");
  ui.show_getmet();
  GetMetar& logic = *ui.services().getmet();
  logic.Command2_Click();
  wait_for(logic, [&logic] { return logic.view().bytes.contains(QLatin1String(" of ")); });
  return std::unique_ptr<QWidget>(ui.getmet_window());
}

// The Get METAR window's browser pane on a page of links.
std::unique_ptr<QWidget> getmet_browsing(World& w) {
  GetMetarUi& ui = getmet_ui(w);
  w.web->serve(QStringLiteral("/"), "<html><body><h3>METAR cycle files</h3><ul>"
                                    "<li><a href=\"00Z.TXT\">00Z.TXT</a> 1,204,311 bytes</li>"
                                    "<li><a href=\"01Z.TXT\">01Z.TXT</a> 1,198,027 bytes</li></ul></body></html>",
               "text/html");
  ui.show_getmet();
  GetMetar& logic = *ui.services().getmet();
  logic.set_Combo1(w.web->url(QStringLiteral("/")));
  logic.Command9_Click();
  wait_for(logic, [&logic] { return !logic.pane().loading() && !logic.pane().location().isEmpty(); });
  return std::unique_ptr<QWidget>(ui.getmet_window());
}

// The map planner around the simulated aircraft at Atlanta, its frame
// filled by a right press on the Atlanta VOR (with its radio buttons).
std::unique_ptr<PlannerWindow> map_planner(World& w) {
  sample_store(w);
  Context& ctx = w.ctx();
  w.program->aircraft().place(33.64, -84.43, 45, 10000, 0);
  auto window = std::make_unique<PlannerWindow>(ctx, w.program->window_host(), nullptr);
  window->load();
  MapPlanner& planner = window->planner();
  for (const HitRow& hit : planner.state().hits())
    if (ctx.state.waypoints.WaypText[hit.index][1].endsWith(QLatin1String("(ATL)"))) {
      planner.frame().Form_MouseDown(true, hit.x, hit.y);
      break;
    }
  window->frame()->refresh();
  return window;
}

// The go-to window over the planner, after Next showed a long name with its type.
std::unique_ptr<QWidget> goto_window(World& w) {
  auto planner = map_planner(w);
  auto window = std::make_unique<GotoWindow>(w.ctx(), planner->planner(), nullptr);
  window->box()->setText(QStringLiteral("Hartsfield Jackson Atla (KATL)-A"));
  w.planner = std::move(planner);
  return window;
}

// The waypoint store near Atlanta with the sample weather and long read-outs,
// for an EFIS window inside the simulator.
void in_sim_display(World& w, int spec_efis) {
  sample_store(w, [spec_efis](Parms& p) { p.Spec_Efis = static_cast<int16_t>(spec_efis); });
  long_readouts(w);
}

// The Special EFIS after its first redraw tick, its ticker on a long line of
// the closest station's report.
std::unique_ptr<QWidget> fixed_efis(World& w) {
  in_sim_display(w, 1);
  w.ctx().zaz.set_text(Zaz::HRS, QStringLiteral("12"));
  w.ctx().zaz.set_text(Zaz::MIN, QStringLiteral("59"));
  auto window = std::make_unique<FixedEfisWindow>(w.ctx(), w.program->weather_tickers(), w.program->window_host(), nullptr);
  window->efis().Form_Load();
  window->efis().Timer2().stop();
  window->efis().redraw_Timer();
  w.program->weather_tickers().Efis1_Report();
  w.clock->advance(4 * 4000);  // title, skies, winds, temperature
  return window;
}

// The Panel EFIS with its handles shown and the top line on the summary of a long name.
std::unique_ptr<QWidget> panel_efis(World& w) {
  in_sim_display(w, 2);
  auto window = std::make_unique<PanelEfisWindow>(w.ctx(), w.program->weather_tickers(), w.program->window_host(), nullptr);
  window->efis().Form_Load();
  window->efis().redraw_Timer();
  window->efis().Image2_MouseDown();
  return window;
}

// The Panel EFIS with its top line in the label bar's place.
std::unique_ptr<QWidget> panel_efis_line(World& w) {
  auto window = panel_efis(w);
  auto& panel = dynamic_cast<PanelEfisWindow&>(*window);
  panel.efis().Label11_MouseUp();
  return window;
}

// A Senior Captain with a long name and a six-figure salary.
CareerRecord long_career(int32_t segments_left) {
  const Verdict top = review_verdict(95, 250000, 8000);
  CareerRecord r = reviewed_record(new_career_record(QStringLiteral("Maximilian Oberhauser-Wetherby")), top);
  r.Avg.fill(100);
  r.SegmentsLeft = segments_left;
  r.LifetimeSegments = 12345;
  r.PeriodFlights = 327;
  return r;
}

// The Pilot window at the end of a long career flight that uses the segments
// up (flight mode), or as the Career button shows it, with the rank sentence.
std::unique_ptr<QWidget> pilot_window(World& w, bool flight_mode) {
  CareerFlight flight;
  flight.ratings = {100, 100, 100, 100, 100};
  flight.segments = 14;
  flight.call_sign = QStringLiteral("Skyvane 1234");
  flight.destination = QStringLiteral("Chicago O'Hare International");
  const PilotView view = flight_mode ? PilotView(long_career(-12), flight) : PilotView(long_career(88));
  return std::make_unique<PilotWindow>(w.ctx(), view);
}

// The Pilot Evaluation once the board has given its longest verdict.
std::unique_ptr<QWidget> review_window(World& w) {
  const CareerRecord r = long_career(-12);
  // The board writes its verdict over the record it judged.
  EncodeCareerFile(CareerLock(w.ctx().folder), r, CareerWriter::Review, false);
  auto window = std::make_unique<ReviewWindow>(w.ctx(), r);
  w.clock->advance(kVerdictTick * kReviewTickMs);
  return window;
}

// The registry as the program leaves it at start, for the installer's windows.
const Registry& installer_registry(World& w) {
  w.registry = std::make_unique<Registry>(QDir(w.home).filePath(QStringLiteral("registry.ini")));
  register_installation(*w.registry, w.ctx().folder.dir());
  return *w.registry;
}

std::unique_ptr<QWidget> installer_install(World& w) {
  const InstallServices services{*w.clock, w.ctx().box, w.opener, installer_registry(w), w.home,
                                 [] { return true; }};
  return std::make_unique<InstallWindow>(services, w.home);
}

using Make = std::function<std::unique_ptr<QWidget>(World&)>;

template <typename Window>
Make plain() {
  return [](World& w) { return std::make_unique<Window>(w.ctx()); };
}

struct WindowCase {
  const char* name;
  Make make;
  QStringList runs_past = {};  // controls that reach past the window on purpose
};

// Every window built so far; a window joins with one line.
const WindowCase kWindows[] = {
    {"main window", main_window},
    {"simulator", [](World& w) { return std::make_unique<SimWindow>(w.program->aircraft()); }},
    {"Settings", plain<ParmMaintWindow>()},
    {"FSClouds locator", plain<FindfscWindow>()},
    {"help", plain<ZazHelpWindow>()},
    {"custom weather notice", [](World& w) { return std::make_unique<WxNotice>(*w.clock, true, true); }},
    {"Customize Weather", plain<CustomWx>()},
    {"sign-in", plain<SigninWindow>()},
    {"Pilot Data, flight", [](World& w) { return pilot_window(w, true); }},
    {"Pilot Data, career", [](World& w) { return pilot_window(w, false); }},
    {"Pilot Evaluation", review_window},
    {"plan editor", [](World& w) { return std::unique_ptr<QWidget>(RorazierateWindow::open(w.ctx(), nullptr)); }},
    {"SID/STAR", [](World&) { return std::make_unique<SidStarWindow>([](SidStarKind) {}); }},
    {"table browser", plain<WpsBrowserWindow>()},
    {"region", plain<RegionWindow>()},
    {"import chooser", plain<ImportChooser>()},
    {"import navaids", [](World& w) { return std::make_unique<ImportFileWindow>(w.ctx(), ImportKind::Navaids); }},
    // The two scrolling lines run past the face.
    {"GPS", [](World& w) { return gps_window(w, false); }, {"Label1", "Label5"}},
    {"GPS in an ATC flight", [](World& w) { return gps_window(w, true); }, {"Label1", "Label5"}},
    {"import airports", [](World& w) { return std::make_unique<ImportFileWindow>(w.ctx(), ImportKind::Airports); }},
    {"Weather Report", weather_report_window},
    {"EFIS", efis_window, {"sv::EfisFace"}},  // the face's twips stand a pixel or two past each side
    {"Moving Map", moving_map},
    {"Select Map", plain<MapSelectWindow>()},
    {"Get METAR", getmet_receiving},
    {"Get METAR browsing", getmet_browsing},
    {"Get METAR configuration",
     [](World& w) { return std::make_unique<ConfigWindow>(getmet_ui(w).services()); }},
    {"MET-Edit", [](World& w) { return std::make_unique<MeteditWindow>(getmet_ui(w).services()); }},
    {"Special EFIS", fixed_efis},
    {"Panel EFIS", panel_efis},
    {"Panel EFIS top line", panel_efis_line},
    {"Map Planner", map_planner},
    {"Go to", goto_window},
    {"panel", [](World&) -> std::unique_ptr<QWidget> {
       QString error;
       auto host = PanelHost::open(QStringLiteral(SV_GAUGE_FILE), &error, {});
       if (!host) qFatal("%s", qPrintable(error));
       return std::make_unique<PanelWindow>(std::move(host));
     }},
    {"call sign", [](World& w) { return std::make_unique<AtcSetWindow>(w.ctx(), w.program->speech(), w.program->gps_atc().scroll().speaker()); }},
    {"installer terms", [](World&) { return std::make_unique<TermsWindow>(); }},
    {"installer folder",
     [](World& w) { return std::make_unique<FolderWindow>(installer_registry(w), w.home); }},
    {"installer install", installer_install},
};

// The windows whose texts must stand in the same places whatever faces the
// desktop has installed.
const char* const kCompared[] = {"main window", "Settings",   "plan editor",        "EFIS",
                                 "Special EFIS", "Panel EFIS", "Moving Map",         "Map Planner",
                                 "GPS",          "Pilot Data, flight", "installer terms", "installer folder",
                                 "installer install"};

const WindowCase& window_case(const char* name) {
  for (const WindowCase& c : kWindows)
    if (qstrcmp(c.name, name) == 0) return c;
  qFatal("no window %s", name);
}

// Where the compared windows draw their texts under a font set-up, written
// by this program started again under it.
QStringList text_rectangles_under(const QString& setup, const QString& file) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("SV_FONT_SETUP"), setup);
  env.insert(QStringLiteral("SV_TEXT_RECTANGLES"), file);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("texts_stand_alike_with_wide_faces")});
  if (!child.waitForFinished(300000) || child.exitCode() != 0) return {};
  return text::read_lines(file).value_or(QStringList());
}

}  // namespace

class TestCaptions : public QObject {
  Q_OBJECT
 private slots:
  void every_caption_fits_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kWindows)); ++i) QTest::newRow(kWindows[i].name) << i;
  }
  void every_caption_fits() {
    QFETCH(int, index);
    World world;
    const std::unique_ptr<QWidget> window = kWindows[index].make(world);
    const QStringList faults = test::captions_that_do_not_fit(window.get(), kWindows[index].runs_past);
    test::grab_if_asked(window.get(), QString::fromLatin1(kWindows[index].name).replace(u' ', u'-'));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
  }

  // The same windows under the shipped faces alone and on a desktop with
  // wide faces installed (Liberation, URW): every text in the same rectangle.
  void texts_stand_alike_with_wide_faces() {
    const QString file = qEnvironmentVariable("SV_TEXT_RECTANGLES");
    if (!file.isEmpty()) {  // started by the comparison below: this set-up's rectangles
      QStringList lines;
      for (const char* name : kCompared) {
        World world(QFileInfo(file).dir().filePath(QStringLiteral("home")));
        const std::unique_ptr<QWidget> window = window_case(name).make(world);
        for (const QString& line : test::caption_rectangles(window.get()))
          lines.append(QLatin1String(name) + QStringLiteral(": ") + line);
      }
      QVERIFY(text::write_lines(file, lines));
      return;
    }
    QTemporaryDir dir;
    const QStringList alone = text_rectangles_under(QStringLiteral("dejavu"), dir.filePath(QStringLiteral("dejavu")));
    const QStringList wide = text_rectangles_under(QStringLiteral("wide"), dir.filePath(QStringLiteral("wide")));
    QVERIFY(!alone.isEmpty());
    for (qsizetype i = 0; i < std::max(alone.size(), wide.size()); ++i)
      QVERIFY2(alone.value(i) == wide.value(i),
               qPrintable(QStringLiteral("shipped faces alone: %1\nwide faces installed: %2")
                              .arg(alone.value(i), wide.value(i))));
  }

  // The route and plan lists pad each name with blanks so its "(IDENT)"
  // lines up: in a fixed-pitch font every identifier starts at one place,
  // and the three lists of a window keep their rows level.
  void route_lists_line_up() {
    World world;
    const std::unique_ptr<QWidget> main = main_window(world);
    const std::unique_ptr<RorazierateWindow> editor(RorazierateWindow::open(world.ctx(), nullptr));
    const std::array<QListWidget*, 3> lists[] = {
        {static_cast<ZazWindow*>(main.get())->list(0), static_cast<ZazWindow*>(main.get())->list(1),
         static_cast<ZazWindow*>(main.get())->list(2)},
        {editor->list(0), editor->list(1), editor->list(2)}};
    for (const auto& three : lists) {
      QVERIFY(QFontInfo(three[0]->font()).fixedPitch());
      QCOMPARE(three[1]->font(), three[0]->font());
      QCOMPARE(three[2]->font(), three[0]->font());
    }
    const QListWidget* route = lists[0][0];
    QCOMPARE(route->count(), 9);
    const QFontMetrics fm(route->font());
    QSet<int> starts;
    for (int row = 1; row < 8; ++row) {  // the navaids between the two airports
      const QString text = route->item(row)->text();
      starts.insert(fm.horizontalAdvance(text.left(text.indexOf(u'('))));
    }
    QCOMPARE(starts.size(), 1);
  }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
