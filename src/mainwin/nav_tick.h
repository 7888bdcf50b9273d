#pragma once
// One navigation tick: read the aircraft, refresh the read-outs, run the leg
// maths, switch to the next point when the switching rule says so, and steer
// the autopilot while "A/P Update" is on.
#include "mainwin/tick_report.h"

namespace sv {

struct Context;

inline constexpr auto kNotConnectedStatus = "Not Conected";

TickReport nav_tick(Context& ctx);

// The waypoint switching rule on the current read-outs and distances.
bool switch_due(const Context& ctx);

}  // namespace sv
