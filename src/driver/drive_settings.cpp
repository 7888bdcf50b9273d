/*
 * Reads the folder's settings file and stops with exit 1 and the error's text if reading reported
 * one; otherwise probes the FSClouds setting and prints each line that parms_lines builds from the
 * settings and Text7.
 */
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/parms_file.h"
#include "mainwin/program.h"
#include "mainwin/startup.h"

namespace sv {

int drive_settings(Driven& d, const DriverArgs&) {
  Context& ctx = d.program.ctx();
  QString error;
  ctx.state.parms = read_parms(ctx.folder, &error);
  if (!error.isEmpty()) {
    d.out << "svdrive settings: " << parms_error_text(error) << '\n';
    return 1;
  }
  probe_fsclouds(ctx, ctx.state.parms.FSClouds);
  for (const QString& line : parms_lines(ctx.state.parms, ctx.zaz.text(Zaz::Text7))) d.out << line << '\n';
  return 0;
}

}  // namespace sv
