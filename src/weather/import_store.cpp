/*
 * Holds the shared start and end of a weather import, plus its failure boxes. begin_import refuses
 * a read-only database for an import that writes, makes sure the schema exists, and reseeds the
 * generator. store_import streams the rows into replace_weather, whose callback reads the station
 * list back inside the transaction. Only after the transaction ends does it show boxes, start the
 * background checkpoint and fill the station list. The failure boxes also set MsgAnswer and the
 * status line.
 */
#include "weather/import_store.h"

#include "platform/background_checkpoint.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/zaz.h"
#include "shared/random.h"
#include "weather/station_list_fill.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"

namespace sv {

void import_failed_status(Context& ctx) {
  ctx.zaz.set_text(Zaz::Status, ctx.state.stations.entries.isEmpty()
                                    ? QStringLiteral("The weather import failed; no weather is loaded.")
                                    : QStringLiteral("The weather import failed; the previous weather is in use."));
}

ImportOutcome no_weather(Context& ctx, const QString& more) {
  const QString text = QString::fromLatin1(kNoWeatherMessage);
  ctx.box.show(more.isEmpty() ? text : text + QStringLiteral("\n\n") + more, QString(), Buttons::Ok);
  ctx.state.wx.MsgAnswer = kNo;
  ctx.state.wx.NoWeather = 1;
  import_failed_status(ctx);
  return {ImportEnd::NoWeather};
}

ImportOutcome database_error(Context& ctx, const QString& why) {
  ctx.box.show(QStringLiteral("The weather database rwxdb.mdb could not be updated, so the previous weather "
                              "is kept.\n\n%1")
                   .arg(why),
               QStringLiteral("Error!"), Buttons::Ok);
  ctx.state.wx.MsgAnswer = kNo;
  import_failed_status(ctx);
  return {ImportEnd::DatabaseError};
}

bool begin_import(Context& ctx, Database& db, bool writes) {
  QString error;
  if (writes && db.read_only()) {
    database_error(ctx, ctx.folder.read_only_text());
    return false;
  }
  if (!db.ok() || !ensure_weather_schema(db, &error)) {
    database_error(ctx, db.ok() ? error : db.error());
    return false;
  }
  // The reseed comes only after both checks pass, so a refused import leaves the generator as it
  // was.
  ctx.random.reseed(static_cast<uint64_t>(ctx.clock.now().toMSecsSinceEpoch()));
  return true;
}

ImportOutcome store_import(Context& ctx, Database& db, const QList<WeatherRow>& rows, DoneNotice notice) {
  return store_import(ctx, db, rows_of(rows), static_cast<int>(rows.size()), notice);
}

ImportOutcome store_import(Context& ctx, Database& db, const RowSource& next, int count, DoneNotice notice,
                           const std::function<QString()>& read_error) {
  std::optional<QList<StationRec>> stations;
  QString error, broken, unread;
  // Copying thousands of new rows from the write-ahead log into the file, and
  // flushing it, would stop the program at the commit: the copy comes after.
  db.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
  // The callback runs after the rows. A read error makes it return false before the stations are
  // read; otherwise its result is whether read_select_stations gave a list.
  const Replaced replaced = replace_weather(db, next, ctx.yield, &error, [&] {
    if (read_error) broken = read_error();
    if (!broken.isEmpty()) return false;
    ctx.yield();
    stations = read_select_stations(db, &unread, ctx.yield);
    ctx.yield();
    return stations.has_value();
  });
  // The checks come in this order: a database failure wins over an unreadable station list, then a
  // broken file, then no stations. Each of them returns before the checkpoint and the list fill.
  if (replaced == Replaced::Failed) return database_error(ctx, error);
  if (!unread.isEmpty()) return database_error(ctx, unread);
  if (!broken.isEmpty()) {
    report_file_error(ctx, broken);
    return {ImportEnd::FileError};
  }
  if (replaced == Replaced::NotAccepted) return no_weather(ctx);
  checkpoint_in_background(ctx.folder.path(QLatin1String(kDatabaseFile)));
  fill_station_list(ctx, std::move(*stations), count, notice);
  ctx.yield();
  return {ImportEnd::Loaded, count};
}

}  // namespace sv
