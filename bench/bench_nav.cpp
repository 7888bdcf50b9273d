// The navigation loop's cost: one tick on a 2,000-row route (with and without
// a waypoint switch), and a simulated 10-hour flight under `svdrive fly`.
#include "bench_main.h"
#include "driver/driver.h"
#include "mainwin/route_commands.h"
#include "mainwin/nav_tick.h"
#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "shared/num.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kRows = 2000;

// A program on simulated time with a route of `rows` points along the 40th
// parallel, "A/P Update" on, and the first point active.
struct Flight {
  QTemporaryDir home;
  sv::Program program{home.path(), std::make_unique<sv::ManualClock>(), std::make_unique<sv::ScriptedMessageBox>()};
  sv::Context& ctx = program.ctx();

  explicit Flight(double spacing_deg) {
    ctx.state.parms.UOM = QStringLiteral("U");
    ctx.state.parms.Descend = 1800;
    ctx.state.parms.Minutes = 2;
    ctx.zaz.set_check(sv::Zaz::AutSwitch, 1);
    ctx.zaz.set_text(sv::Zaz::FWAYP, QStringLiteral("START"));
    ctx.state.leg.set_target(40, -100);
    ctx.state.leg.HoldAlt = 9000;
    ctx.state.leg.HoldSpd = 250;
    ctx.state.leg.FirstFix = 1;
    ctx.zaz.set_check(sv::Zaz::UPDHDG, 1);
    refill(spacing_deg);
  }
  void refill(double spacing_deg) {
    QList<sv::PlanPoint> points;
    for (int i = 0; i < kRows; ++i)
      points.append({QStringLiteral("P%1").arg(i), 40, -100 + spacing_deg * (i + 1), QStringLiteral("9000"),
                     QStringLiteral("250"), 9000, 250});
    sv::put_route(ctx, points);
  }
};

void BM_NavTick2000Rows(benchmark::State& state) {
  Flight f(0.01);
  f.program.aircraft().place(38, -101, 45, 10000, 250);  // far from the first point: no switch
  for (auto _ : state) benchmark::DoNotOptimize(sv::nav_tick(f.ctx));
}
BENCHMARK(BM_NavTick2000Rows)->Unit(benchmark::kMicrosecond);

void BM_NavTickSwitch2000Rows(benchmark::State& state) {
  Flight f(0.0);  // every point where the aircraft is: each tick switches
  f.program.aircraft().place(40, -100, 90, 10000, 250);
  for (auto _ : state) {
    if (f.ctx.state.route.RouteCount < kRows / 2) {
      state.PauseTiming();
      f.refill(0.0);
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(sv::nav_tick(f.ctx));
  }
}
BENCHMARK(BM_NavTickSwitch2000Rows)->Unit(benchmark::kMicrosecond);

// Ten simulated hours on a route back and forth across the United States.
void BM_Fly10Hours(benchmark::State& state) {
  QTemporaryDir home;
  QFile route(home.filePath(QStringLiteral("across.route")));
  if (!route.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the route");
  const auto point = [&route](char way, int lon) {
    route.write(QStringLiteral("%1%2, 40, %3, 9000, 250\n").arg(QLatin1Char(way)).arg(-lon).arg(lon).toLatin1());
  };
  for (int lon = -115; lon <= -75; lon += 5) point('E', lon);
  for (int lon = -80; lon >= -120; lon -= 5) point('W', lon);
  route.close();
  qint64 lines = 0;
  for (auto _ : state) {
    QString out_text, err_text;
    QTextStream out(&out_text), err(&err_text);
    const int status = sv::run_driver(
        {"--home", home.path(), "fly", "--route", route.fileName(), "--minutes", "600"}, out, err);
    out.flush();
    if (status != 0 || !out_text.contains(QLatin1String("10:00:00 stopped before")))
      return state.SkipWithError("the flight did not run ten hours");
    lines = out_text.count(u'\n');
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_Fly10Hours)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

SV_BENCHMARK_MAIN()
