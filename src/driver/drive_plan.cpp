// svdrive load-plan: the main window's plan Load on a file, and what it left
// in the route, the plan weather and the ATC message slots.
#include "driver/command_steps.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/plan_commands.h"
#include "mainwin/program.h"
#include "mainwin/startup.h"
#include "platform/file_dialog.h"
#include "shared/num.h"


namespace sv {

int drive_load_plan(Driven& d, const DriverArgs& args) {
  if (args.positional.size() != 1) return wrong_command_line(d, "svdrive load-plan: FILE is required");
  Context& ctx = d.program.ctx();
  startup_after_show(ctx, QString());
  d.files.answers = {resolve_file(ctx, args.positional[0])};
  if (!load_plan(ctx)) return 1;

  const ProgramState& s = ctx.state;
  const Route& r = s.route;
  d.out << "route " << r.RouteCount << " rows\n";
  for (int i = 0; i < r.RouteCount; ++i)
    d.out << "  " << ctx.zaz.WaypLst().value(i) << " | " << num::str(r.RouteLat[i]) << " | "
          << num::str(r.RouteLon[i]) << " | " << ctx.zaz.AltLst().value(i) << " | " << ctx.zaz.SpdLst().value(i)
          << '\n';
  // The plan's own weather, whether or not it was taken in place of the imported weather.
  d.out << "weather " << s.RouteWx.size() << " entries" << (s.PlanWxLoaded == -1 ? ", taken" : "") << '\n';
  print_plan_weather(d.out, s.RouteWx);
  d.out << "atc slots\n";
  for (int i = 0; i < kPlanAtcSlots; ++i) {
    const PlanAtcSlot& slot = s.PlanAtc[i];
    d.out << "  " << i + 1 << ": " << slot.name << " | " << slot.distance << " | " << slot.message << '\n';
  }
  return 0;
}

}  // namespace sv
