// The map planner's cost: one drawing of a store of 50,000 VORs spread over
// 25 x 60 degrees with names shown, painting it at 611 x 447 (with what was
// painted counted against the objects that lie on the canvas), a pick over
// all 50,000 rows, and one append to the route.
#include "bench_main.h"
#include "mainwin/program.h"
#include "mainwin/route_append.h"
#include "maps/planner_painter.h"
#include "maps/planner_scene.h"
#include "maps/planner_state.h"
#include "platform/manual_clock.h"
#include "shared/display_helpers.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

constexpr int kEntries = 50000;

struct Planner {
  QTemporaryDir home;
  sv::Program program{home.path(), std::make_unique<sv::ManualClock>(), std::make_unique<sv::ScriptedMessageBox>()};
  sv::Context& ctx = program.ctx();
  sv::PlannerState planner;
  sv::PlannerScene scene;

  Planner() {
    program.aircraft().place(38, -95, 30, 10000, 250);
    ctx.state.display.Zoom = 3;
    ctx.state.display.reset_overlays();
    planner.PlannerCentreLat = 38;
    planner.PlannerCentreLon = -95;
    sv::WaypointStore& store = ctx.state.waypoints;
    for (qint64 i = 0; i < kEntries; ++i)
      store.append(QStringLiteral("V"), QStringLiteral("Station %1     (S%2)").arg(i).arg(i % 1000),
                   QStringLiteral("113.40"), 25 + 25.0 * double((i * 7919) % 10007) / 10007,
                   -125 + 60.0 * double((i * 104729) % 10009) / 10009);
  }
  void draw() { sv::buildPlannerScene(ctx, planner, scene); }
};

void BM_BuildPlanner50k(benchmark::State& state) {
  Planner m;
  for (auto _ : state) m.draw();
  state.counters["rows"] = m.planner.PlannerHitCount();
  state.counters["shapes"] = double(m.scene.shapes.shapes.size());
}
BENCHMARK(BM_BuildPlanner50k)->Unit(benchmark::kMillisecond);

// Argument 1: names shown; 0: circles alone.
void BM_PaintPlanner50k(benchmark::State& state) {
  Planner m;
  m.planner.names_lit = state.range(0) != 0;
  m.draw();
  QImage img(611, 447, QImage::Format_ARGB32_Premultiplied);
  sv::PlannerPaintCount count;
  for (auto _ : state) {
    QPainter p(&img);
    count = sv::paint_planner_scene(p, m.scene, QRectF(img.rect()));
  }
  int on_canvas = 0;  // objects whose centre lies on the 300 x 300 units
  for (const sv::HitRow& r : m.planner.hits()) on_canvas += r.x >= 0 && r.x <= 300 && r.y >= 0 && r.y <= 300;
  state.counters["on_canvas"] = on_canvas;
  state.counters["circles"] = count.circles;
  state.counters["labels"] = count.labels;
}
BENCHMARK(BM_PaintPlanner50k)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_PickPlanner50k(benchmark::State& state) {
  Planner m;
  m.draw();
  int pick = 0;
  for (auto _ : state) benchmark::DoNotOptimize(pick = sv::pick_nearest(m.planner.hits(), 123.4, 87.6));
  state.counters["rows"] = m.planner.PlannerHitCount();
}
BENCHMARK(BM_PickPlanner50k)->Unit(benchmark::kMicrosecond);

// One entry after the last row; the route is emptied (untimed) before it fills.
void BM_AppendToRoute(benchmark::State& state) {
  Planner m;
  const sv::RouteAppendRequest request{{42}, QStringLiteral("8000"), QStringLiteral("250")};
  for (auto _ : state) {
    if (m.ctx.state.route.RouteCount >= 2000) {
      state.PauseTiming();
      m.ctx.zaz.set_lists({}, {}, {});
      m.ctx.state.route.RouteCount = 0;
      state.ResumeTiming();
    }
    sv::append_to_route(m.ctx, request);
  }
}
BENCHMARK(BM_AppendToRoute)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::run_benchmarks<QGuiApplication>(argc, argv); }
