#include "weather/fix_metar_file.h"

#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"

#include <QDir>
#include <QFile>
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

std::optional<QByteArray> read_weather_file(const Context& ctx, const QString& file, QString* error) {
  const QString path = file_path(ctx, file);
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    if (error) *error = QStringLiteral("File not found");
    return std::nullopt;
  }
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    if (error) *error = in.errorString();
    return std::nullopt;
  }
  return in.readAll();
}

bool fix_metar_file(const Context& ctx, QString* error) {
  const std::optional<QByteArray> read = read_weather_file(ctx, weather_file_text(ctx), error);
  if (!read) return false;
  const QByteArray& bytes = *read;
  if (bytes.isEmpty() || count_cr_lines(bytes) >= 10) return true;

  // Any line end counts here, so a CR before an LF leaves no stray empty line
  // behind; Latin-1 carries every byte through unchanged.
  QByteArray fixed;
  for (const QString& line : text::split_lines(QString::fromLatin1(bytes))) fixed += line.toLatin1() + "\r\n";
  return text::write_bytes(weather_file_path(ctx), fixed, error);
}

}  // namespace sv
