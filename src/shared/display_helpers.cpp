/*
 * Screen and great-circle distances, bearing to a store entry, radio tuning, sending a store entry
 * to the active leg, and nearest-symbol picking. Bearing and distance come from bearing_to, so
 * they match the other read-outs. Both send procedures update the active leg and the main window's
 * FWAYP field in one order: the origin first, then the field (whose change handling runs), then
 * the target.
 */
#include "shared/display_helpers.h"

#include "shared/context.h"
#include "shared/display_state.h"
#include "shared/great_circle.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/radio_tuner.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

#include <cmath>

namespace sv {

double scr_dist(double xa, double xb, double ya, double yb) {
  return std::sqrt((xb - xa) * (xb - xa) + (yb - ya) * (yb - ya));
}

std::optional<double> get_dat(Context& ctx, int index_no, QStringView HorD) {
  SimLink& sim = ctx.sim;
  const double lat = sim.get_curr_lat();
  const double lon = sim.get_curr_lon();
  const double var = sim.get_MagVar();
  const WaypointStore& store = ctx.state.waypoints;
  // Indices are checked against the store's capacity, not WaypCount, so an entry past the loaded
  // count is still read.
  if (index_no < 0 || index_no > kWaypCapacity) return std::nullopt;
  const auto& to = store.WaypPos[index_no];
  const Bearing b = bearing_to({lat, lon, var}, to[0], to[1]);
  if (HorD == u"H") return b.magnetic;
  if (HorD == u"D") return b.dist_nm;
  return std::nullopt;
}

double get_dist(double FLAT, double FLON, double TLAT, double TLON) {
  return great_circle(FLAT, FLON, TLAT, TLON).dist_nm;
}

void upd_nav(Context& ctx, double freq, int navb, double obs) { ctx.hooks.tune_radio(freq, navb, obs); }

void upd_nav(Context& ctx, double freq, int navb) {
  const int code = RadioTuner::bcd_code(freq, navb);
  switch (navb) {
    case 1: ctx.sim.upd_nav1(code); break;
    case 2: ctx.sim.upd_nav2(code); break;
    case 3: ctx.sim.upd_adf(code); break;
    default: break;
  }
}

int mag_heading(double true_hdg, double var) {
  // Variation of 180 and above counts as east: true 10, var 350 gives 10 - 350 + 360 = 20; true 3,
  // var 5 gives -2, wrapped to 358.
  int mag = num::cint(var < 180 ? true_hdg - var : true_hdg - var + 360);
  if (mag > 360) mag -= 360;
  if (mag < 0) mag += 360;
  return mag;
}

void send_to_gps_lock(Context& ctx, int index) {
  const WaypointStore& store = ctx.state.waypoints;
  if (index < 1 || index > store.WaypCount) return;
  ActiveLeg& leg = ctx.state.leg;
  const double lat = ctx.sim.get_curr_lat();
  const double lon = ctx.sim.get_curr_lon();
  leg.set_origin({lat, lon});
  leg.PrevName = QString();
  ctx.zaz.set_text(Zaz::FWAYP, store.WaypText[index][1]);  // runs the main window's change handling
  leg.set_target(store.WaypPos[index][0], store.WaypPos[index][1]);
  leg.HoldAlt = 0;
  leg.HoldSpd = 0;
}

bool send_from_active(Context& ctx, int index) {
  const WaypointStore& store = ctx.state.waypoints;
  if (index < 1 || index > store.WaypCount) return false;
  ActiveLeg& leg = ctx.state.leg;
  // The old target must become the origin before FWAYP and the target are overwritten, and
  // PrevName is read from FWAYP before set_text replaces it.
  leg.target_to_origin();
  leg.PrevName = ctx.zaz.text(Zaz::FWAYP);
  ctx.zaz.set_text(Zaz::FWAYP, store.WaypText[index][1]);  // runs the main window's change handling
  leg.set_target(store.WaypPos[index][0], store.WaypPos[index][1]);
  leg.HoldAlt = 0;
  leg.HoldSpd = 0;
  return true;
}

int pick_nearest(const DisplayState& display, double x, double y) {
  // Skips the unused row 0 and stops at the 3000 kept rows even when HitCount has counted past
  // them.
  return pick_nearest(std::span<const HitRow>(display.HitTable).subspan(1, display.kept_hits()), x, y);
}

int pick_nearest(std::span<const HitRow> rows, double x, double y) {
  double best = 9999;
  int pick = 0;
  for (const HitRow& row : rows) {
    const double d = scr_dist(row.x, x, row.y, y);
    // Strict less-than keeps the earliest drawn of equally near symbols; with no rows, pick stays
    // 0.
    if (d < best) {
      best = d;
      pick = row.index;
    }
  }
  return pick;
}

}  // namespace sv
