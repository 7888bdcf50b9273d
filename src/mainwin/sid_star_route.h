#pragma once
// SID and STAR insertion into the main window's route: the route lists and
// Route take the file's rows together; the active point and its read-outs
// stay as they are, so the navigation loop meets the new rows when it gets there.
#include "planning/sid_star.h"

namespace sv {

struct Context;

int insert_sid_star_route(Context& ctx, SidStarKind kind);

}  // namespace sv
