/*
 * Builds the printed plan's text and sends it to a printer or a PDF file. plan_document turns the
 * editor's parallel lists into PrintedRow values, gets each name's type and frequency through
 * row_navaids, lays the legs out with plan_legs_text and, while the report box holds a report,
 * appends the weather of the stations nearest the first and last rows. print_plan shows the
 * hourglass and disables the editor around building and printing, then restores both before any
 * error message appears.
 */
#include "planning/print/plan_print.h"

#include "planning/plan_editor.h"
#include "planning/print/plan_printout.h"
#include "planning/print/plan_station_report.h"
#include "planning/print/row_navaids.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/text_printer.h"
#include "shared/context.h"
#include "shared/find_closest.h"
#include "shared/hooks.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

namespace {

// The report box still shows one of its captions: no weather has been reported.
bool weather_reported(const Zaz& zaz) {
  // True only when Label23 shows neither of its two captions, that is, when it holds a loaded
  // report.
  const QString& caption = zaz.text(Zaz::Label23);
  return caption != u"No weather loaded..." && caption != u"Todays Weather...";
}

PlanEndWeather end_weather(Context& ctx, LatLon pos) {
  PlanEndWeather w;
  // The nearest station's text is the key Plan_Station_Report reads the report by.
  w.station = find_closest_quiet(ctx.state.stations, pos.lat, pos.lon);
  w.report = Plan_Station_Report(ctx, w.station);
  return w;
}

}  // namespace

std::optional<QString> plan_document(Context& ctx, const PlanRows& rows, QString* error) {
  QList<PrintedRow> printed;
  for (int i = 0; i < rows.PlanCount(); ++i)
    printed.append({rows.FltPlnLst()[i], rows.AltLst()[i], rows.SpdLst()[i], {rows.PlanLat(i), rows.PlanLon(i)}});
  // A failed read stops the whole document; `error` already holds the reason. This lookup also
  // leaves the shared search cursor on the last row's name.
  const auto navaids = row_navaids(ctx.folder, ctx.state.wps, rows.FltPlnLst(), error);
  if (!navaids) return std::nullopt;
  QString text = plan_legs_text(printed, *navaids);
  // The emptiness check keeps first() and last() from running on an empty list.
  if (!printed.isEmpty() && weather_reported(ctx.zaz)) {
    const PlanEndWeather departure = end_weather(ctx, printed.first().pos);
    const PlanEndWeather arrival = end_weather(ctx, printed.last().pos);
    text += plan_weather_text(printed.first().name, printed.last().name, departure, arrival);
  }
  return text;
}

bool print_plan(Context& ctx, PlanEditor& editor, TextPrinter& printer) {
  ctx.hooks.hourglass(true);
  editor.set_enabled(false);
  QString error;
  bool printed = false;
  std::optional<QString> target;
  const auto text = plan_document(ctx, editor.rows(), &error);
  if (!text) {
    error = QStringLiteral("The navigation table cannot be read: %1").arg(error);
  } else {
    // With a default printer an empty target is passed. Otherwise the user names a PDF file, and
    // Cancel leaves `target` empty so nothing is printed.
    target = printer.has_default_printer() ? std::optional<QString>(QString())
                                           : ctx.files.save_file(ctx.folder.dir(), QLatin1String(kPdfFilter));
    printed = target && printer.print(*text, *target, &error);
  }
  ctx.hooks.hourglass(false);
  editor.set_enabled(true);
  // Cancel in the file dialog is no failure.
  if (!printed && (!text || target))
    ctx.box.show(QStringLiteral("The flight plan could not be printed: %1.").arg(error), QStringLiteral("Error!"),
                 Buttons::Ok);
  return printed;
}

}  // namespace sv
