// The navigation database's figures: a waypoint load that reads 50,000 table
// rows and fills the store (50,000 entries) with 43,300 of them and 6,700
// stations with weather; a name search that matches nothing over 50,000 rows.
#include "bench_main.h"
#include "bench_memory.h"
#include "mainwin/program.h"
#include "planning/navaid_import.h"
#include "planning/shipped_navdb.h"
#include "planning/wps_search.h"
#include "planning/wps_table.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "shared/text_file.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"

#include <QTemporaryDir>
#include <malloc.h>

namespace {

constexpr int kRows = 50000;
constexpr int kStations = 6700;

double heap_in_use_mb() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// A program folder whose WPS holds 50,000 rows, with 6,700 stations that all
// have weather.
struct BigFolder {
  QTemporaryDir home;
  std::unique_ptr<sv::Program> program;

  BigFolder() {
    program = std::make_unique<sv::Program>(home.path(), std::make_unique<sv::ManualClock>(),
                                            std::make_unique<sv::ScriptedMessageBox>());
    program->prepare();
    sv::Context& ctx = program->ctx();
    sv::Database db(ctx.folder);
    sv::Transaction tx(db);
    // Real rows, repeated: 43,300 in the Americas, which the "Americas" setting
    // admits, and 6,700 elsewhere, which it passes over.
    const auto navaids = sv::text::read_lines(QLatin1String(sv::kShippedNavaids));
    QList<sv::WpsRow> americas, elsewhere;
    for (const QString& line : *navaids) {
      const auto row = sv::parse_import_line(line, sv::ImportKind::Navaids);
      if (!row) continue;
      (row->WE < 0 && row->Lon.left(3).toInt() >= 30 ? americas : elsewhere).append(*row);
    }
    db.exec(QStringLiteral("DELETE FROM WPS"));
    QSqlQuery insert = sv::prepare_wps_insert(db);
    for (int i = 0; i < kRows - kStations; ++i) sv::insert_wps_row(insert, americas[i % americas.size()]);
    for (int i = 0; i < kStations; ++i) sv::insert_wps_row(insert, elsewhere[i % elsewhere.size()]);
    sv::ensure_weather_schema(db);
    sv::WeatherTable weather(db);
    for (int i = 0; i < kStations; ++i) {
      sv::WeatherRow w;
      w.ID = QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0'));
      w.Cl1Coverage = i % 9;
      w.Precip = i % 10;
      weather.add(w);
      ctx.state.stations.entries.append({w.ID, 30.0 + i % 20, -80.0 - i % 40, QStringLiteral("Station %1").arg(i),
                                         QStringLiteral("GA"), QStringLiteral("US")});
    }
    tx.commit();
    ctx.state.parms.Wayp = 0;
    ctx.state.parms.CustomDB = QStringLiteral("0");
  }
};

void BM_LoadWaypoints(benchmark::State& state) {
  BigFolder folder;
  sv::Context& ctx = folder.program->ctx();
  // Memory: the store's fixed tables (made with the program) and what the
  // first load adds to the heap and keeps (the entries' texts).
  const sv::WaypointStore& store = ctx.state.waypoints;
  const double tables_mb = double(store.WaypText.size() * sizeof(store.WaypText[0]) +
                                  store.WaypPos.size() * sizeof(store.WaypPos[0]) +
                                  store.WaypWx.size() * sizeof(store.WaypWx[0])) /
                           (1024.0 * 1024.0);
  const double heap_before = heap_in_use_mb();
  ctx.zaz.set_text(sv::Zaz::Text8, QStringLiteral("0"));
  ctx.hooks.Load_Waypoints();
  const double load_heap_mb = heap_in_use_mb() - heap_before;
  for (auto _ : state) {
    ctx.zaz.set_text(sv::Zaz::Text8, QStringLiteral("0"));
    ctx.hooks.Load_Waypoints();
  }
  if (ctx.state.waypoints.WaypCount != sv::kWaypCapacity) state.SkipWithError("the store is not full");
  state.counters["entries"] = ctx.state.waypoints.WaypCount;
  state.counters["store_tables_MB"] = tables_mb;
  state.counters["load_heap_kept_MB"] = load_heap_mb;
  state.counters["store_MB"] = tables_mb + load_heap_mb;
  state.counters["process_peak_rss_MB"] = double(bench::peak_rss_kb()) / 1024.0;
}
BENCHMARK(BM_LoadWaypoints)->Unit(benchmark::kMillisecond);

void BM_SearchNoMatch(benchmark::State& state) {
  BigFolder folder;
  sv::Context& ctx = folder.program->ctx();
  const QString text = state.range(0) == 0 ? QStringLiteral("QQZZX") : QStringLiteral("Q?Z#[XY]");
  for (auto _ : state) {
    sv::wps_open(ctx.state.wps);
    if (sv::wps_find_first(ctx.folder, ctx.state.wps, text) != sv::WpsFind::NotFound) state.SkipWithError("found");
  }
}
BENCHMARK(BM_SearchNoMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

SV_BENCHMARK_MAIN()
