#pragma once
// Makes route row 0 the active point: the step shared by Send and the
// navigation loop's waypoint switch.
#include <functional>

namespace sv {

struct Context;

// Requires RouteCount above 0. The active point becomes the previous one,
// row 0 becomes active (FWAYP, position and holds), then `between` runs (the
// caller writes the hold read-outs there), then row 0 leaves the three lists
// and Route and the rows after it move up.
void advance_route(Context& ctx, const std::function<void()>& between = {});

}  // namespace sv
