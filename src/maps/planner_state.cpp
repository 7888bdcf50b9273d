/*
 * Holds a recentre's first step, storing the aircraft's current position as the pan origin.
 */
#include "maps/planner_state.h"

#include "shared/context.h"
#include "shared/sim_link.h"

namespace sv {

bool pan_from_aircraft(Context& ctx, PlannerState& planner) {
  planner.PanFromLat = ctx.sim.get_curr_lat();
  planner.PanFromLon = ctx.sim.get_curr_lon();
  return planner.PanFromLat != 0;
}

}  // namespace sv
