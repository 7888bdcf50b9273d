#include "driver/command_steps.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/program.h"
#include "platform/database.h"
#include "weather/stations_table.h"

namespace sv {

// The automatic import of a report file, as the command line starts it, and
// the reports the station list leaves out for want of their station.
int drive_import_metar(Driven& d, const DriverArgs& args) {
  if (args.positional.size() != 1) return wrong_command_line(d, "import-metar: name one report file");
  Context& ctx = d.program.ctx();
  const std::optional<ImportOutcome> outcome = import_report_file(ctx, resolve_file(ctx, args.positional[0]));
  if (!outcome || outcome->end != ImportEnd::Loaded) return 1;
  d.out << "Done Processing " << outcome->rows << " stations.\n";
  d.out << "StationCount=" << ctx.state.stations.StationCount() << '\n';
  Database db(ctx.folder);
  const UnlistedWeather unknown = weather_without_station(db);
  if (!unknown.error.isEmpty()) {
    d.out << "import-metar: " << unknown.error << '\n';
    return 1;
  }
  d.out << "Reports of stations the station table lacks: " << unknown.count;
  if (unknown.count) d.out << " (" << unknown.ids << ')';
  d.out << '\n';
  return 0;
}

}  // namespace sv
