#include "mainwin/autopilot.h"

#include "mainwin/tick_report.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

namespace sv {

namespace {

constexpr int kHeadingMinDist = 2;  // nm: nearer than this the heading is left alone

void send_targets(Context& ctx, TickReport& report) {
  const ActiveLeg& leg = ctx.state.leg;
  if (const auto feet = ctx.state.parms.hold_feet(leg.HoldAlt)) {
    ctx.sim.upd_APAlt(*feet);
    report.altitude = *feet;
  }
  if (leg.HoldSpd > 0 && leg.HoldSpd < 1) {
    ctx.sim.upd_APMachNumber(leg.HoldSpd);
    report.mach = leg.HoldSpd;
  } else if (leg.HoldSpd >= 1) {
    ctx.sim.upd_APAirSpeed(leg.HoldSpd);
    report.airspeed = leg.HoldSpd;
  }
}

// Minutes en route to the active point; 0 while there is no time yet.
int minutes_en_route(const Zaz& zaz) {
  if (zaz.text(Zaz::MIN).isEmpty()) return 0;
  return 60 * num::cint(num::parse(zaz.text(Zaz::HRS)).value_or(0)) +
         num::cint(num::parse(zaz.text(Zaz::MIN)).value_or(0));
}

}  // namespace

void couple_autopilot(Context& ctx, TickReport& report) {
  Zaz& zaz = ctx.zaz;
  const ActiveLeg& leg = ctx.state.leg;
  const Parms& p = ctx.state.parms;
  if (zaz.check(Zaz::UPDHDG) == 0) return;

  if (!zaz.text(Zaz::Hdg).isEmpty() && leg.ActiveDist > kHeadingMinDist) {
    if (const auto hdg = num::parse(zaz.text(Zaz::Hdg))) {
      ctx.sim.upd_APHead(*hdg);
      report.heading = *hdg;
    }
  }
  if (leg.HoldAlt < 1) return;

  // Top of descent: the descent to the hold at Descend feet a minute, plus the
  // margin. A rate of 0 or less (a settings file without the key) has no
  // descent to wait for: the targets go at once. Metric holds count in feet.
  if (p.Descend <= 0) {
    send_targets(ctx, report);
    return;
  }
  const double hold = p.hold_feet(leg.HoldAlt).value_or(double(leg.HoldAlt));
  const double t = (ctx.sim.get_alt() - hold) / p.Descend + p.Minutes;
  if (t <= 0) {
    send_targets(ctx, report);
    return;
  }
  if (minutes_en_route(zaz) < t) {
    send_targets(ctx, report);
    show_hold_alt(zaz, leg.HoldAlt);
  }
}

void show_hold_alt(Zaz& zaz, int32_t hold_alt) {
  if (num::parse(zaz.text(Zaz::AltHold)) != double(hold_alt)) zaz.set_text(Zaz::AltHold, QString::number(hold_alt));
}

}  // namespace sv
