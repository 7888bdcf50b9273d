// The station reports' cost on a database holding weather for every shipped
// station (about 6,700): one "Rept" (open, elevation, find, build, close),
// the report box's burst ("Rept" and the Panel EFIS ticker report it
// triggers), the Weather Report window's three region queries (each opening
// the database as the window does; their query plans go to stderr once), and
// building 10,000 report texts.
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "bench_main.h"
#include "mainwin/program.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "shared/zaz.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"
#include "wxfetch/region_queries.h"
#include "wxfetch/report_lines.h"
#include "wxfetch/station_report.h"
#include "wxfetch/weather_tickers.h"

namespace {

sv::WeatherRow row(const QString& id) {
  sv::WeatherRow r;
  r.ID = id;
  r.Cl1Coverage = 3, r.cl1Base = 3510, r.Cl2Coverage = 7, r.cl2Base = 11010;
  r.w0Spd = 10, r.w0Dir = 270, r.t0Deg = 59, r.Visibility = 7, r.Pressure = 1013.25;
  return r;
}

// A program on simulated time with weather for every station of the shipped list.
struct Reports {
  QTemporaryDir home;
  sv::Program program{home.path(), std::make_unique<sv::ManualClock>(), std::make_unique<sv::ScriptedMessageBox>()};
  sv::Context& ctx = program.ctx();
  QStringList ids;

  bool ready() {
    if (!program.prepare()) return false;
    sv::Database db(ctx.folder);
    if (!sv::ensure_weather_schema(db) || !sv::ensure_region_queries(db)) return false;
    QSqlQuery q = db.query(QStringLiteral("SELECT ID FROM Stations"));
    if (!q.exec()) return false;
    while (q.next()) ids.append(q.value(0).toString());
    sv::Transaction transaction(db);
    sv::WeatherTable table(db);
    for (const QString& id : ids)
      if (table.add(row(id)) != sv::Stored::Ok) return false;
    ctx.state.parms.UOM = QStringLiteral("M");
    return transaction.commit() && !ids.isEmpty();
  }

  // The next station as the closest-station text, round the list.
  void next_station(qsizetype& i) {
    ctx.zaz.set_text(sv::Zaz::Text3, ids[i] + QStringLiteral("-Somewhere, ST"));
    i = (i + 7) % ids.size();
  }
};

// "Rept" for a station after station; with the Panel EFIS open the box's
// change also builds that window's ticker report.
void rept(benchmark::State& state, bool panel_efis_open) {
  Reports r;
  if (!r.ready()) return state.SkipWithError("the weather rows cannot be stored");
  r.ctx.state.windows.PanelEfisOpen = panel_efis_open ? 1 : 0;
  r.ctx.state.parms.Spec_Efis = 2;
  qsizetype i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    r.next_station(i);
    state.ResumeTiming();
    sv::Command30_Click(r.ctx, r.program.weather_tickers());
  }
  if (r.program.weather_tickers().timer(sv::Ticker::Panel).running() != panel_efis_open)
    state.SkipWithError("the ticker report was not built as asked");
}

void BM_Rept(benchmark::State& state) { rept(state, false); }
BENCHMARK(BM_Rept)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReportBoxBurst(benchmark::State& state) { rept(state, true); }
BENCHMARK(BM_ReportBoxBurst)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void print_plan(sv::Database& db, const QString& sql, const QStringList& values) {
  QSqlQuery q = db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
  for (const QString& v : values) q.addBindValue(v);
  std::fprintf(stderr, "plan of %s\n", qPrintable(sql));
  if (q.exec())
    while (q.next()) std::fprintf(stderr, "  %s\n", qPrintable(q.value(3).toString()));
}

void BM_RegionQuery(benchmark::State& state) {
  Reports r;
  if (!r.ready()) return state.SkipWithError("the weather rows cannot be stored");
  const int which = static_cast<int>(state.range(0));
  static bool planned[3] = {};
  if (!planned[which]) {
    planned[which] = true;
    sv::Database db(r.ctx.folder);
    const char* sql[] = {"SELECT Country FROM UniqueCountries",
                         "SELECT \"State Code\" FROM UniqueStates WHERE Country = ?",
                         "SELECT Name, ID FROM UniqueStations WHERE Country = ? AND \"State Code\" = ?"};
    print_plan(db, QLatin1String(sql[which]), QStringList{"United States", "WA"}.mid(0, which));
  }
  qsizetype rows = 0;
  for (auto _ : state) {
    sv::Database db(r.ctx.folder);
    const std::optional<QStringList> list =
        which == 0   ? sv::unique_countries(db)
        : which == 1 ? sv::unique_states(db, QStringLiteral("United States"))
                     : sv::unique_stations(db, QStringLiteral("United States"), QStringLiteral("WA"));
    if (!list) return state.SkipWithError("the query failed");
    rows = list->size();
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["stations"] = static_cast<double>(r.ids.size());
}
BENCHMARK(BM_RegionQuery)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Build10000Reports(benchmark::State& state) {
  const sv::ReportUnits units = sv::ReportUnits::from_uom(QStringLiteral("F"));
  sv::WeatherRow w = row(QStringLiteral("KATL"));
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) {
      w.t0Deg = i % 120;
      benchmark::DoNotOptimize(sv::build_report_text(w, 1010, units, 50, sv::Wording::Long));
    }
}
BENCHMARK(BM_Build10000Reports)->Unit(benchmark::kMillisecond);

}  // namespace

SV_BENCHMARK_MAIN()
