#pragma once
// Autopilot coupling: while "A/P Update" is on, the heading to the active
// point, and the altitude and speed holds together under the top-of-descent
// rule.

namespace sv {

struct Context;
struct TickReport;

// Sends what the coupling rules ask for, adding it to `report`.
void couple_autopilot(Context& ctx, TickReport& report);

}  // namespace sv
