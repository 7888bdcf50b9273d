#pragma once
// Text files as the system keeps them, read and written whole: Windows-1252,
// lines ended by CR LF when written; CR LF, LF or CR alike when read. The
// pieces these helpers are built on come with them: the code page
// (codec_1252.h), the reader (readable_file.h), the lines (line_cursor.h),
// the write marks (write_marks.h) and the staged write (staged_file.h).
#include "shared/codec_1252.h"
#include "shared/line_cursor.h"
#include "shared/readable_file.h"
#include "shared/staged_file.h"
#include "shared/write_marks.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace sv::text {

// The bytes of a whole file; nothing when it cannot be read, with the reason
// ("PATH cannot be read: ...") in `error`: not a regular file, a read that
// fails, fewer bytes than the file held when opened, or more than `limit`.
std::optional<QByteArray> read_file(const QString& path, QString* error = nullptr, qint64 limit = kListLimit);

// Reads and splits a whole file as read_file reads it; nothing when it cannot.
std::optional<QStringList> read_lines(const QString& path, QString* error = nullptr, qint64 limit = kListLimit);

// The lines in the system's code page, each ended by CR LF.
QByteArray encode_lines(const QStringList& lines);

// Writes the lines, each ended by CR LF, to a temporary file beside `path` and
// renames it into place, so a failure leaves the old file whole. A file or
// folder marked read-only is left alone. False and a reason in `error` when
// it fails.
bool write_lines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Same for bytes already encoded.
bool write_bytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Copies a file: read whole as read_file reads it (up to `limit`), written
// as write_bytes writes. False with the reason when either fails.
bool copy_file(const QString& from, const QString& to, QString* error = nullptr, qint64 limit = kLargeLimit);

}  // namespace sv::text
