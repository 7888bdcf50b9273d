// The panel gauge's costs: one deviation tick of the feed (Timer10) through
// the feed library, the closest station's weather sentence over 20,000
// Weather rows, and one host frame of the gauge (update, generate and a
// 723 x 240 drawing).
#include "bench_main.h"
#include "gauge/feed/svfeed.h"
#include "gauge/host/panel_host.h"
#include "gauge/sender/gauge_feed.h"
#include "mainwin/program.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// A feed area of this run's own, removed at the end.
struct BenchArea {
  QByteArray name = QByteArray("/sv-bench-") + QByteArray::number(getpid());
  BenchArea() {
    qputenv("SKYVANE_FEED", name);
    SVstart();
  }
  ~BenchArea() { shm_unlink(name.constData()); }
};

struct Feeding {
  QTemporaryDir home;
  sv::Program program{home.path(), std::make_unique<sv::ManualClock>(), std::make_unique<sv::ScriptedMessageBox>()};
  sv::Context& ctx = program.ctx();

  Feeding() {
    ctx.state.parms.Spec_GPS = QStringLiteral("2");
    ctx.zaz.set_text(sv::Zaz::Hdg, QStringLiteral("335"));
    ctx.zaz.set_text(sv::Zaz::AltHld, QStringLiteral("17000"));
    ctx.zaz.set_lists({"GQO", "BNA", "KORD"}, {"0", "0", "0"}, {"0", "0", "0"});
  }

  // `count` stations K000 upwards with a two-layer sky.
  bool store_weather(int count) {
    sv::Database db(ctx.folder);
    if (!sv::ensure_weather_schema(db)) return false;
    sv::Transaction t(db);
    sv::WeatherTable table(db);
    for (int i = 0; i < count; ++i) {
      sv::WeatherRow r;
      r.ID = QStringLiteral("K%1").arg(i, 3, 36, QLatin1Char('0')).toUpper();
      r.Cl1Coverage = 4, r.cl1Base = 3000, r.Cl2Coverage = 8, r.cl2Base = 9000;
      r.w0Spd = 10, r.w0Dir = 270, r.t0Deg = 59, r.Visibility = 10, r.Pressure = 1013.2;
      if (table.add(r) != sv::Stored::Ok) return false;
    }
    return t.commit();
  }
};

void BM_Timer10Tick(benchmark::State& state) {
  BenchArea area;
  Feeding f;
  sv::GaugeFeed& feed = f.program.gauge_feed();
  bool click = false;
  for (auto _ : state) {
    // Every other tick answers a line-1 click, as a busy pilot would make it.
    if ((click = !click)) SVputint(1, 1);
    feed.Timer10_Timer();
  }
}
BENCHMARK(BM_Timer10Tick)->Unit(benchmark::kMicrosecond);

void BM_BuildGaugeReport(benchmark::State& state) {
  Feeding f;
  if (!f.store_weather(int(state.range(0)))) return state.SkipWithError("the weather rows cannot be stored");
  f.ctx.zaz.set_text(sv::Zaz::Text3, QStringLiteral("K7PS-Somewhere, GA"));
  sv::GaugeFeed& feed = f.program.gauge_feed();
  // The gauge asks for the weather while the feed runs.
  BenchArea area;
  feed.Command33_Click();
  for (auto _ : state)
    if (!feed.BuildGaugeReport()) return state.SkipWithError("the weather cannot be read");
  if (!f.ctx.state.WxReportText.startsWith(QLatin1String("Current Weather for K7PS")))
    state.SkipWithError("the station was not found");
}
BENCHMARK(BM_BuildGaugeReport)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_HostFrame(benchmark::State& state) {
  BenchArea area;
  SVputstring(1, 0x0000FF00, 22, "Choo Choo        (GQO)");
  SVputstring(2, 0x0000FF00, 29, "Hdg: 335  Dis: 87  ETA: 00:20");
  SVputint(5, 30);
  SVputint(6, -40);
  QString error;
  auto host = sv::PanelHost::open(QStringLiteral(SV_GAUGE_FILE), &error, {});
  if (!host) return state.SkipWithError(qPrintable(error));
  host->create();
  for (auto _ : state) host->frame();
  host->kill();
}
BENCHMARK(BM_HostFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::run_benchmarks<QGuiApplication>(argc, argv); }
