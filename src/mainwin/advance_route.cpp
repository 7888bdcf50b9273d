#include "mainwin/advance_route.h"

#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

void advance_route(Context& ctx, const std::function<void()>& between) {
  Route& route = ctx.state.route;
  ActiveLeg& leg = ctx.state.leg;
  Zaz& zaz = ctx.zaz;
  if (route.RouteCount <= 0 || zaz.RouteRows() == 0) return;

  leg.target_to_origin();
  leg.PrevName = zaz.text(Zaz::FWAYP);
  // The active leg is whole before the name changes, so the change handler sees the new point.
  leg.set_target(route.RouteLat[0], route.RouteLon[0]);
  leg.HoldAlt = num::cint(route.RouteAlt[0]);
  leg.HoldSpd = route.RouteSpd[0];
  zaz.set_text(Zaz::FWAYP, zaz.WaypLst().first());

  if (between) between();

  zaz.remove_row(0);
  route.remove_row(0);
}

}  // namespace sv
