#include "planning/print/plan_station_report.h"

#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/station_id.h"
#include "wxfetch/report_units.h"
#include "wxfetch/station_weather.h"

namespace sv {

namespace {

// A cloud layer's cover and height; nothing for a cover outside the scale
// (above 8, or below 1 for the first layer, whose 0 is clear).
QString layer(int32_t cover, bool first, int32_t base, double elevation, const ReportUnits& units) {
  const char* phrase = nullptr;
  if (cover < 4 && (cover > 0 || !first)) phrase = " Scattered at ";
  else if (cover >= 4 && cover < 8) phrase = " Broken at ";
  else if (cover == 8) phrase = " Overcast at ";
  if (!phrase) return {};
  return QLatin1String(phrase) + QString::number(report_height(base, elevation, units)) + units.height_word;
}

}  // namespace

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
  const WeatherRow& w = read.row;
  const Parms& parms = ctx.state.parms;
  const ReportUnits units = ReportUnits::from_uom(parms.UOM);
  QString text = QStringLiteral("Skies:") +
                 (w.Cl1Coverage == 0 ? QStringLiteral(" clear.") : layer(w.Cl1Coverage, true, w.cl1Base, read.elevation, units)) +
                 u'\n';
  if (w.Cl2Coverage != 0)
    text += QStringLiteral("Second layer of clouds") + layer(w.Cl2Coverage, false, w.cl2Base, read.elevation, units) + u'\n';
  text += QStringLiteral("Surface winds are %1 knots from %2 degrees.\n").arg(w.w0Spd).arg(w.w0Dir);
  text += QStringLiteral("Temperature is %1.\n").arg(report_temperature(w.t0Deg, units));
  text += QStringLiteral("Visibility is ") + report_visibility(w.Visibility, parms.UnlimitedVis, units) +
          units.distance_word + u'\n';
  text += (units.inches ? QStringLiteral("Reported barometer is %1.\n") : QStringLiteral("Reported pressure is %1.\n"))
              .arg(report_pressure(w.Pressure, units));
  return text;
}

}  // namespace sv
