#include "wxfetch/metlist.h"

#include "shared/program_folder.h"
#include "shared/text_file.h"

namespace sv {

std::optional<QStringList> read_metlist(const ProgramFolder& folder) {
  return text::read_lines(folder.path(QLatin1String(kMetList)));
}

std::optional<QString> read_metlist_text(const ProgramFolder& folder) {
  const std::optional<QByteArray> bytes = text::read_file(folder.path(QLatin1String(kMetList)));
  if (!bytes) return std::nullopt;
  QString text = text::decode_1252(*bytes);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

bool write_metlist_text(const ProgramFolder& folder, const QString& text, QString* error) {
  QString crlf = text;
  crlf.replace(u'\n', QLatin1String("\r\n"));
  return text::write_bytes(folder.path(QLatin1String(kMetList)), text::encode_1252(crlf), error);
}

}  // namespace sv
