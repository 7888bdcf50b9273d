/*
 * Reads a station's Weather row under its current identifier and builds print-worded report lines
 * in the units of the UOM setting. A read failure or a missing row shows its message and yields
 * empty text, so the printout then holds an empty report for that end.
 */
#include "planning/print/plan_station_report.h"

#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/station_id.h"
#include "wxfetch/report_lines.h"
#include "wxfetch/station_weather.h"

namespace sv {

QString Plan_Station_Report(Context& ctx, const QString& station) {
  const StationWeather read = read_station_weather(ctx.folder, current_station_id(station));
  if (read.outcome == StationWeather::Failed) {
    show_read_failure(ctx.box, read.error);
    return {};
  }
  if (read.outcome == StationWeather::NotFound) {
    ctx.box.show(QLatin1String(kStationNotFound), QLatin1String(kAppTitle), Buttons::Ok);
    return {};
  }
  const Parms& parms = ctx.state.parms;
  return build_report_text(read.row, read.elevation, ReportUnits::from_uom(parms.UOM), parms.UnlimitedVis,
                           Wording::Print, read.empty_fields);
}

}  // namespace sv
