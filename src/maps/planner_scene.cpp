/*
 * Builds one planner drawing as shapes on a north-up projection centred on the planner's centre at
 * 5 × Zoom units a degree. buildPlannerScene clears the scene, the picking table and PrecipCount,
 * recomputes MagHdg from the link, then draws the store objects whose overlay is on, places the
 * aircraft picture and adds the route last. The aircraft step comes before the route because the
 * route's lines read PlaneX and PlaneY. Each hit row pairs an object's planner position with its
 * store index, so picking reads what the last pass drew.
 */
#include "maps/planner_scene.h"

#include "efis/scene_symbols.h"
#include "maps/map_scene.h"
#include "maps/planner_state.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

namespace sv {

namespace {

constexpr QRgb kLabelColour = qRgb(0, 255, 0);
constexpr QRgb kRouteColour = qRgb(255, 0, 255);
// The aircraft picture's corner from its point, and in the middle before a recentre.
constexpr double kPlaneDx = 5, kPlaneDy = 7;
constexpr double kMiddleLeft = 145, kMiddleTop = 142;

// Maps an object's one-letter type to its overlay toggle; the caller skips any type outside these
// four, so it is neither drawn nor picked.
bool overlay_on(const DisplayState& d, QChar type) {
  switch (type.unicode()) {
    case 'A': return d.Show_A;
    case 'V': return d.Show_V;
    case 'N': return d.Show_N;
    case 'W': return d.Show_W;
    default: return false;  // weather stations never
  }
}

void draw_planner_objects(const WaypointStore& store, const NorthUp& p, bool names, const DisplayState& display,
                          PlannerState& planner, EfisScene& s) {
  auto& hits = planner.PlannerHitTable;
  hits.reserve(static_cast<size_t>(store.WaypCount));
  // Store entries run from 1 to WaypCount; text field 0 is the type, field 1 the name, and
  // WaypPos[i] holds latitude then longitude.
  for (int i = 1; i <= store.WaypCount; ++i) {
    const auto& text = store.WaypText[i];
    // The type field must be exactly one character before text[0][0] is read.
    if (text[0].size() != 1) continue;
    const QChar type = text[0][0];
    if (!overlay_on(display, type)) continue;
    const double x = p.x(store.WaypPos[i][1]), y = p.y(store.WaypPos[i][0]);
    s.add_circle(x, y, kMapSymbolRadius, map_type_colour(type));
    // A hit row is added for every drawn object, with or without names, so the table never holds
    // more than WaypCount rows.
    hits.push_back({x, y, i});
    if (!names) continue;
    // An object at 150, 150 gets an airport label at 151.5, 145.5 (up and right) or any other
    // type's at 146.5, 153 (down and left).
    if (type == u'A') s.add_text(x + 1.5, y - 4.5, planner_label(type, text[1]), kLabelColour);
    else s.add_text(x - 3.5, y + 3, planner_label(type, text[1]), kLabelColour);
  }
}

// Before a recentre the picture sits at the fixed middle corner and PlaneX, PlaneY keep their
// values; after one, an aircraft projected to 200, 100 gets its corner at 195, 93.
void place_plane(Context& ctx, const NorthUp& p, PlannerState& planner, PlannerScene& scene) {
  scene.plane = plane_picture(ctx.state.display.MagHdg);
  if (planner.PanFromLat == 0) {
    scene.plane_left = kMiddleLeft;
    scene.plane_top = kMiddleTop;
    return;
  }
  planner.PlaneY = p.y(ctx.sim.get_curr_lat());
  planner.PlaneX = p.x(ctx.sim.get_curr_lon());
  scene.plane_left = planner.PlaneX - kPlaneDx;
  scene.plane_top = planner.PlaneY - kPlaneDy;
}

// With an origin, two lines meet at the target, one from the aircraft (or the middle before a
// recentre) and one from the previous waypoint, each end ringed; without one, the aircraft line is
// drawn only while FWAYP holds text.
void draw_planner_route(const Context& ctx, const NorthUp& p, const PlannerState& planner, EfisScene& s) {
  const ActiveLeg& leg = ctx.state.leg;
  if (!leg.has_target) return;  // no target ever given
  const double tx = p.x(leg.ActiveLon), ty = p.y(leg.ActiveLat);
  if (leg.has_origin) {
    const bool middle = planner.PanFromLat == 0;
    const double ax = middle ? kPlannerMiddle : planner.PlaneX, ay = middle ? kPlannerMiddle : planner.PlaneY;
    const double ox = p.x(leg.PrevWpt.lon), oy = p.y(leg.PrevWpt.lat);
    s.add_line(ax, ay, tx, ty, kRouteColour);
    s.add_circle(tx, ty, kRouteRadius, kRouteColour);
    s.add_line(ox, oy, tx, ty, kRouteColour);
    s.add_circle(ox, oy, kRouteRadius, kRouteColour);
  } else if (!ctx.zaz.text(Zaz::FWAYP).isEmpty()) {
    s.add_line(planner.PlaneX, planner.PlaneY, tx, ty, kRouteColour);
    s.add_circle(tx, ty, kRouteRadius, kRouteColour);
  }
  add_route_rows(s, ctx.state.route, p, tx, ty, kRouteColour);
}

}  // namespace

// The result views into `name`, so the string must outlive it; an airport named "ABC (X)" gets
// "ABC " with the space before the bracket kept.
QStringView planner_label(QChar type, const QString& name) {
  const QStringView whole(name);
  switch (type.unicode()) {
    case 'A': {
      const qsizetype open = name.indexOf(u'(');
      return open < 0 ? whole : whole.left(open);
    }
    case 'V': return vor_label(name);
    case 'N': return whole.left(8);
    case 'W': return whole.left(5);
    default: return whole;
  }
}

bool buildPlannerScene(Context& ctx, PlannerState& planner, PlannerScene& scene) {
  if (planner.FrameDragging) return false;
  DisplayState& display = ctx.state.display;
  scene.shapes.clear();
  planner.PlannerHitTable.clear();
  display.PrecipCount = 0;
  // At Zoom 2 a degree is 10 units, so an object 3 degrees east of the centre lands at x 180.
  const NorthUp p{planner.PlannerCentreLat, planner.PlannerCentreLon, 5.0 * display.Zoom, kPlannerMiddle};
  const double hdg = ctx.sim.get_curr_hdg();
  display.MagHdg = mag_heading(hdg, ctx.sim.get_MagVar());
  draw_planner_objects(ctx.state.waypoints, p, planner.names_lit, display, planner, scene.shapes);
  place_plane(ctx, p, planner, scene);
  draw_planner_route(ctx, p, planner, scene.shapes);
  return true;
}

}  // namespace sv
