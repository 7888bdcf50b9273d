#pragma once
// The helpers every display shares (the three EFIS windows, the maps, the GPS
// window): screen distance, bearing and distance to a store entry, distance
// between two positions, radio tuning and the nearest drawn symbol.
#include "shared/display_state.h"

#include <QStringView>
#include <optional>
#include <span>

namespace sv {

struct Context;

// The distance between display points A and B, arguments in this order:
// x of A, x of B, y of A, y of B.
double scr_dist(double xa, double xb, double ya, double yb);

// From the aircraft (read from the link at every call, with its variation)
// to entry `index_no` of the waypoint store: "H" the magnetic bearing, 0 to
// 360; "D" the great-circle distance in nm, not rounded. Nothing for any
// other letter or an index outside the store.
std::optional<double> get_dat(Context& ctx, int index_no, QStringView HorD);

// Great-circle distance in nm from (FLAT, FLON) to (TLAT, TLON).
double get_dist(double FLAT, double FLON, double TLAT, double TLON);

// Tunes NAV1 (navb 1) or NAV2 (2) with the course `obs`, or the ADF (3),
// through the program's one radio tuner; any other navb sends nothing.
void upd_nav(Context& ctx, double freq, int navb, double obs);
// Tunes NAV1 (1), NAV2 (2) or the ADF (3) with the frequency's code alone, at
// once and without a course (the maps' radio buttons); any other navb sends nothing.
void upd_nav(Context& ctx, double freq, int navb);

// The magnetic heading in whole degrees (half to even) from a true heading and
// a variation of 0 to 360 (180 and above to the other side), within 0 to 360.
int mag_heading(double true_hdg, double var);

// "Send To GPS Lock": store entry `index` becomes the active point, the leg
// starting at the aircraft; both holds are cleared and the route is left as
// it is. Nothing for an index outside the store.
void send_to_gps_lock(Context& ctx, int index);
// The "S" item of the EFIS windows inside the simulator: store entry `index`
// becomes the active point and the old active point the leg's origin; both
// holds are cleared. An index outside the store changes nothing (false).
bool send_from_active(Context& ctx, int index);

// The store index of the symbol of the last drawing nearest to (x, y),
// however far: of equally near ones the first drawn. Reads at most the rows
// the table keeps; 0 when nothing was drawn.
int pick_nearest(const DisplayState& display, double x, double y);
// The same over any picking rows in drawing order (the map planner's own table).
int pick_nearest(std::span<const HitRow> rows, double x, double y);

}  // namespace sv
