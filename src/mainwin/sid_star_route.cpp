/*
 * Inserts a SID or STAR after the route's last row; insert_sid_star gets the current RouteCount
 * and a callback that calls insert_route_points.
 */
#include "mainwin/sid_star_route.h"

#include "mainwin/route_commands.h"
#include "shared/context.h"
#include "shared/program_state.h"

namespace sv {

int insert_sid_star_route(Context& ctx, SidStarKind kind) {
  const auto insert = [&ctx](int at, const QList<PlanPoint>& points) { insert_route_points(ctx, at, points); };
  return insert_sid_star(ctx, kind, {ctx.state.route.RouteCount, insert});
}

}  // namespace sv
