#pragma once
// Text files as the system keeps them: Windows-1252, lines ended by CR LF when
// written; CR LF, LF or CR alike when read.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace sv::text {

QString decode_1252(const QByteArray& bytes);
QByteArray encode_1252(const QString& text);  // characters outside the code page become '?'

// Splits on CR LF, LF or CR; a final line ending does not add an empty line.
QStringList split_lines(const QString& text);

// Reads and splits a whole file; nothing when it cannot be opened.
std::optional<QStringList> read_lines(const QString& path);

// Writes the lines, each ended by CR LF, to a temporary file beside `path` and
// renames it into place, so a failure leaves the old file whole. False and a
// reason in `error` when it fails.
bool write_lines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Same for bytes already encoded.
bool write_bytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace sv::text
