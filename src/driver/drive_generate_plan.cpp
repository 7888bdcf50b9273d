// svdrive generate-plan: the plan editor's Auto-Generate between two points
// found by name, as a user would run it.
#include "driver/command_steps.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/parms_file.h"
#include "mainwin/program.h"
#include "planning/plan_editor.h"
#include "shared/program_state.h"

namespace sv {

namespace {

// Finds the name as Find does and makes the first match one end of the route.
bool set_end(Driven& d, PlanEditor& editor, const QString& name, void (PlanEditor::*set)()) {
  editor.set_text(PlanEditor::FWP, name);
  editor.find();
  d.out << "found " << editor.text(PlanEditor::FWAYP) << '\n';
  if (!d.program.ctx().state.wps.current) return false;
  (editor.*set)();
  return true;
}

}  // namespace

int drive_generate_plan(Driven& d, const DriverArgs& args) {
  if (args.positional.size() != 2) return wrong_command_line(d, "svdrive generate-plan: FROM and TO are required");
  Context& ctx = d.program.ctx();
  ctx.state.parms = read_parms(ctx.folder);
  if (const QString unread = read_station_list(ctx); !unread.isEmpty()) {
    d.out << "svdrive generate-plan: " << unread << '\n';
    return 1;
  }
  PlanEditor editor(ctx);
  if (!set_end(d, editor, args.positional[0], &PlanEditor::set_depart) ||
      !set_end(d, editor, args.positional[1], &PlanEditor::set_arrival))
    return 1;
  editor.set_text(PlanEditor::WDST, args.text(QStringLiteral("step"), QStringLiteral("50")));
  editor.set_route_types(route_types_from(args.text(QStringLiteral("types"), QStringLiteral("V"))));
  editor.set_text(PlanEditor::AltHld, args.text(QStringLiteral("alt"), QStringLiteral("0")));
  editor.set_text(PlanEditor::Speed, args.text(QStringLiteral("speed"), QStringLiteral("0")));
  editor.auto_generate();
  print_editor_plan(d.out, editor, ctx.state);
  return 0;
}

}  // namespace sv
