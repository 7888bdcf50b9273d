// Auto-Generate and Print Plan: KATL to KORD over the shipped store's VORs;
// the longest route (199 hops) over a store of 50,000 entries; the printed
// document of a 200-row plan over a 50,000-row navigation table, and its PDF.
#include "bench_main.h"
#include "mainwin/program.h"
#include "planning/auto_generate.h"
#include "planning/plan_editor.h"
#include "planning/print/plan_print.h"
#include "planning/wps_table.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "platform/print/qt_text_printer.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/wps_coords.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Benchmarks automatic route generation and plan printing, each on a program prepared in a
// temporary folder with a manual clock, a scripted message box and a scripted file dialog. The
// route benchmarks time generate_route, once over the loaded store between two airports and once
// over a built store whose chain of entries ends before the goal. PrintHome fills the WPS table,
// writes a plan file and loads it through the editor, with the dialog's scripted answer choosing
// that file. The print benchmarks then time building the plan's document text and printing that
// text to a PDF.
constexpr int kEntries = 50000;

struct Home {
  QTemporaryDir dir;
  sv::ScriptedFileDialog* files = nullptr;
  std::unique_ptr<sv::Program> program;

  Home() {
    auto f = std::make_unique<sv::ScriptedFileDialog>();
    // The raw pointer is kept before ownership moves into Program, so that PrintHome can set the
    // dialog's answers later; it stays valid only while program lives.
    files = f.get();
    program = std::make_unique<sv::Program>(dir.path(), std::make_unique<sv::ManualClock>(),
                                            std::make_unique<sv::ScriptedMessageBox>(), [] {}, std::move(f));
    // A folder that cannot be prepared leaves nothing to measure, so the run stops.
    if (!program->prepare()) std::abort();
  }
  sv::Context& ctx() { return program->ctx(); }
};

// Scans indices 1 to WaypCount inclusive and matches text column 1 ending in "(IDENT)"; an ident
// that is not found aborts the run.
sv::LatLon store_position(const sv::WaypointStore& store, const QString& ident) {
  for (int i = 1; i <= store.WaypCount; ++i)
    if (store.WaypText[i][1].endsWith(QStringLiteral("(%1)").arg(ident)))
      return {store.WaypPos[i][0], store.WaypPos[i][1]};
  std::abort();
}

void BM_AutoGenerateKatlKord(benchmark::State& state) {
  Home home;
  sv::Context& ctx = home.ctx();
  {
    sv::Database db(ctx.folder);
    sv::ensure_weather_schema(db);
    sv::WeatherRow w;
    w.ID = QStringLiteral("KATL");
    sv::WeatherTable(db).add(w);  // the store is built with weather loaded
  }
  ctx.state.parms.CustomDB = QStringLiteral("0");
  ctx.hooks.Load_Waypoints();
  const sv::WaypointStore& store = ctx.state.waypoints;
  const sv::LatLon katl = store_position(store, QStringLiteral("KATL"));
  const sv::LatLon kord = store_position(store, QStringLiteral("KORD"));
  for (auto _ : state) {
    const sv::GeneratedRoute route = sv::generate_route(store, katl, kord, 50, {true, false, false});
    // Any result other than a successful 7-point route marks the benchmark as an error.
    if (route.failed || route.points.size() != 7) state.SkipWithError("not the route KATL to KORD");
  }
  state.counters["entries"] = store.WaypCount;
}
BENCHMARK(BM_AutoGenerateKatlKord)->Unit(benchmark::kMillisecond);

