#include "weather/fix_metar_file.h"

#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"

#include <QDir>
#include <QFileInfo>

namespace sv {

QString weather_file_text(const Context& ctx) {
  return ctx.state.wx.AutoWx != 0 ? ctx.state.wx.WxFile : ctx.zaz.text(Zaz::all_zaz);
}

namespace {

QString file_path(const Context& ctx, const QString& file) {
  return file.isEmpty() ? file : QDir(ctx.folder.dir()).absoluteFilePath(file);
}

}  // namespace

QString weather_file_path(const Context& ctx) { return file_path(ctx, weather_file_text(ctx)); }

int count_cr_lines(const QByteArray& bytes) {
  int lines = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') continue;
    ++lines;
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return start < bytes.size() ? lines + 1 : lines;
}

namespace {

// The file's path when something is there; else nothing and "File not found".
std::optional<QString> found_path(const Context& ctx, const QString& file, QString* error) {
  const QString path = file_path(ctx, file);
  if (path.isEmpty() || text::missing(path)) {
    if (error) *error = QStringLiteral("File not found");
    return std::nullopt;
  }
  return path;
}

// Ten line ends found: nothing to repair, and the rest need not be read.
// Nothing, with the reason, when the file cannot be read or is too large.
std::optional<bool> ten_cr_lines_ahead(const QString& path, QString* error) {
  text::ReadableFile in(path);
  in.within(text::kLargeLimit);
  QByteArray block(64 * 1024, Qt::Uninitialized);
  qsizetype ends = 0;
  qint64 got = 0;
  while (ends < 10 && (got = in.read(block.data(), block.size())) > 0)
    ends += QByteArrayView(block).first(got).count('\r');
  if (got < 0 || !in.ok()) {
    if (error) *error = in.error();
    return std::nullopt;
  }
  return ends >= 10;
}

// The bytes of the report file at `path`, within a report file's limits.
std::optional<QByteArray> report_bytes(const QString& path, QString* error) {
  std::optional<QByteArray> bytes = text::read_file(path, error, text::kLargeLimit);
  if (bytes && !text::lines_within(*bytes, kReportLineLimit, path, error)) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<QByteArray> read_weather_file(const Context& ctx, const QString& file, QString* error) {
  const std::optional<QString> path = found_path(ctx, file, error);
  if (!path) return std::nullopt;
  return report_bytes(*path, error);
}

std::unique_ptr<text::FileLineCursor> open_weather_file(const Context& ctx, const QString& file, QString* error) {
  const std::optional<QString> path = found_path(ctx, file, error);
  if (!path) return nullptr;
  auto lines = std::make_unique<text::FileLineCursor>(*path, text::kLargeLimit, kReportLineLimit);
  if (lines->ok()) return lines;
  if (error) *error = lines->error();
  return nullptr;
}

bool fix_metar_file(const Context& ctx, QString* error) {
  const std::optional<QString> path = found_path(ctx, weather_file_text(ctx), error);
  if (!path) return false;
  const std::optional<bool> enough_lines = ten_cr_lines_ahead(*path, error);
  if (!enough_lines) return false;
  if (*enough_lines) return true;
  // A file that breaks off is never rewritten from the part that was read,
  // nor one that the import would refuse.
  const std::optional<QByteArray> bytes = report_bytes(*path, error);
  if (!bytes) return false;
  if (bytes->isEmpty() || count_cr_lines(*bytes) >= 10) return true;

  // Any line end counts here, so a CR before an LF leaves no stray empty line
  // behind; Latin-1 carries every byte through unchanged.
  QByteArray fixed;
  for (const QString& line : text::split_lines(QString::fromLatin1(*bytes))) fixed += line.toLatin1() + "\r\n";
  return text::write_bytes(*path, fixed, error);
}

}  // namespace sv
