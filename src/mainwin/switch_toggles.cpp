/*
 * Keeps each of two main-window check boxes and its "Yes"/"No" label moving together: set_toggle
 * writes both, and toggle reads the label to choose the new state. The A/P Update paths first need
 * a non-empty FWAYP text; without one they show kApNeedsPlan and change nothing.
 */
#include "mainwin/switch_toggles.h"

#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/zaz.h"

namespace sv {

namespace {

void set_toggle(Zaz& zaz, Zaz::Check box, Zaz::Field label, bool on) {
  zaz.set_check(box, on ? 1 : 0);
  zaz.set_text(label, on ? QStringLiteral("Yes") : QStringLiteral("No"));
}

// The label tells the state the user sees, so it decides which way the toggle goes.
void toggle(Zaz& zaz, Zaz::Check box, Zaz::Field label) { set_toggle(zaz, box, label, zaz.text(label) == u"No"); }

}  // namespace

void toggle_ap_update(Context& ctx) {
  if (ctx.zaz.text(Zaz::FWAYP).isEmpty()) {
    ctx.box.show(QLatin1String(kApNeedsPlan), QLatin1String(kAppTitle), Buttons::Ok);
    return;
  }
  toggle(ctx.zaz, Zaz::UPDHDG, Zaz::Label16);
}

std::optional<bool> instrument_ap_toggle(Context& ctx) {
  Zaz& zaz = ctx.zaz;
  if (zaz.text(Zaz::FWAYP).isEmpty()) {
    ctx.box.show(QLatin1String(kApNeedsPlan), QLatin1String(kAppTitle), Buttons::Ok);
    return std::nullopt;
  }
  // Switching on from "No" also turns Auto Switch on; switching off leaves Auto Switch as it was.
  if (zaz.text(Zaz::Label16) == u"No") {
    set_ap_update(zaz, true);
    set_auto_switch(zaz, true);
  } else {
    set_ap_update(zaz, false);
  }
  // Read back from the check box, so the result is whatever set_ap_update left there.
  return zaz.check(Zaz::UPDHDG) == 1;
}

void toggle_auto_switch(Context& ctx) { toggle(ctx.zaz, Zaz::AutSwitch, Zaz::Label17); }

void set_ap_update(Zaz& zaz, bool on) { set_toggle(zaz, Zaz::UPDHDG, Zaz::Label16, on); }

void set_auto_switch(Zaz& zaz, bool on) { set_toggle(zaz, Zaz::AutSwitch, Zaz::Label17, on); }

}  // namespace sv
