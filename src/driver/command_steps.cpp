/*
 * These are steps shared by the driver commands. They resolve FILE arguments and run the automatic
 * report import through update_weather. They can put the closest station into the Zaz Text3 label.
 * They also print plan weather and editor rows, turn route-type letters into flags and reload the
 * station list from the weather database.
 */
#include "driver/command_steps.h"

#include "planning/plan_editor.h"
#include "platform/database.h"
#include "shared/context.h"
#include "shared/find_closest.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/zaz.h"
#include "weather/station_list_fill.h"
#include "weather/weather_schema.h"

#include <QFileInfo>

namespace sv {

QString resolve_file(const Context& ctx, const QString& arg) {
  const QFileInfo there(arg);
  // A bare name with nothing at that path goes to the program folder: "zaz.txt" becomes
  // ctx.folder.path("zaz.txt"). A missing "dir/zaz.txt" has a directory part, so it stays an
  // absolute path under the working directory.
  if (!there.exists() && there.fileName() == arg) return ctx.folder.path(arg);
  return there.absoluteFilePath();
}

std::optional<ImportOutcome> import_report_file(Context& ctx, const QString& path) {
  ctx.state.wx.WxFile = path;
  // AutoWx is set to -1 only for the duration of update_weather. It is then set to 0, whatever it
  // held before.
  ctx.state.wx.AutoWx = -1;
  const std::optional<ImportOutcome> outcome = update_weather(ctx);
  ctx.state.wx.AutoWx = 0;
  return outcome;
}

bool import_weather_near(Context& ctx, const QString& path, double lat, double lon) {
  const std::optional<ImportOutcome> outcome = import_report_file(ctx, path);
  // The closest-station label is left untouched unless the import ran and ended in Loaded.
  if (!outcome || outcome->end != ImportEnd::Loaded) return false;
  ctx.zaz.set_text(Zaz::Text3, find_closest_quiet(ctx.state.stations, lat, lon));
  return true;
}

void print_plan_weather(QTextStream& out, std::span<const PlanWxEntry> entries) {
  for (const PlanWxEntry& e : entries) {
    out << "  " << e.key;
    // The key stands first, and the loop starts at 1, so number(0) is never printed.
    for (int k = 1; k < kPlanWxColumns; ++k) out << ' ' << num::str(e.number(k));
    out << '\n';
  }
}

void print_editor_plan(QTextStream& out, const PlanEditor& editor, const ProgramState& s) {
  const PlanRows& rows = editor.rows();
  out << "plan " << rows.PlanCount() << " rows, saved " << editor.PlanSaved() << '\n';
  for (int i = 0; i < rows.PlanCount(); ++i)
    out << "  " << rows.FltPlnLst()[i] << " | " << num::str(rows.PlanLat(i)) << " | " << num::str(rows.PlanLon(i))
        << " | " << rows.AltLst()[i] << " | " << rows.SpdLst()[i] << '\n';
  out << "weather " << s.PlanWxCount << " entries\n";
  // Only the first PlanWxCount entries of PlanWx are printed.
  print_plan_weather(out, std::span(s.PlanWx).first(s.PlanWxCount));
}

RouteTypes route_types_from(const QString& letters) {
  const QString up = letters.toUpper();
  // The flags are case-insensitive and order-free: "wv" gives {true, false, true} for V, N, W. Any
  // other letters are ignored.
  return {up.contains(u'V'), up.contains(u'N'), up.contains(u'W')};
}

QString read_station_list(Context& ctx) {
  Database db(ctx.folder);
  QString error;
  if (!db.ok()) return db.error();
  if (!ensure_weather_schema(db, &error)) return error;
  // The current list is replaced only when the read succeeds. On failure, the entries stay as they
  // were and the error text is returned.
  if (auto stations = read_select_stations(db, &error)) ctx.state.stations.entries = *stations;
  return error;
}

}  // namespace sv
