/*
 * Handles the main window's picture buttons by asking a yes/no question through the message box,
 * then changing Zaz fields or calling a hook. toggle_fsclouds reports back to its caller instead
 * of opening the locator itself. The EFIS and Map buttons both go through waypoint_store_check
 * first.
 */
#include "mainwin/picture_actions.h"

#include "mainwin/fsclouds_locator.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

namespace {
bool ask(Context& ctx, const char* question) {
  return ctx.box.show(QLatin1String(question), QLatin1String(kAppTitle), Buttons::YesNo, {Icon::Question}) == kYes;
}
}  // namespace

void toggle_weather_sending(Context& ctx) {
  Zaz& zaz = ctx.zaz;
  // The upd_zaz check box alone decides which question is asked. Text5 is only set to match it.
  const bool on = zaz.check(Zaz::upd_zaz) != 0;
  if (!ask(ctx, on ? kSendIsOn : kSendIsOff)) return;
  zaz.set_text(Zaz::Text5, on ? QStringLiteral("No") : QStringLiteral("Yes"));
  zaz.set_check(Zaz::upd_zaz, on ? 0 : 1);
}

bool toggle_fsclouds(Context& ctx) {
  Zaz& zaz = ctx.zaz;
  if (zaz.text(Zaz::Text6) != u"Yes") {
    if (!ask(ctx, kFsCloudsIsOff)) return false;
    // A Text7 of "0" means no FSClouds folder is known. Returning true asks the caller to open the
    // locator instead of connecting.
    if (zaz.text(Zaz::Text7) == u"0") return true;
    set_fsclouds_connection(ctx, true);
    return false;
  }
  if (ask(ctx, kFsCloudsIsOn)) set_fsclouds_connection(ctx, false);
  return false;
}

bool waypoint_store_check(Context& ctx) {
  if (ctx.zaz.text(Zaz::Text8) == u"0") {
    const int answer = ctx.box.show(QLatin1String(kWaypointsNotLoaded), QStringLiteral("Proceed?"),
                                    Buttons::OkCancel, {Icon::Question});
    // The answer is kept whatever it is. Load_Waypoints then runs whenever Text8 is not "0" or the
    // user chose OK.
    ctx.state.wx.MsgAnswer = static_cast<int16_t>(answer);
    if (answer == kCancel) return false;
  }
  ctx.hooks.Load_Waypoints();
  return true;
}

void gps_picture(Context& ctx) {
  if (ctx.hooks.Timer10_enabled()) {
    if (ask(ctx, kGaugeIsActive)) ctx.hooks.stop_gauge_feed();
    return;
  }
  ctx.hooks.Command28();
}

void efis_picture(Context& ctx) {
  if (!waypoint_store_check(ctx)) return;
  ctx.hooks.open_efis();
}

void map_picture(Context& ctx) {
  if (!waypoint_store_check(ctx)) return;
  ctx.hooks.show_MapSelect();
}

}  // namespace sv