// A chain of waypoints every 0.1 degree north-east of 0/0, too long to
// finish, among entries that all qualify by type and are measured every hop.
void BM_AutoGenerate199Hops(benchmark::State& state) {
  sv::WaypointStore store;
  // The chain runs from W1 at 0.1/0.1 to W800 at 80/80. The filler loop starts at WaypCount (800),
  // so the store ends with kEntries entries; for example, i = 800 gives lat 20 and lon -158.
  for (int i = 1; i <= 800; ++i) store.append(QStringLiteral("W"), QStringLiteral("W%1").arg(i), {}, i * 0.1, i * 0.1);
  for (int i = store.WaypCount; i < kEntries; ++i)
    store.append(QStringLiteral("W"), QStringLiteral("X%1").arg(i), {}, -60 + (i % 120), -170 + (i % 340) * 0.1);
  for (auto _ : state) {
    const sv::GeneratedRoute route = sv::generate_route(store, {0, 0}, {80, 80}, 20, {false, false, true});
    // This case passes only when generation gives up with exactly kMostGeneratedPoints points.
    if (!route.failed || route.points.size() != sv::kMostGeneratedPoints) state.SkipWithError("not 199 points");
  }
}
BENCHMARK(BM_AutoGenerate199Hops)->Unit(benchmark::kMillisecond);

// 200 plan rows named as 200 of the table's 50,000 rows.
struct PrintHome : Home {
  // Home is constructed before this member, so ctx() already refers to a prepared program.
  sv::PlanEditor editor{ctx()};

  PrintHome() {
    sv::Database db(ctx().folder);
    sv::Transaction tx(db);
    // The table is emptied so that the 50,000 rows written here are its only rows.
    db.exec(QStringLiteral("DELETE FROM WPS"));
    QSqlQuery insert = sv::prepare_wps_insert(db);
    QStringList plan;
    for (int i = 0; i < kEntries; ++i) {
      // Lat steps 0.1 within each block of 400 rows and lon steps 0.4 per block; for example, i =
      // 49750 gives lat 35 and lon -80.4.
      const double lat = 20 + (i % 400) * 0.1, lon = -130 + (i / 400) * 0.4;
      const sv::WpsCoord la = sv::encode_wps_lat(lat), lo = sv::encode_wps_lon(lon);
      sv::WpsRow row;
      row.Name = QStringLiteral("NAVAID %1 (N%1)").arg(i);
      row.NS = la.hemisphere;
      row.Lat = la.text;
      row.WE = lo.hemisphere;
      row.Lon = lo.text;
      row.Type = QStringLiteral("V");
      row.Frequency = 108 + (i % 100) * 0.1;
      sv::insert_wps_row(insert, row);
      // Rows 0, 250, …, 49750 make the 200 plan lines that the check below and the "NAVAID 49750"
      // search rely on.
      if (i % 250 == 0) plan.append(QStringLiteral("%1|%2|%3|35000|0.82").arg(row.Name).arg(lat).arg(lon));
    }
    tx.commit();
    sv::text::write_lines(dir.filePath(QStringLiteral("long.fpl")), plan);
    files->answers = {dir.filePath(QStringLiteral("long.fpl"))};
    if (!editor.load() || editor.rows().PlanCount() != 200) std::abort();
  }
};

void BM_PlanDocument200Rows(benchmark::State& state) {
  PrintHome home;
  for (auto _ : state) {
    const auto text = sv::plan_document(home.ctx(), home.editor.rows(), nullptr);
    if (!text || !text->contains(QStringLiteral("NAVAID 49750"))) state.SkipWithError("no document");
  }
}
BENCHMARK(BM_PlanDocument200Rows)->Unit(benchmark::kMillisecond);

void BM_PlanPdf200Rows(benchmark::State& state) {
  PrintHome home;
  // The document is built once, outside the timed loop, so only printing is measured.
  const QString text = *sv::plan_document(home.ctx(), home.editor.rows(), nullptr);
  sv::QtTextPrinter printer(false);
  const QString pdf = home.dir.filePath(QStringLiteral("long.pdf"));
  for (auto _ : state)
    if (!printer.print(text, pdf)) state.SkipWithError("not printed");
}
BENCHMARK(BM_PlanPdf200Rows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform is chosen only when none is set, so the benchmarks run without a
  // display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return bench::run_benchmarks<QGuiApplication>(argc, argv);
}
