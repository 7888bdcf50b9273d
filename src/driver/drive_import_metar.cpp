#include "driver/command_steps.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/program.h"

namespace sv {

// The automatic import of a report file, as the command line starts it.
int drive_import_metar(Driven& d, const DriverArgs& args) {
  if (args.positional.size() != 1) {
    d.out << "import-metar: name one report file\n";
    return 2;
  }
  Context& ctx = d.program.ctx();
  const std::optional<ImportOutcome> outcome = import_report_file(ctx, args.positional[0]);
  if (!outcome || outcome->end != ImportEnd::Loaded) return 1;
  d.out << "Done Processing " << outcome->rows << " stations.\n";
  d.out << "StationCount=" << ctx.state.stations.StationCount() << '\n';
  return 0;
}

}  // namespace sv
