// The weather engine's cost: the closest-station search over the shipped
// station list (6,698 stations) and over 32,000, one push of a station's
// weather, and one period of a station transition (step, push and the timer
// step) on the embedded aircraft.
#include "bench_main.h"
#include "mainwin/program.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "shared/find_closest.h"
#include "weather/station_list_fill.h"
#include "weather/stations_file.h"
#include "weather/upd_weather.h"
#include "weather/weather_schema.h"
#include "weather/weather_state.h"
#include "weather/weather_table.h"
#include "weather/wx_transition.h"

#include <QFile>
#include <QTemporaryDir>
#include <utility>

namespace {

sv::StationList shipped_stations() {
  QFile file(QString::fromLatin1(sv::kStationsResource));
  sv::StationList list;
  if (!file.open(QIODevice::ReadOnly)) return list;
  sv::PositionReader position;
  for (const sv::StationRow& row : sv::parse_stations_file(file.readAll()).rows)
    list.entries.append({row.ID, position.lat(row.Latitude), position.lon(row.Longitude), row.Name, row.StateCode,
                         row.Country});
  return list;
}

// The shipped list, then copies of it moved by a few degrees, up to `count` stations.
sv::StationList stations(qsizetype count) {
  const sv::StationList shipped = shipped_stations();
  sv::StationList list;
  for (int copy = 0; list.entries.size() < count; ++copy)
    for (sv::StationRec s : shipped.entries) {
      if (list.entries.size() >= count) break;
      s.Lat = std::clamp(s.Lat + copy * 0.37, -90.0, 90.0);
      s.Lon = s.Lon + copy * 0.53 > 180 ? s.Lon + copy * 0.53 - 360 : s.Lon + copy * 0.53;
      list.entries.append(s);
    }
  return list;
}

void BM_FindClosest(benchmark::State& state) {
  const sv::StationList list = stations(state.range(0));
  if (list.StationCount() < state.range(0)) return state.SkipWithError("the station list cannot be read");
  double lat = 33.6, lon = -84.4;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sv::find_closest_quiet(list, lat, lon));
    lon += 0.01;  // a moving aircraft
    if (lon > 180) lon -= 360;
  }
  state.counters["stations"] = static_cast<double>(list.StationCount());
}
BENCHMARK(BM_FindClosest)->Arg(6698)->Arg(32000)->Unit(benchmark::kMicrosecond);

sv::WeatherRow row(const QString& id, int w1Spd) {
  sv::WeatherRow r;
  r.ID = id;
  r.t0Alt = 1000, r.t0Deg = 60, r.t1alt = 20000, r.t1Deg = 24, r.t2Alt = 30000, r.t2Deg = 6, r.t3alt = 40000;
  r.cl1Base = 3000, r.cl1Top = 4000, r.Cl1Coverage = 4, r.cl2Base = 9000, r.cl2Top = 10000, r.Cl2Coverage = 6;
  r.w0Depth = 3000, r.w0Spd = 5, r.w0Dir = 200, r.w1Base = 3000, r.w1Top = 10000, r.w1Spd = w1Spd, r.w1Dir = 350;
  r.w2Base = 10000, r.w2Top = 20000, r.w2Spd = 40, r.w3Base = 20000, r.w3Top = 40000, r.w3Spd = 60;
  r.Pressure = 1013;
  r.Visibility = 10;
  return r;
}

// A program on simulated time with two stations' weather.
struct Engine {
  QTemporaryDir home;
  sv::Program program{home.path(), std::make_unique<sv::ManualClock>(), std::make_unique<sv::ScriptedMessageBox>()};
  sv::Context& ctx = program.ctx();
  sv::ManualClock& clock = static_cast<sv::ManualClock&>(program.clock());

  // Empty when the two rows are stored, else why they are not.
  QString ready() {
    sv::Database db(program.ctx().folder);
    if (!sv::ensure_weather_schema(db)) return QStringLiteral("no weather table: ") + db.error();
    sv::WeatherTable table(db);
    for (const auto& [id, speed] : {std::pair{QStringLiteral("KAAA"), 10}, std::pair{QStringLiteral("KBBB"), 40}})
      if (table.add(row(id, speed)) != sv::Stored::Ok) return id + QStringLiteral(" not stored: ") + table.error();
    return {};
  }
};

void BM_UpdWeather(benchmark::State& state) {
  Engine e;
  const sv::WeatherState s = sv::weather_state(row(QStringLiteral("KAAA"), 10));
  for (auto _ : state) {
    sv::WeatherState copy = s;
    sv::upd_weather(e.ctx, copy);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_UpdWeather)->Unit(benchmark::kMicrosecond);

// One period: the clock moves on by TransSecs, the running state takes its
// step and is pushed. The aircraft's own timer runs on the same clock (five
// steps a second), as it does in the program.
void BM_TransitionPeriod(benchmark::State& state) {
  Engine e;
  if (const QString why = e.ready(); !why.isEmpty()) return state.SkipWithError(qPrintable(why));
  e.ctx.state.parms.TransPeriods = 30000;
  e.ctx.state.parms.TransSecs = 1;
  sv::WxTransition transition(e.ctx);
  bool to_b = true;
  for (auto _ : state) {
    if (!transition.running()) {
      state.PauseTiming();
      transition.start(to_b ? QStringLiteral("KBBB") : QStringLiteral("KAAA"),
                       to_b ? QStringLiteral("KAAA") : QStringLiteral("KBBB"));
      to_b = !to_b;
      state.ResumeTiming();
    }
    e.clock.advance(1000);
  }
}
BENCHMARK(BM_TransitionPeriod)->Unit(benchmark::kMicrosecond);

}  // namespace

SV_BENCHMARK_MAIN()
