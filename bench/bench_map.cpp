// The moving map's cost: one drawing of a full waypoint store (50,000
// VORs, the shipped ones in turn, every one at a place of its own within the
// map's box), painting it at the window's 218 x 194, a whole redraw (drawing
// and painting) of it at 800 x 800, and one drawing of the shipped store
// around Atlanta.
#include "bench_main.h"
#include "shipped_vors.h"
#include "mainwin/parms_file.h"
#include "mainwin/program.h"
#include "maps/map_painter.h"
#include "maps/map_scene.h"
#include "platform/manual_clock.h"
#include "weather/import_commands.h"

#include <QDir>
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
  // `total` VORs spread over the map's box around 40 N 100 W.
  void fill_inside(int total) {
    for (int n = 0; n < total; ++n) bench::append_vor(ctx.state.waypoints, n, 36.1, -103.9, 7.8);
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

// SV_GRAB_DIR=DIR saves the picture there to look at.
void BM_MapRedraw50kInside800(benchmark::State& state) {
  Map m(40, -100);
  m.fill_inside(50000);
  QImage img(800, 800, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    m.draw();
    QPainter p(&img);
    sv::paint_map_scene(p, m.scene, QRectF(img.rect()));
  }
  state.counters["shapes"] = double(m.scene.shapes.shapes.size());
  if (const QString dir = qEnvironmentVariable("SV_GRAB_DIR"); !dir.isEmpty())
    img.save(QDir(dir).filePath(QStringLiteral("map-50k-800.png")));
}
BENCHMARK(BM_MapRedraw50kInside800)->Unit(benchmark::kMillisecond);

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
