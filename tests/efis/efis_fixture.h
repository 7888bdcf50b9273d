#pragma once
// A drawing of the floating EFIS on the test context: the aircraft at 47 N
// 8 E heading north with no variation, the window in use, VOR overlay.
#include "efis/efis_scene.h"
#include "test_context.h"

namespace sv::test {

struct EfisFixture {
  TestContext t;
  EfisScene scene;
  EfisWindowState window;

  EfisFixture() {
    t.zaz.set_text(Zaz::Label14, QStringLiteral("efis"));
    t.sim.lat = 47;
    t.sim.lon = 8;
    t.sim.hdg = 0;
    t.sim.magvar = 0;
  }
  int add(const char* type, const QString& name, double lat, double lon, const QString& text2 = {}) {
    return t.state.waypoints.append(QLatin1String(type), name, text2, lat, lon);
  }
  // A weather station with its marks: cover colour, precipitation colour and picture.
  int station(double lat, double lon, int32_t cover, int32_t precip = 0, int picture = 0) {
    const int i = add("C", QStringLiteral("WX"), lat, lon, QStringLiteral("K%1").arg(t.state.waypoints.WaypCount));
    t.state.waypoints.WaypWx[i] = {cover, precip, picture};
    return i;
  }
  void active(const QString& name, double lat, double lon) {
    t.zaz.set_text(Zaz::FWAYP, name);
    t.state.leg.set_target(lat, lon);
  }
  bool draw() { return buildEfisScene(t.ctx, window, scene); }
  DisplayState& display() { return t.state.display; }
  int count(SceneShape::Kind kind) const {
    int n = 0;
    for (const SceneShape& s : scene.shapes) n += s.kind == kind ? 1 : 0;
    return n;
  }
};

}  // namespace sv::test
