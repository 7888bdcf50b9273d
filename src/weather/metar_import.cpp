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
#include "weather/import_store.h"
#include "weather/metar_rows.h"
#include "weather/station_list_fill.h"
#include "weather/stations_table.h"
#include "weather/weather_table.h"

#include <QHash>
#include <memory>
#include <vector>

namespace sv {

namespace {

bool metar_asks_first(const Context& ctx) {
  const QString& line = ctx.state.CommandLine;
  const bool quiet_line = line == QLatin1String("W") || line == QLatin1String("w") || line == QLatin1String("WPF");
  return ctx.state.wx.AutoWx != -1 && !quiet_line;
}

// The first reading of the report lines: which line holds each station's
// last report (the one the import keeps, in the file's order), how many
// stations there are, and the last line's precipitation. Every line draws
// from the generator as its reading draws; the status counts the stations.
struct ReportScan {
  std::vector<bool> kept;  // one per line
  int stations = 0;
  int16_t last_precip = 0;
};

ReportScan scan_reports(Context& ctx, text::FileLineCursor& lines) {
  ReportScan scan;
  QHash<QString, qsizetype> last_line;  // station key -> line
  QString text;
  while (const auto line = lines.next()) {
    const qsizetype at = static_cast<qsizetype>(scan.kept.size());
    text::decode_1252(*line, text);
    const std::optional<MetarReport> report = parse_metar_line(text, ctx.random);
    scan.last_precip = report ? static_cast<int16_t>(report->precip) : 0;
    scan.kept.push_back(report.has_value());
    if (!report) continue;
    qsizetype& last = last_line[station_key(report->station)];
    if (last != 0) scan.kept[last - 1] = false;  // a later report of the station replaces it
    last = at + 1;
    const int count = static_cast<int>(last_line.size());
    if (count % 100 == 0) {
      ctx.zaz.set_text(Zaz::Status, QStringLiteral("Loaded %1 stations.").arg(count));
      ctx.yield();
    }
  }
  scan.stations = static_cast<int>(last_line.size());
  return scan;
}

// The second reading: every line read again with `reread` (a copy of the
// generator as it stood before the first reading, so each line reads as it
// did then); each kept line becomes its row, derived with the program's
// generator. One row at a time, so memory does not grow with the file. A
// file that changed in between ends the reading at its first reading's length.
class KeptRows {
 public:
  KeptRows(Context& ctx, text::FileLineCursor& lines, const ReportScan& scan, std::unique_ptr<Random> reread,
           const StationInfoTable& stations)
      : ctx_(ctx), lines_(lines), scan_(scan), reread_(std::move(reread)), stations_(stations),
        progress_(ctx, scan.stations) {}

  const WeatherRow* next() {
    while (at_ < scan_.kept.size()) {
      const auto line = lines_.next();
      if (!line) break;
      text::decode_1252(*line, text_);
      const std::optional<MetarReport> report = parse_metar_line(text_, *reread_);
      if (!scan_.kept[at_++] || !report) continue;
      if (made_++ % 100 == 0) now_ = ctx_.clock.now();  // the rows of a stretch share the time
      row_ = metar_row(*report, now_);
      derive_row(row_, ctx_.random, &stations_, kMetarDerive);
      progress_.row_done();
      return &row_;
    }
    return nullptr;
  }

 private:
  Context& ctx_;
  text::FileLineCursor& lines_;
  const ReportScan& scan_;
  std::unique_ptr<Random> reread_;
  const StationInfoTable& stations_;
  DeriveProgress progress_;
  size_t at_ = 0;
  int made_ = 0;
  QDateTime now_;
  QString text_;  // the line being read
  WeatherRow row_;
};

}  // namespace

std::optional<QByteArray> read_report_file(Context& ctx, const QString& file) {
  QString error;
  std::optional<QByteArray> bytes = read_weather_file(ctx, file, &error);
  if (!bytes) report_file_error(ctx, error, file);
  return bytes;
}

std::optional<QStringList> read_report_lines(Context& ctx, const QString& file) {
  const std::optional<QByteArray> bytes = read_report_file(ctx, file);
  if (!bytes) return std::nullopt;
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

  if (metar_asks_first(ctx)) {
    const QString question = wx.UseLastWx == 1 ? QStringLiteral("Are you sure you want to use the last weather loaded?")
                                               : QStringLiteral("Are you sure you want to modify the Weather Database?");
    wx.MsgAnswer = static_cast<int16_t>(
        ctx.box.show(question, QStringLiteral("Proceed?"), Buttons::YesNo, {Icon::Information, kNo}));
    if (wx.MsgAnswer == kNo) return {ImportEnd::Declined};
  }

  if (wx.UseLastWx == 1) {
    QString unread;
    std::optional<QList<StationRec>> stations = read_select_stations(db, &unread);
    if (!unread.isEmpty()) return database_error(ctx, unread);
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
  // Read twice, a block at a time: a large file is never held whole.
  QString error;
  const std::unique_ptr<text::FileLineCursor> lines = open_weather_file(ctx, weather_file_text(ctx), &error);
  if (!lines) {
    report_file_error(ctx, error);
    return {ImportEnd::FileError};
  }
  ctx.zaz.set_text(Zaz::Status, QStringLiteral("Processing weather."));

  std::unique_ptr<Random> reread = ctx.random.copy();
  const ReportScan scan = scan_reports(ctx, *lines);
  if (lines->failed()) {
    report_file_error(ctx, lines->error());
    return {ImportEnd::FileError};
  }
  wx.LastPrecip = scan.last_precip;
  if (scan.stations == 0) return no_weather(ctx);
  const StationInfoTable stations = StationInfoTable::load(db);
  lines->rewind();
  KeptRows rows(ctx, *lines, scan, std::move(reread), stations);
  // A reading that breaks off keeps the previous weather: the rows read are not the file.
  return store_import(ctx, db, [&rows] { return rows.next(); }, scan.stations, DoneNotice::StatusLine,
                      [&lines] { return lines->failed() ? lines->error() : QString(); });
}

}  // namespace sv
