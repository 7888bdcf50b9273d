/*
 * Appends waypoint-store entries to the end of the route for a planner request, and checks every
 * input before anything changes. The indices are checked against the store, the list rows against
 * Route's count, the free room against all the entries, and both number texts must parse. Only
 * then are PlanPoints built and handed to insert_route_points, which grows the lists and Route
 * together, after the leg's target_to_origin has run.
 */
#include "mainwin/route_append.h"

#include "mainwin/route_commands.h"
#include "planning/plan_rows.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

namespace {

void tell(Context& ctx, const QString& text) { ctx.box.show(text, QLatin1String(kAppTitle), Buttons::Ok); }

}  // namespace

RouteAppend append_to_route(Context& ctx, const RouteAppendRequest& request) {
  const WaypointStore& store = ctx.state.waypoints;
  Route& route = ctx.state.route;
  Zaz& zaz = ctx.zaz;
  if (request.entries.isEmpty()) return RouteAppend::NoEntry;
  for (int i : request.entries)
    if (i < 1 || i > store.WaypCount) return RouteAppend::NoEntry;
  if (zaz.RouteRows() != route.RouteCount) return RouteAppend::ListsMismatch;
  // Room is checked for all the entries at once, so three entries need three free rows or none is
  // added.
  if (request.entries.size() > kRouteRows - route.RouteCount) {
    tell(ctx, full_plan_message());
    return RouteAppend::Full;
  }
  const auto alt = num::parse(request.alt);
  const auto spd = num::parse(request.spd);
  if (!alt || !spd) {
    tell(ctx, QLatin1String(kInvalidEntry));
    return RouteAppend::InvalidEntry;
  }

  QList<PlanPoint> points;
  points.reserve(request.entries.size());
  // Each point keeps the typed texts for the lists and the parsed numbers for Route; its name is
  // column 1 of the entry's WaypText row.
  for (int i : request.entries)
    points.append({store.WaypText[i][1], store.WaypPos[i][0], store.WaypPos[i][1], request.alt, request.spd, *alt,
                   *spd});

  ActiveLeg& leg = ctx.state.leg;
  if (request.restart_distances && zaz.selected_row() == 0) {
    leg.ActiveDist = 0;
    leg.NextDist = 0;
  }
  leg.target_to_origin();
  leg.PrevName = zaz.text(Zaz::FWAYP);
  if (!leg.has_target) leg.set_target(points.first().lat, points.first().lon);  // the first new point is it
  const bool was_empty = route.RouteCount == 0;
  insert_route_points(ctx, route.RouteCount, points);
  if (was_empty) {
    // The first row of a new route is the active point; its name last, so
    // that the main window's change handling sees the route complete.
    leg.set_target(route.RouteLat[0], route.RouteLon[0]);
    zaz.set_text(Zaz::FWAYP, zaz.WaypLst().first());
  }
  return RouteAppend::Appended;
}

}  // namespace sv
