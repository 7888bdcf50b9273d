/*
 * Runs the program's start in two steps around showing the main window, and asks before exit.
 * startup_before_show goes on only when a marker file exists or ProFlight_Detect succeeds, and
 * then resets the window flags. startup_after_show resets route, leg and weather state, then loads
 * the settings, the region file and the FSClouds folder. It then reads the custom temperature and
 * wind layers and acts on the command line, with broken layer files gathered into one notice.
 */
#include "mainwin/startup.h"

#include "mainwin/fsclouds_locator.h"
#include "mainwin/parms_file.h"
#include "mainwin/switch_toggles.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/zaz.h"
#include "weather/custom_layers.h"

#include <QDir>
#include <QFileInfo>

namespace sv {

bool startup_before_show(Context& ctx) {
  ProgramState& s = ctx.state;
  s.ProFlightMode = 0;
  // ProFlightMode is reset to 0 even when this returns false.
  if (!ctx.folder.exists(kProFlightMarker) && !ctx.hooks.ProFlight_Detect()) return false;
  read_blue_marker(ctx);
  s.windows.PlannerOpen = QStringLiteral("0");
  s.windows.GpsOpen = 0;
  s.windows.Attached = 0;
  return true;
}

void read_blue_marker(Context& ctx) {
  if (ctx.folder.exists(kBlueMarker)) ctx.state.windows.BlueMarker = 1;
}

void probe_fsclouds(Context& ctx, const QString& candidate) {
  // The candidate is resolved against the program folder, so a relative name is looked up there.
  const QString folder = QDir(ctx.folder.dir()).absoluteFilePath(candidate);
  const QDir dir(folder);
  if (candidate.isEmpty() || candidate == QLatin1String("0") || !dir.exists() || !dir.isReadable()) {
    ctx.zaz.set_text(Zaz::Text7, QStringLiteral("0"));
    ctx.state.wx.FsCloudsOn = 0;
    return;
  }
  // The add-on's folder holds its editor; its name is matched ignoring case, as the simulator's platform names it.
  const bool found = !dir.entryList({QStringLiteral("samedit.exe")}, QDir::Files).isEmpty();
  if (!found) return;  // a folder without it leaves the connection as it was
  ctx.zaz.set_text(Zaz::Text7, candidate);
  set_fsclouds_connection(ctx, true);
}

StartupOutcome startup_after_show(Context& ctx, const QString& command_line) {
  ProgramState& s = ctx.state;
  Zaz& zaz = ctx.zaz;

  s.CommandLine = command_line;
  s.wx.VisOverride = 0.0;
  s.leg.FirstFix = 0;
  zaz.sa_format = false;
  zaz.set_text(Zaz::Status, QStringLiteral("No database currently loaded."));
  s.wx.UseLastWx = 0;
  s.route.RouteCount = 0;
  s.leg.PrevWpt = {};
  s.leg.has_origin = false;

  QString parms_error;
  // A failed load only shows a notice, and start-up goes on.
  if (!load_parms(s, ctx.folder, &parms_error))
    ctx.box.show(parms_error_text(parms_error), QStringLiteral("Notice!"));
  if (s.parms.region_file_in_use()) ctx.hooks.Load_Region_File();
  probe_fsclouds(ctx, s.parms.FSClouds);

  s.CloudTexState = 3;
  s.waypoints.WaypReady = -1;
  s.wx.AutoWx = 0;
  set_auto_switch(zaz, true);

  StartupOutcome out;
  QStringList broken;
  // Each layer file is Read, Broken or Missing; only Read sets its in-use flag, and a missing file
  // is not reported.
  switch (read_custom_temps(ctx.folder, s.temps)) {
    case LayerFile::Read: out.temps_in_use = true; break;
    case LayerFile::Broken: broken.append(QLatin1String(kTempsFile)); break;
    case LayerFile::Missing: break;
  }
  switch (read_custom_winds(ctx.folder, s.winds)) {
    case LayerFile::Read: out.winds_in_use = true; break;
    case LayerFile::Broken: broken.append(QLatin1String(kWindsFile)); break;
    case LayerFile::Missing: break;
  }
  // Both broken names share one message, joined by " and ".
  if (!broken.isEmpty())
    ctx.box.show(QStringLiteral("The custom weather file %1 could not be read and is not used. "
                                "Save the custom layers again in Customize Weather.")
                     .arg(broken.join(QStringLiteral(" and "))),
                 QStringLiteral("Notice!"));

  // A command line of W in either case runs Command5; any other non-empty text is taken as a
  // weather file name.
  if (command_line == QLatin1String("W") || command_line == QLatin1String("w")) {
    ctx.hooks.Command5();
  } else if (!command_line.isEmpty()) {
    s.wx.WxFile = command_line;
    zaz.set_text(Zaz::Label19, command_line);
    // AutoWx stays -1 only while Command3 runs.
    s.wx.AutoWx = -1;
    ctx.hooks.Command3();
    // Whatever came of it, a later Update Weather imports the file the user chooses.
    s.wx.AutoWx = 0;
  }
  return out;
}

bool confirm_exit(Context& ctx) {
  const int answer =
      ctx.box.show(QStringLiteral("Are you sure you want to exit?"), QStringLiteral("Proceed?"), Buttons::YesNo);
  ctx.state.wx.MsgAnswer = static_cast<int16_t>(answer);
  if (answer != kYes) return false;
  // close_getmet runs only after a Yes.
  ctx.hooks.close_getmet();
  return true;
}

}  // namespace sv
