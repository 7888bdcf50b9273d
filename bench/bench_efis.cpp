// The EFIS display's cost: one drawing over a full waypoint store (50,000
// VORs, the shipped ones in turn, each at a place of its own, 5,000 of them
// around the aircraft) and a 2,000-row route, one with
// 300 cloud symbols, painting the densest of them at 800 x 800, a pick over a
// full picking table, and the allocations a drawing makes once warmed up.
// The windows inside the simulator: a Special EFIS redraw tick (drawing,
// read-outs, line and the window painted at 235 x 216), a Panel EFIS tick
// painted at 800 x 800, and one step of a held Panel resize handle.
#include "bench_main.h"
#include "efis/efis_painter.h"
#include "efis/efis_scene.h"
#include "efis/ui/panel_efis_window.h"
#include "efis/ui/fixed_efis_window.h"
#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "shared/display_helpers.h"
#include "shipped_vors.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <cstddef>

namespace {

std::atomic<long> g_allocations{0};

// The aircraft at 40 N 100 W heading 30; the store's entries around it or far away.
struct Display {
  QTemporaryDir home;
  sv::Program program{home.path(), std::make_unique<sv::ManualClock>(), std::make_unique<sv::ScriptedMessageBox>()};
  sv::Context& ctx = program.ctx();
  sv::EfisScene scene;
  sv::EfisWindowState window;

  Display() {
    program.aircraft().place(40, -100, 30, 10000, 250);
    program.aircraft().set_magvar(5);
    ctx.zaz.set_text(sv::Zaz::Label14, QStringLiteral("efis"));
    ctx.zaz.set_text(sv::Zaz::WindDir, QStringLiteral("270"));
    ctx.zaz.set_text(sv::Zaz::WindSpd, QStringLiteral("25"));
  }
  // `inside` VORs within the box around the aircraft, every (total / inside)th
  // entry, the rest far away.
  void fill_store(int total, int inside) {
    sv::WaypointStore& store = ctx.state.waypoints;
    const int every = total / inside;
    for (int i = 0; i < total; ++i) {
      if (i % every == 0 && i / every < inside) bench::append_vor(store, i / every, 36, -104, 8);
      else bench::append_vor(store, i, -30, 60, 50);
    }
  }
  void fill_route(int rows) {
    ctx.zaz.set_text(sv::Zaz::FWAYP, QStringLiteral("START"));
    ctx.zaz.set_text(sv::Zaz::SpdHold, QStringLiteral("250"));
    ctx.state.leg.set_target(40.5, -99.5);
    sv::Route& route = ctx.state.route;
    route.RouteCount = rows;
    for (int k = 0; k < rows; ++k) {
      route.RouteLat[k] = 40.5 + 0.002 * k;
      route.RouteLon[k] = -99.5 + 0.003 * k;
      route.RouteSpd[k] = 250;
    }
  }
  void clouds(int n) {
    sv::DisplayState& d = ctx.state.display;
    d.Show_V = false;
    d.Show_C = true;
    for (int i = 0; i < n; ++i) {
      const int e = ctx.state.waypoints.append(QStringLiteral("C"), QStringLiteral("WX"), QStringLiteral("K%1").arg(i),
                                               38 + 4.0 * (i % 20) / 20, -102 + 4.0 * (i / 20) / 15);
      ctx.state.waypoints.WaypWx[e] = {0x00FFFF, 0, 0};
    }
  }
  void draw() { sv::buildEfisScene(ctx, window, scene); }
};

void BM_BuildScene50kStore(benchmark::State& state) {
  Display d;
  d.fill_store(50000, 5000);
  d.fill_route(2000);
  for (auto _ : state) d.draw();
  state.counters["hits"] = d.ctx.state.display.HitCount;
  // Allocations of one drawing, after these warm ones.
  const long before = g_allocations.load();
  for (int i = 0; i < 10; ++i) d.draw();
  state.counters["allocs_per_drawing"] = double(g_allocations.load() - before) / 10;
}
BENCHMARK(BM_BuildScene50kStore)->Unit(benchmark::kMillisecond);

void BM_BuildScene300Clouds(benchmark::State& state) {
  Display d;
  d.clouds(300);
  for (auto _ : state) d.draw();
  state.counters["shapes"] = double(d.scene.shapes.size());
  const long before = g_allocations.load();
  for (int i = 0; i < 10; ++i) d.draw();
  state.counters["allocs_per_drawing"] = double(g_allocations.load() - before) / 10;
}
BENCHMARK(BM_BuildScene300Clouds)->Unit(benchmark::kMillisecond);

// SV_GRAB_DIR=DIR saves the picture there as `picture` to look at.
void paint(benchmark::State& state, Display& d, const char* picture) {
  d.draw();
  QImage img(800, 800, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    img.fill(Qt::black);
    QPainter p(&img);
    sv::paint_efis_scene(p, d.scene, QRectF(0, 0, 800, 800));
    sv::paint_efis_readouts(p, d.scene, QRectF(0, 0, 800, 800));
  }
  state.counters["shapes"] = double(d.scene.shapes.size());
  if (const QString dir = qEnvironmentVariable("SV_GRAB_DIR"); !dir.isEmpty())
    img.save(QDir(dir).filePath(QLatin1String(picture)));
}

void BM_PaintDensest800(benchmark::State& state) {
  Display d;
  d.fill_store(50000, 5000);
  d.fill_route(2000);
  paint(state, d, "efis-densest-800.png");
}
BENCHMARK(BM_PaintDensest800)->Unit(benchmark::kMillisecond);

void BM_Paint300Clouds800(benchmark::State& state) {
  Display d;
  d.clouds(300);
  paint(state, d, "efis-300-clouds-800.png");
}
BENCHMARK(BM_Paint300Clouds800)->Unit(benchmark::kMillisecond);

void BM_PickNearest3000(benchmark::State& state) {
  sv::DisplayState display;
  for (int i = 1; i <= 3000; ++i) {
    const QPointF at = bench::spread(i);
    display.add_hit(100 * at.x(), 100 * at.y(), i);
  }
  double x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sv::pick_nearest(display, x, 50));
    x = x > 99 ? 0 : x + 0.7;
  }
}
BENCHMARK(BM_PickNearest3000)->Unit(benchmark::kMicrosecond);

