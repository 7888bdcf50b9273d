#include "weather/metar_import.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/file_slot.h"
#include "shared/program_state.h"
#include "shared/random.h"
#include "shared/text_file.h"
#include "shared/zaz.h"
#include "weather/derive_layers.h"
#include "weather/fix_metar_file.h"
#include "weather/import_rows.h"
#include "weather/import_store.h"
#include "weather/metar_rows.h"
#include "weather/station_list_fill.h"
#include "weather/stations_table.h"
#include "weather/weather_table.h"

namespace sv {

namespace {

bool asks_first(const Context& ctx) {
  const QString& line = ctx.state.CommandLine;
  const bool quiet_line = line == QLatin1String("W") || line == QLatin1String("w") || line == QLatin1String("WPF");
  return ctx.state.wx.AutoWx != -1 && !quiet_line;
}

// Takes every line apart; yields with the status at every hundredth row.
QList<WeatherRow> parse_lines(Context& ctx, const QStringList& lines) {
  ImportRows rows;
  int16_t last_precip = 0;
  for (const QString& line : lines) {
    const std::optional<MetarReport> report = parse_metar_line(line, ctx.random);
    last_precip = report ? static_cast<int16_t>(report->precip) : 0;
    if (!report) continue;
    const int count = rows.put(metar_row(*report, ctx.clock.now()));
    if (count % 100 == 0) {
      ctx.zaz.set_text(Zaz::Status, QStringLiteral("Loaded %1 stations.").arg(count));
      ctx.yield();
    }
  }
  ctx.state.wx.LastPrecip = last_precip;
  return rows.take();
}

}  // namespace

std::optional<QStringList> read_report_lines(Context& ctx, const QString& file) {
  QString error;
  const std::optional<QByteArray> bytes = read_weather_file(ctx, file, &error);
  if (!bytes) {
    report_file_error(ctx, error, file);
    return std::nullopt;
  }
  return text::split_lines(text::decode_1252(*bytes));
}

void report_file_error(Context& ctx, const QString& description) {
  report_file_error(ctx, description, weather_file_text(ctx));
}

void report_file_error(Context& ctx, const QString& description, const QString& file) {
  ctx.box.show(description, QStringLiteral("Weather File %1  -- ERROR").arg(file), Buttons::Ok, {Icon::Exclamation});
  ctx.state.wx.MsgAnswer = 0;
  import_failed_status(ctx);
}

ImportOutcome import_metar(Context& ctx) {
  WxImportFlags& wx = ctx.state.wx;
  wx.LastPrecip = 0;
  wx.NoWeather = 0;
  Database db(ctx.folder);
  // The last weather is only read: it works in a program folder that cannot be written.
  if (!begin_import(ctx, db, wx.UseLastWx != 1)) return {ImportEnd::DatabaseError};

  if (asks_first(ctx)) {
    const QString question = wx.UseLastWx == 1 ? QStringLiteral("Are you sure you want to use the last weather loaded?")
                                               : QStringLiteral("Are you sure you want to modify the Weather Database?");
    wx.MsgAnswer = static_cast<int16_t>(
        ctx.box.show(question, QStringLiteral("Proceed?"), Buttons::YesNo, {Icon::Information, kNo}));
    if (wx.MsgAnswer == kNo) return {ImportEnd::Declined};
  }

  if (wx.UseLastWx == 1) {
    std::optional<QList<StationRec>> stations = read_select_stations(db);
    if (!stations) return no_weather(ctx);
    fill_station_list(ctx, std::move(*stations), 0);
    return {ImportEnd::Loaded};
  }

  // The file slot stays taken to the end, so a second import cannot start
  // inside this one's yields.
  const auto hold = ctx.slot.try_take();
  if (!hold) {
    report_file_error(ctx, QLatin1String(kImportBusy));
    return {ImportEnd::FileError};
  }
  const std::optional<QStringList> lines = read_report_lines(ctx, weather_file_text(ctx));
  if (!lines) return {ImportEnd::FileError};
  ctx.zaz.set_text(Zaz::Status, QStringLiteral("Processing weather."));

  QList<WeatherRow> rows = parse_lines(ctx, *lines);
  if (rows.isEmpty()) return no_weather(ctx);
  const StationInfoTable stations = StationInfoTable::load(db);
  derive_layers(ctx, rows, &stations, kMetarDerive);
  return store_import(ctx, db, rows);
}

}  // namespace sv
