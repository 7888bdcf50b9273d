/*
 * Reacts to Zaz edits, with each handler wired by connect_change_handlers to Zaz's text and check
 * signals. A change of AltHold or FWAYP forces a new ATC vector, and an FWAYP change also
 * refreshes the position read-outs. Status text is copied into Label18, and turning UPDHDG on
 * without an active waypoint is refused and undone.
 */
#include "mainwin/change_handlers.h"

#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

namespace sv {

void AltHold_Change(Context& ctx) { force_new_vector(ctx.state.atc); }

void FWAYP_Change(Context& ctx) {
  force_new_vector(ctx.state.atc);
  Zaz& zaz = ctx.zaz;
  // The position is refreshed only when Text1 already shows one.
  if (!zaz.text(Zaz::Text1).isEmpty()) {
    const double lat = ctx.sim.get_curr_lat();
    const double lon = ctx.sim.get_curr_lon();
    // Without a simulator the read-outs keep the last good position.
    if (!is_not_connected(lat, lon)) {
      zaz.set_text(Zaz::Text1, num::fmt4(lat));
      zaz.set_text(Zaz::Text2, num::fmt4(lon));
    }
  }
}

void UPDHDG_Click(Context& ctx) {
  Zaz& zaz = ctx.zaz;
  // Turning the box off, or having a waypoint, leaves it alone. The set_check below fires
  // checkChanged again, which returns here because the check is then 0.
  if (zaz.check(Zaz::UPDHDG) == 0 || !zaz.text(Zaz::FWAYP).isEmpty()) return;
  ctx.box.show(QLatin1String(kApNeedsWaypoint), QLatin1String(kAppTitle), Buttons::Ok);
  zaz.set_check(Zaz::UPDHDG, 0);
}

// The mask shows the waypoint load's progress, then invites the click on the jet and stays so.
void Status_Change(Context& ctx) {
  Zaz& zaz = ctx.zaz;
  // Once the click-the-jet text is shown, later status changes no longer reach the mask.
  if (zaz.text(Zaz::Label18) == QLatin1String(kClickJet)) return;
  const QString& status = zaz.text(Zaz::Status);
  zaz.set_text(Zaz::Label18, status == u"All waypoints loaded." ? QLatin1String(kClickJet) : status);
}

void connect_change_handlers(Context& ctx) {
  Context* c = &ctx;
  // ctx.zaz is the connection's context object, so Qt drops these connections when it is
  // destroyed.
  QObject::connect(&ctx.zaz, &Zaz::textChanged, &ctx.zaz, [c](Zaz::Field f) {
    if (f == Zaz::AltHold) AltHold_Change(*c);
    else if (f == Zaz::FWAYP) FWAYP_Change(*c);
    else if (f == Zaz::Status) Status_Change(*c);
  });
  QObject::connect(&ctx.zaz, &Zaz::checkChanged, &ctx.zaz, [c](Zaz::Check k) {
    if (k == Zaz::UPDHDG) UPDHDG_Click(*c);
  });
}

}  // namespace sv
