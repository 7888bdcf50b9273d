// The moving map's cost: one drawing of a full waypoint store (50,000
// entries, every one within the map's box), painting it at the window's
// 218 x 194, a whole redraw (drawing and painting) of it at 800 x 800, the
// same of a full store listing each entry three times in a row, and one
// drawing of the shipped store around Atlanta.
#include "bench_main.h"
#include "mainwin/parms_file.h"
#include "mainwin/program.h"
#include "maps/map_painter.h"
#include "maps/map_scene.h"
#include "platform/manual_clock.h"
#include "weather/import_commands.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// The aircraft at `lat`, `lon` heading 30; the map in use with the VOR overlay.
struct Map {
  QTemporaryDir home;
  sv::Program program{home.path(), std::make_unique<sv::ManualClock>(), std::make_unique<sv::ScriptedMessageBox>()};
  sv::Context& ctx = program.ctx();
  sv::MapScene scene;

  Map(double lat, double lon) {
    program.aircraft().place(lat, lon, 30, 10000, 250);
    ctx.zaz.set_text(sv::Zaz::Label14, QStringLiteral("map"));
    ctx.state.display.Zoom = 3;
    ctx.state.display.reset_overlays();
  }
  // `total` entries, each listed `times` times in a row.
  void fill_inside(int total, int times = 1) {
    sv::WaypointStore& store = ctx.state.waypoints;
    for (int n = 0; n < total; ++n) {
      const int i = n / times;
      store.append(QStringLiteral("V"), QStringLiteral("STATION %1 (S%2)").arg(i).arg(i % 100),
                   QStringLiteral("113.40"), 36.1 + 7.8 * ((i * 7919LL) % 1000) / 1000,
                   -103.9 + 7.8 * ((i * 104729LL) % 1000) / 1000);
    }
  }
  void draw() { sv::buildMapScene(ctx, false, scene); }
};

void BM_BuildMap50kInside(benchmark::State& state) {
  Map m(40, -100);
  m.fill_inside(50000);
  for (auto _ : state) m.draw();
  state.counters["objects"] = double(m.scene.objects.size());
}
BENCHMARK(BM_BuildMap50kInside)->Unit(benchmark::kMillisecond);

void BM_PaintMap50kInside(benchmark::State& state) {
  Map m(40, -100);
  m.fill_inside(50000);
  m.draw();
  QImage img(sv::kMapWidthPx, sv::kMapHeightPx, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&img);
    sv::paint_map_scene(p, m.scene, QRectF(img.rect()));
  }
  state.counters["shapes"] = double(m.scene.shapes.shapes.size());
}
BENCHMARK(BM_PaintMap50kInside)->Unit(benchmark::kMillisecond);

void redraw_800(benchmark::State& state, Map& m) {
  QImage img(800, 800, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    m.draw();
    QPainter p(&img);
    sv::paint_map_scene(p, m.scene, QRectF(img.rect()));
  }
  state.counters["shapes"] = double(m.scene.shapes.shapes.size());
}

void BM_MapRedraw50kInside800(benchmark::State& state) {
  Map m(40, -100);
  m.fill_inside(50000);
  redraw_800(state, m);
}
BENCHMARK(BM_MapRedraw50kInside800)->Unit(benchmark::kMillisecond);

// Many short runs of the same marks: each is laid three times in a row.
void BM_MapRedraw50kThreeInARow800(benchmark::State& state) {
  Map m(40, -100);
  m.fill_inside(50000, 3);
  redraw_800(state, m);
}
BENCHMARK(BM_MapRedraw50kThreeInARow800)->Unit(benchmark::kMillisecond);

void BM_BuildMapShippedAtlanta(benchmark::State& state) {
  Map m(33.6292, -84.4352);  // the Atlanta VOR
  m.program.prepare();
  m.ctx.state.parms = sv::read_parms(m.ctx.folder);
  // The sample reports a new program folder gets, imported as the command line does.
  m.ctx.state.wx.WxFile = m.home.filePath(QStringLiteral("metar.txt"));
  m.ctx.state.wx.AutoWx = -1;
  sv::update_weather(m.ctx);
  m.ctx.state.wx.AutoWx = 0;
  m.ctx.zaz.set_text(sv::Zaz::Text8, QStringLiteral("0"));
  m.ctx.hooks.Load_Waypoints();
  for (auto _ : state) m.draw();
  state.counters["store"] = m.ctx.state.waypoints.WaypCount;
  state.counters["objects"] = double(m.scene.objects.size());
}
BENCHMARK(BM_BuildMapShippedAtlanta)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::run_benchmarks<QGuiApplication>(argc, argv); }
