#include "weather/import_store.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "weather/station_list_fill.h"
#include "weather/weather_table.h"

#include <QSqlError>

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

ImportOutcome store_import(Context& ctx, Database& db, const QList<WeatherRow>& rows) {
  std::optional<QList<StationRec>> stations;
  bool failed = false;
  QString error;
  {
    Transaction transaction(db);
    WeatherTable table(db);
    if (!transaction.active()) {
      failed = true;
      error = db.sql().lastError().text();
    } else if (!replace_weather_rows(table, rows, ctx.yield)) {
      failed = true;
      error = table.error();
    } else {
      ctx.yield();
      stations = read_select_stations(db, ctx.yield);
      ctx.yield();
      if (stations && !transaction.commit()) {
        failed = true;
        error = db.sql().lastError().text();
      }
    }
  }
  if (failed) return database_error(ctx, error);
  if (!stations) return no_weather(ctx);
  const int n = static_cast<int>(rows.size());
  fill_station_list(ctx, std::move(*stations), n);
  ctx.yield();
  return {ImportEnd::Loaded, n};
}

}  // namespace sv
