/*
 * Reads the report file chosen in the main window line by line, turns each readable line into a
 * Weather row, drops rows that fail conversion or look implausible, and stores the rest after the
 * SA derivation pass. Each dropped line or row raises one of three counters in the result, which
 * the closing box appends as a summary. The question, the file slot and the file read all come
 * before any row is built.
 */
#include "weather/sa_import.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/file_slot.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/random.h"
#include "shared/zaz.h"
#include "weather/derive_layers.h"
#include "weather/import_rows.h"
#include "weather/import_store.h"
#include "weather/sa_line.h"
#include "weather/stations_table.h"

namespace sv {

namespace {

// Only a command line of exactly W or w skips the question; any other text asks.
bool sa_asks_first(const Context& ctx) {
  const QString& line = ctx.state.CommandLine;
  return line != QLatin1String("W") && line != QLatin1String("w");
}

// The row of a report; nothing when a field cannot be converted to its type.
std::optional<WeatherRow> sa_row(const SaReport& r, const QDateTime& now) {
  const auto time = num::parse(r.time);
  // A visibility of 10 or more is marked up by 10, so 10 becomes 20 while 7 stays 7, before the
  // 16-bit check.
  const auto visibility = num::to_int16(r.visibility >= 10 ? r.visibility + 10 : r.visibility);
  const auto code = num::parse(r.pressure_code);
  const auto dew = num::parse(r.dew);
  const auto t0 = num::parse(r.temperature);
  const auto dir = num::parse(r.wind_dir);
  const auto spd = num::parse(r.wind_speed);
  const auto whole = [](std::optional<double> v) { return v ? num::to_int32(*v) : std::nullopt; };
  // Temperature, direction and speed must also fit a 32-bit whole number; any missing or oversized
  // value makes the line a conversion error.
  if (!time || !visibility || !code || !dew || !whole(t0) || !whole(dir) || !whole(spd)) return std::nullopt;

  WeatherRow row;
  row.ID = r.id;
  row.Observation = r.type;
  row.Time = *time;
  row.cl1Base = held_whole(r.base1);
  row.cl1Top = held_whole(r.top1);
  row.cl1CoverCode = r.cover1;
  row.cl2Base = held_whole(r.base2);
  row.cl2Top = held_whole(r.top2);
  row.cl2CoverCode = r.cover2;
  row.Visibility = *visibility;
  // Adding 10000 and dividing by 10 turns a pressure code of 132 into 1013.2.
  row.Pressure = (*code + 10000) / 10;
  row.Dew = *dew;
  row.t0Deg = *whole(t0);
  row.w0Dir = *whole(dir);
  row.w0Spd = *whole(spd);
  row.w0Gust = r.gust;
  row.Altimeter = r.altimeter;
  row.Upd_Ts = now;
  row.VisibVary = r.visibility_varies;
  row.Thunder = r.thunder;
  return row;
}

bool implausible(const WeatherRow& row) {
  const auto known = [](const QString& code) {
    return code == u"CLR" || code == u"SCT" || code == u"BKN" || code == u"OVC";
  };
  return !known(row.cl1CoverCode) || !known(row.cl2CoverCode) || row.cl1Top < row.cl1Base ||
         row.cl2Top < row.cl2Base || row.t0Deg > 150;
}

}  // namespace

QString SaImport::summary() const {
  return QStringLiteral("%1 Format Errors.  %2 Conversion Errors.  %3 Validation Errors.")
      .arg(format_errors)
      .arg(conversion_errors)
      .arg(validation_errors);
}

SaImport import_sa(Context& ctx) {
  SaImport result;
  WxImportFlags& wx = ctx.state.wx;
  Database db(ctx.folder);
  if (!begin_import(ctx, db)) {
    result.outcome = {ImportEnd::DatabaseError};
    return result;
  }

  if (sa_asks_first(ctx)) {
    wx.MsgAnswer = static_cast<int16_t>(ctx.box.show(QStringLiteral("Are you sure want to modify the Weather Database?"),
                                                     QStringLiteral("Proceed?"), Buttons::YesNo,
                                                     {Icon::Information, kNo}));
    // Answering No returns the default result, which ends as Declined with every count zero and
    // the database untouched.
    if (wx.MsgAnswer == kNo) return result;
  }

  // The old weather stays until the new rows are stored, so a file that
  // cannot be read loses nothing.
  const auto hold = ctx.slot.try_take();
  // Without the file slot, the busy message is shown in the file-error box and the run ends as
  // FileError.
  if (!hold) {
    report_file_error(ctx, QLatin1String(kImportBusy), ctx.zaz.text(Zaz::all_zaz));
    result.outcome = {ImportEnd::FileError};
    return result;
  }
  // Always the file chosen in the main window.
  const std::optional<QStringList> lines = read_report_lines(ctx, ctx.zaz.text(Zaz::all_zaz));
  if (!lines) {
    result.outcome = {ImportEnd::FileError};
    return result;
  }
  ctx.zaz.set_text(Zaz::Status, QStringLiteral("Processing weather."));
  result.lines = static_cast<int>(lines->size());

  ImportRows rows;
  for (const QString& line : *lines) {
    const SaLine read = read_sa_line(line, ctx.random);
    result.format_errors += read.format_errors;
    // A line the reader left is not counted as reached; a skipped report still counts as reached
    // but adds no row.
    if (read.left) continue;
    if (!read.report.skip) {
      if (std::optional<WeatherRow> row = sa_row(read.report, ctx.clock.now())) rows.put(std::move(*row));
      else ++result.conversion_errors;
    }
    ctx.zaz.set_text(Zaz::Status, QStringLiteral("Loaded %1 stations.").arg(++result.reached));
    ctx.yield();
  }

  QList<WeatherRow> kept;
  // Each collected row is checked on its own, so an implausible row costs only itself.
  for (WeatherRow& row : rows.take()) {
    if (implausible(row)) ++result.validation_errors;
    else kept.append(std::move(row));
    ctx.yield();
  }

  // Without a valid row the previous weather stays, as after a METAR file without reports.
  const QString errors = result.has_errors() ? result.summary() : QString();
  // With no row left, no_weather reports the error summary, if there is one, and the previous
  // weather stays.
  if (kept.isEmpty()) {
    result.outcome = no_weather(ctx, errors);
    return result;
  }
  const StationInfoTable stations = StationInfoTable::load(db);
  derive_layers(ctx, kept, &stations, kSaDerive);
  result.outcome = store_import(ctx, db, kept, DoneNotice::OwnBox);
  // Only after a Loaded outcome is the done box shown here, with the error summary appended after
  // a blank line.
  if (result.outcome.end == ImportEnd::Loaded) {
    const QString done = done_processing(result.outcome.rows);
    ctx.box.show(errors.isEmpty() ? done : done + QStringLiteral("\n\n") + errors, QString(), Buttons::Ok);
  }
  return result;
}

}  // namespace sv
