#pragma once
// The main window's route editing commands. A command works on the row
// selected in the waypoint list or, where none is selected, on the active
// leg; points come from the waypoint search, altitude and speed from the
// AltHld and Speed boxes. Every command checks and converts all it needs
// before it changes anything, then changes the lists and Route together, so
// a command that cannot run leaves both as they were.
#include "planning/plan_file.h"

namespace sv {

struct Context;

inline constexpr auto kInvalidEntry = "Invalid entry.";

void send_route(Context& ctx);    // "Send": row 0 becomes the active point and the loop starts
void direct_to(Context& ctx);     // the found point becomes the active point; the route stays
void insert_point(Context& ctx);  // "Insert": the found point before the selected row
void add_point(Context& ctx);     // "Add": the found point after the last row
void modify_point(Context& ctx);  // "Modify": the selected row, or else the active point, becomes the found point
void delete_row(Context& ctx);    // "Delete": removes the selected row
void clear_route(Context& ctx);   // "Clear": empties the route; the active point stays
void set_altitude(Context& ctx);  // "Set Altitude": of the selected row, or else of the active leg
void set_speed(Context& ctx);     // "Set Speed": likewise

// The right button on Clear: no active point any more; the route stays.
void clear_active_point(Context& ctx);
// A right click on the waypoint list: no row selected, both boxes "0".
void leave_row_mode(Context& ctx);

// Replaces the route (the three lists and Route) with the points, as a
// loaded plan does; the caller checks that they fit.
void put_route(Context& ctx, const QList<PlanPoint>& points);
// Inserts the points before row `at` of the lists and Route alike; the caller checks that they fit.
void insert_route_points(Context& ctx, int at, const QList<PlanPoint>& points);

}  // namespace sv