// One redraw tick of a window inside the simulator (drawing, read-outs, line)
// and the whole window painted, over the full store.
template <typename Window>
void in_sim_tick(benchmark::State& state, int spec_efis, QSize size) {
  Display d;
  d.fill_store(50000, 5000);
  d.fill_route(2000);
  d.ctx.state.parms.Spec_Efis = static_cast<int16_t>(spec_efis);
  Window w(d.ctx, d.program.weather_tickers(), d.program.window_host(), nullptr);
  w.efis().Form_Load();
  w.efis().redraw_timer().stop();
  w.resize(size);
  w.show();
  QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    w.efis().redraw_Timer();
    w.render(&img);
  }
  state.counters["hits"] = d.ctx.state.display.HitCount;
}

void BM_SpecialEfisTick(benchmark::State& state) { in_sim_tick<sv::FixedEfisWindow>(state, 1, QSize(235, 216)); }
BENCHMARK(BM_SpecialEfisTick)->Unit(benchmark::kMillisecond);

void BM_PanelEfisTick800(benchmark::State& state) { in_sim_tick<sv::PanelEfisWindow>(state, 2, QSize(800, 800)); }
BENCHMARK(BM_PanelEfisTick800)->Unit(benchmark::kMillisecond);

// One 100 ms step of the held "Width" handle: the window one pixel wider or
// narrower and its controls placed again.
void BM_PanelResizeStep(benchmark::State& state) {
  Display d;
  d.ctx.state.parms.Spec_Efis = 2;
  sv::PanelEfisWindow w(d.ctx, d.program.weather_tickers(), d.program.window_host(), nullptr);
  w.efis().Form_Load();
  w.efis().redraw_timer().stop();
  w.show();
  auto& clock = static_cast<sv::ManualClock&>(d.program.clock());
  bool grow = true;
  for (auto _ : state) {
    w.efis().Label15_MouseDown(grow);
    clock.advance(sv::PanelEfis::kStepMs);
    w.efis().handle_MouseUp();
    grow = !grow;
  }
  state.counters["width"] = w.width();
}
BENCHMARK(BM_PanelResizeStep)->Unit(benchmark::kMicrosecond);

}  // namespace

// Every heap allocation of the process is counted, Qt's strings' among them:
// the C library's allocator stands behind these.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t n, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
}

int main(int argc, char** argv) { return bench::run_benchmarks<QApplication>(argc, argv); }
