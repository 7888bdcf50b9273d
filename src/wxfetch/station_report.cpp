/*
 * The main window's station report commands. Each command reads a station's weather once through
 * read_station_weather and switches on the outcome. A row found is shown in the long wording, in a
 * message box or in the report box. A failed read gets the database failure box, and a missing row
 * gets the not-found box.
 */
#include "wxfetch/station_report.h"

#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/station_id.h"
#include "shared/zaz.h"
#include "wxfetch/report_lines.h"
#include "wxfetch/station_weather.h"
#include "wxfetch/weather_tickers.h"

namespace sv {

namespace {

QString long_text(const Context& ctx, const StationWeather& read) {
  const Parms& parms = ctx.state.parms;
  // The units are rebuilt from the current UOM setting on every report, so a changed setting takes
  // effect at the next one.
  return build_report_text(read.row, read.elevation, ReportUnits::from_uom(parms.UOM), parms.UnlimitedVis,
                           Wording::Long, read.empty_fields);
}

void show_not_found(Context& ctx) { ctx.box.show(QLatin1String(kStationNotFound), QLatin1String(kAppTitle)); }

void report_in_box(Context& ctx, const QString& id) {
  const StationWeather read = read_station_weather(ctx.folder, id);
  switch (read.outcome) {
    case StationWeather::Failed:
      return show_read_failure(ctx.box, read.error);
    case StationWeather::NotFound:
      return show_not_found(ctx);
    case StationWeather::Found:
      // The button the user pressed is kept in MsgAnswer, narrowed to int16_t.
      ctx.state.wx.MsgAnswer = static_cast<int16_t>(ctx.box.show(
          long_text(ctx, read), QStringLiteral("Current Station Report"), Buttons::Ok, {Icon::Information}));
  }
}

}  // namespace

void Show_Station_Report(Context& ctx) { report_in_box(ctx, current_station_id(ctx.zaz.text(Zaz::Text3))); }

void Command12_Click(Context& ctx, const InputBox& ask) {
  // The answer is looked up as typed; unlike Command30_Click, an empty answer is not checked for
  // here.
  report_in_box(ctx, ask(QStringLiteral("Enter ICAO code -- e.g. Atlanta is KATL"), QStringLiteral("ICAO Code")));
}

void Command30_Click(Context& ctx, WeatherTickers& tickers) {
  const QString id = current_station_id(ctx.zaz.text(Zaz::Text3));
  // With no closest station nothing happens, not even the ticker update.
  if (id.isEmpty()) return;
  const StationWeather read = read_station_weather(ctx.folder, id);
  switch (read.outcome) {
    case StationWeather::Failed:
      // The report box keeps its old text on failure and on not-found.
      return show_read_failure(ctx.box, read.error);  // nothing else could be read either
    case StationWeather::NotFound:
      show_not_found(ctx);
      break;
    case StationWeather::Found:
      ctx.zaz.set_text(Zaz::Label23, long_text(ctx, read));
      break;
  }
  // Both flags must equal 1; the ticker runs after a not-found too.
  if (ctx.state.windows.PanelEfisOpen == 1 && ctx.state.parms.Spec_Efis == 1) tickers.Efis1_Report();
}

}  // namespace sv
