/*
 * Whole-file helpers. Reading loops on ReadableFile, which checks the limit before every read;
 * lines are then decoded from Windows-1252 and split. Writing stages the bytes with StagedFile and
 * commits them by rename. copy_file chains the two and shares one error string.
 */
#include "shared/text_file.h"

#include <algorithm>

namespace sv::text {

std::optional<QByteArray> read_file(const QString& path, QString* error, qint64 limit) {
  ReadableFile file(path);
  QByteArray bytes;
  while (file.within(limit)) {
    // The size known at the open in one go; a file that grew since, a block
    // at a time up to one byte past the limit.
    const qsizetype had = bytes.size();
    // With size 1000 and the list limit, the first pass asks for 1000 bytes. Later passes ask for
    // 64 KiB blocks, one byte past the limit at most, so growth past it trips within.
    const qint64 want = had < file.size() ? file.size() - had : std::min<qint64>(64 * 1024, limit + 1 - had);
    bytes.resize(had + want);
    const qint64 got = file.read(bytes.data() + had, want);
    // A failed read (-1) adds nothing; fail has cleared ok_, so within ends the loop with the
    // error.
    bytes.resize(had + std::max<qint64>(got, 0));
    if (got == 0 && !file.ended_short()) return bytes;
  }
  if (error) *error = file.error();
  return std::nullopt;
}

std::optional<QStringList> read_lines(const QString& path, QString* error, qint64 limit) {
  const std::optional<QByteArray> bytes = read_file(path, error, limit);
  if (!bytes) return std::nullopt;
  return split_lines(decode_1252(*bytes));
}

bool write_bytes(const QString& path, const QByteArray& bytes, QString* error) {
  StagedFile staged(path, bytes);
  // An uncommitted StagedFile removes its temporary file when it goes out of scope.
  if (staged.commit()) return true;
  if (error) *error = staged.error();
  return false;
}

bool copy_file(const QString& from, const QString& to, QString* error, qint64 limit) {
  const std::optional<QByteArray> bytes = read_file(from, error, limit);
  // When the read fails, nothing is written and `error` keeps the read's reason.
  return bytes && write_bytes(to, *bytes, error);
}

QByteArray encode_lines(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += encode_1252(line);
    bytes += "\r\n";
  }
  return bytes;
}

bool write_lines(const QString& path, const QStringList& lines, QString* error) {
  return write_bytes(path, encode_lines(lines), error);
}

}  // namespace sv::text
