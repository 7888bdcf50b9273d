#include "mainwin/nav_tick.h"

#include "mainwin/advance_route.h"
#include "mainwin/autopilot.h"
#include "mainwin/leg_math.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

namespace sv {

namespace {

// Writes the active leg's holds into their read-outs after a switch.
void write_switched_holds(Context& ctx) {
  Zaz& zaz = ctx.zaz;
  const ActiveLeg& leg = ctx.state.leg;
  if (zaz.text(Zaz::AltHold).isEmpty()) zaz.set_text(Zaz::AltHold, QStringLiteral("0"));
  show_hold_alt(zaz, leg.HoldAlt);
  zaz.set_text(Zaz::SpdHold, num::str(leg.HoldSpd));
}

}  // namespace

bool switch_due(const Context& ctx) {
  const Zaz& zaz = ctx.zaz;
  const QString& dist = zaz.text(Zaz::Dist);
  if (dist.isEmpty()) return false;
  const auto parsed = num::parse(dist);
  if (!parsed) return false;
  const int d = num::cint(*parsed);
  const Parms& p = ctx.state.parms;
  const ActiveLeg& leg = ctx.state.leg;
  const bool automatic = zaz.check(Zaz::AutSwitch) == 1;
  if (!automatic) return false;
  if (p.SmartSw == 0) return d <= p.SwitchDist;
  if (p.SmartSw == 1) return leg.NextDist < leg.ActiveDist || leg.NextDist - 1 < leg.NextLeg;
  return false;
}

TickReport nav_tick(Context& ctx) {
  TickReport report;
  Zaz& zaz = ctx.zaz;
  const double lat = ctx.sim.get_curr_lat();
  const double lon = ctx.sim.get_curr_lon();
  if (is_not_connected(lat, lon)) {
    zaz.set_text(Zaz::Status, QLatin1String(kNotConnectedStatus));
    report.connected = false;
    return report;
  }
  zaz.set_text(Zaz::Text1, num::fmt4(lat));
  zaz.set_text(Zaz::Text2, num::fmt4(lon));

  ActiveLeg& leg = ctx.state.leg;
  // The first good position after a waypoint store load finds the closest
  // station at once; it waits while the status line still says "Not Conected".
  if (zaz.text(Zaz::Status) != QLatin1String(kNotConnectedStatus) && leg.FirstFix == 0) {
    ctx.hooks.closest_check();
    leg.FirstFix = 1;
  }

  calc_leg(ctx);
  dist_next(ctx);
  leg_next(ctx);

  // NextDist and NextLeg keep the old leg's values until the next tick.
  if (switch_due(ctx) && ctx.state.route.RouteCount > 0) {
    advance_route(ctx, [&ctx] {
      write_switched_holds(ctx);
      calc_leg(ctx);
    });
    report.switched_to = zaz.text(Zaz::FWAYP);
  }

  couple_autopilot(ctx, report);
  return report;
}

}  // namespace sv
