/*
 * Turns each of the plan's weather entries into a Weather row and a station record, runs the
 * derivation pass over the rows, then stores them and rebuilds the station list from the records.
 * The records stay out of the database until replace_weather has succeeded, so a refusal returns
 * false before the station list, the done box or the waypoint reload is touched.
 */
#include "weather/plan_wx_import.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/random.h"
#include "shared/zaz.h"
#include "weather/derive_layers.h"
#include "weather/import_store.h"
#include "weather/station_list_fill.h"
#include "weather/weather_table.h"

namespace sv {

namespace {

constexpr double kInchesPerMillibar = 0.02953;

// Column numbers of an entry's values as read by number(); they start at 1, so kLon is 2 and
// kPressure is 15.
enum Column {
  kLat = 1, kLon, kCl1Cover, kCl1Base, kCl1Top, kCl2Cover, kCl2Base, kCl2Top,
  kWindSpeed, kWindDir, kWindTop, kVisibility, kPrecip, kTemperature, kPressure
};

StationRec plan_station(const PlanWxEntry& e) {
  StationRec s;
  // An entry's key is split: its first four characters are the station ID and the rest the station
  // name.
  s.ID = e.key.left(4);
  s.Lat = e.number(kLat);
  s.Lon = e.number(kLon);
  s.Name = e.key.mid(4);
  s.StateCode = QStringLiteral("FW");
  s.Country = QStringLiteral("Manual Weather");
  return s;
}

}  // namespace

WeatherRow plan_weather_row(const PlanWxEntry& e, const QDateTime& now) {
  const auto whole = [&e](int column) { return held_whole(e.number(column)); };
  WeatherRow row;
  row.ID = e.key.left(4);
  row.Observation = QStringLiteral("METAR");
  row.Time = 0;
  row.cl1Base = whole(kCl1Base);
  row.cl1Top = whole(kCl1Top);
  row.cl1CoverCode = QStringLiteral(" ");
  row.Cl1Coverage = whole(kCl1Cover);
  row.cl2Base = whole(kCl2Base);
  row.cl2Top = whole(kCl2Top);
  row.cl2CoverCode = QStringLiteral(" ");
  row.Cl2Coverage = whole(kCl2Cover);
  row.Visibility = e.number(kVisibility);
  // The entry's pressure is in inches; dividing by 0.02953 gives millibars, so 29.92 becomes about
  // 1013.2.
  row.Pressure = e.number(kPressure) / kInchesPerMillibar;
  row.Dew = whole(kTemperature);
  row.t0Deg = whole(kTemperature);
  row.w0Dir = whole(kWindDir);
  row.w0Spd = whole(kWindSpeed);
  row.w0Gust = 0;
  row.Altimeter = 30.0;
  row.Upd_Ts = now;
  row.Thunder = e.number(kPrecip) > 6;  // the storm codes 7, 8 and 9
  row.Precip = whole(kPrecip);
  return row;
}

bool import_plan_wx(Context& ctx) {
  ProgramState& s = ctx.state;
  Database db(ctx.folder);
  if (!begin_import(ctx, db)) return false;

  // A count outside 0 to kPlanWxEntries is clamped, so the loop never reads past PlanWx.
  const int count = std::clamp<int>(s.PlanWxCount, 0, kPlanWxEntries);
  QList<WeatherRow> rows;
  QList<StationRec> stations;
  for (int n = 0; n < count; ++n) {
    rows.append(plan_weather_row(s.PlanWx[n], ctx.clock.now()));
    stations.append(plan_station(s.PlanWx[n]));
    ctx.zaz.set_text(Zaz::Status, QStringLiteral("Loaded %1 stations.").arg(n + 1));
    ctx.yield();
  }
  const int processed = derive_layers(ctx, rows, nullptr, kPlanDerive);
  QString error;
  if (replace_weather(db, rows, ctx.yield, &error) != Replaced::Done) {
    database_error(ctx, error);
    return false;
  }
  fill_station_list(ctx, std::move(stations), processed);
  ctx.box.show(done_processing(processed), QString(), Buttons::Ok);
  ctx.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
  ctx.hooks.Load_Waypoints();
  return true;
}

}  // namespace sv
