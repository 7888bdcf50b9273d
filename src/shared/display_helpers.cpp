#include "shared/display_helpers.h"

#include "platform/sim_link.h"
#include "shared/context.h"
#include "shared/display_state.h"
#include "shared/great_circle.h"
#include "shared/hooks.h"
#include "shared/program_state.h"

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

int pick_nearest(const DisplayState& display, double x, double y) {
  double best = 9999;
  int pick = 0;
  const int rows = display.kept_hits();
  for (int i = 1; i <= rows; ++i) {
    const HitRow& row = display.HitTable[i];
    const double d = scr_dist(row.x, x, row.y, y);
    if (d < best) {
      best = d;
      pick = row.index;
    }
  }
  return pick;
}

}  // namespace sv
