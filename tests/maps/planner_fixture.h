#pragma once
// A map planner drawing on the test context: the aircraft at 40 N 75 W
// heading north with no variation, the planner centred on it at zoom 3 with
// the VOR overlay and names shown.
#include "maps/planner_scene.h"
#include "maps/planner_state.h"
#include "test_context.h"

namespace sv::test {

struct PlannerFixture {
  TestContext t;
  PlannerState planner;
  PlannerScene scene;

  PlannerFixture() {
    t.sim.lat = 40;
    t.sim.lon = -75;
    t.state.display.Zoom = 3;
    t.state.display.reset_overlays();
    planner.PlannerCentreLat = 40;
    planner.PlannerCentreLon = -75;
  }
  int add(const char* type, const QString& name, double lat, double lon, const QString& text2 = {}) {
    return t.state.waypoints.append(QLatin1String(type), name, text2, lat, lon);
  }
  bool draw() { return buildPlannerScene(t.ctx, planner, scene); }
  DisplayState& display() { return t.state.display; }
  int count(SceneShape::Kind kind) const {
    int n = 0;
    for (const SceneShape& s : scene.shapes.shapes) n += s.kind == kind ? 1 : 0;
    return n;
  }
  QStringList labels() const {
    QStringList out;
    for (const SceneShape& s : scene.shapes.shapes)
      if (s.kind == SceneShape::Text) out << scene.shapes.text_of(s);
    return out;
  }
};

}  // namespace sv::test
