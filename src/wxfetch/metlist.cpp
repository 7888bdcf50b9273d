/*
 * Reads metlist.txt as list entries or as editor text and writes editor text back, all in
 * Windows-1252, with the editor seeing only \n line breaks.
 */
#include "wxfetch/metlist.h"

#include "shared/program_folder.h"
#include "shared/text_file.h"

namespace sv {

namespace {

std::optional<QByteArray> read_list(const ProgramFolder& folder, QString* error) {
  const QString path = folder.path(QLatin1String(kMetList));
  // A missing file gives nothing without setting `error`, which callers take as no list rather
  // than a failure.
  if (text::missing(path)) return std::nullopt;
  return text::read_file(path, error);
}

}  // namespace

QString metlist_error_text(const QString& error) {
  return QStringLiteral("The METAR list could not be read, so it shows no address.\n\n%1.").arg(error);
}

std::optional<QStringList> read_metlist(const ProgramFolder& folder, QString* error) {
  const std::optional<QByteArray> bytes = read_list(folder, error);
  if (!bytes) return std::nullopt;
  return text::split_lines(text::decode_1252(*bytes));
}

std::optional<QString> read_metlist_text(const ProgramFolder& folder, QString* error) {
  const std::optional<QByteArray> bytes = read_list(folder, error);
  if (!bytes) return std::nullopt;
  QString text = text::decode_1252(*bytes);
  // CR LF is replaced first so that each pair becomes one break, and a lone CR then becomes one
  // too; "a\r\nb\rc" gives three lines.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

bool write_metlist_text(const ProgramFolder& folder, const QString& text, QString* error) {
  QString crlf = text;
  // Every \n becomes CR LF, so a file read with mixed endings is written back with uniform ones.
  crlf.replace(u'\n', QLatin1String("\r\n"));
  return text::write_bytes(folder.path(QLatin1String(kMetList)), text::encode_1252(crlf), error);
}

}  // namespace sv
