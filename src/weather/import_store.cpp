#include "weather/import_store.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/random.h"
#include "weather/station_list_fill.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"

namespace sv {

ImportOutcome no_weather(Context& ctx) {
  ctx.box.show(QString::fromLatin1(kNoWeatherMessage), QString(), Buttons::Ok);
  ctx.state.wx.MsgAnswer = kNo;
  ctx.state.wx.NoWeather = 1;
  return {ImportEnd::NoWeather};
}

ImportOutcome database_error(Context& ctx, const QString& why) {
  ctx.box.show(QStringLiteral("The weather database rwxdb.mdb could not be updated, so the previous weather "
                              "is kept.\n\n%1")
                   .arg(why),
               QStringLiteral("Error!"), Buttons::Ok);
  ctx.state.wx.MsgAnswer = kNo;
  return {ImportEnd::DatabaseError};
}

bool begin_import(Context& ctx, Database& db) {
  QString error;
  if (!db.ok() || !ensure_weather_schema(db, &error)) {
    database_error(ctx, db.ok() ? error : db.error());
    return false;
  }
  ctx.random.reseed(static_cast<uint64_t>(ctx.clock.now().toMSecsSinceEpoch()));
  return true;
}

ImportOutcome store_import(Context& ctx, Database& db, const QList<WeatherRow>& rows) {
  std::optional<QList<StationRec>> stations;
  QString error;
  const Replaced replaced = replace_weather(db, rows, ctx.yield, &error, [&] {
    ctx.yield();
    stations = read_select_stations(db, ctx.yield);
    ctx.yield();
    return stations.has_value();
  });
  if (replaced == Replaced::Failed) return database_error(ctx, error);
  if (replaced == Replaced::NotAccepted) return no_weather(ctx);
  const int n = static_cast<int>(rows.size());
  fill_station_list(ctx, std::move(*stations), n);
  ctx.yield();
  return {ImportEnd::Loaded, n};
}

}  // namespace sv
