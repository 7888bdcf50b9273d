/*
 * Carries out the map chooser's two choices through the program's hooks. The moving-map choice is
 * refused while Timer10 runs. Otherwise it minimises the main window, closes a floating EFIS and
 * sets Label14 to "map" so buildMapScene will draw. It then closes an open planner and runs
 * Command6. The planner choice opens the planner under an hourglass cursor.
 */
#include "maps/map_select.h"

#include "mainwin/instrument_switch.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

namespace {
constexpr int kMinimised = 1;
}  // namespace

bool MapSelect::Command1_Click() {
  Hooks& hooks = ctx_.hooks;
  if (hooks.Timer10_enabled()) {
    ctx_.box.show(QLatin1String(kGaugeFeedRuns), QLatin1String(kAppTitle), Buttons::Ok);
    return false;
  }
  hooks.set_main_window_state(kMinimised);
  if (ctx_.zaz.text(Zaz::Label14) == u"efis") hooks.unload_EFIS();
  ctx_.zaz.set_text(Zaz::Label14, QStringLiteral("map"));
  if (num::val(ctx_.state.windows.PlannerOpen) == 1) hooks.unload_Map1();
  hooks.Command6();
  return true;
}

void MapSelect::Command2_Click() {
  Hooks& hooks = ctx_.hooks;
  if (ctx_.zaz.text(Zaz::Label14) == u"efis") hooks.unload_EFIS();
  hooks.hourglass(true);
  // Timer3 is stopped only while no GPS window is open.
  if (ctx_.state.windows.GpsOpen == 0) hooks.stop_Timer3();
  hooks.show_Map1();
  hooks.hourglass(false);
}

}  // namespace sv
