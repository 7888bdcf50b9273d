#pragma once
// A moving-map drawing on the test context: the aircraft at 40 N 75 W
// heading north with no variation, the map in use, zoom 3, VOR overlay.
#include "maps/map_scene.h"
#include "test_context.h"

namespace sv::test {

struct MapFixture {
  TestContext t;
  MapScene scene;
  bool minimised = false;

  MapFixture() {
    t.zaz.set_text(Zaz::Label14, QStringLiteral("map"));
    t.sim.lat = 40;
    t.sim.lon = -75;
    t.sim.hdg = 0;
    t.sim.magvar = 0;
    t.state.display.Zoom = 3;
    t.state.display.reset_overlays();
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
  bool draw() { return buildMapScene(t.ctx, minimised, scene); }
  DisplayState& display() { return t.state.display; }
  int count(SceneShape::Kind kind) const {
    int n = 0;
    for (const SceneShape& s : scene.shapes.shapes) n += s.kind == kind ? 1 : 0;
    return n;
  }
};

}  // namespace sv::test
