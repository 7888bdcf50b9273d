#pragma once
// The repair of a downloaded report file whose reports are separated by bare
// line feeds: a file that reads as fewer than 10 lines (a line ends at CR or
// CR LF) is rewritten with every report on a line of its own, ended by CR LF.
// The repaired text replaces the file in one step, so a failure leaves the
// user's file as it was.
#include "shared/line_cursor.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace sv {

struct Context;

// The longest line a report file may hold, in bytes. A report keeps at most
// 50 groups and is a few hundred bytes long (the shipped sample's longest is
// 206); a longer line is no report, and a file whose line never ends is
// refused once its reading passes this, rather than read to its end. A report
// file may hold up to text::kLargeLimit.
inline constexpr qsizetype kReportLineLimit = 64 * 1024;

// The report file an import reads: WxFile during an automatic import, else
// the chosen file (Zaz::all_zaz); a bare name lies in the program folder.
QString weather_file_text(const Context& ctx);
QString weather_file_path(const Context& ctx);

// A report file's bytes (a bare name lies in the program folder); nothing,
// with the reason ("File not found", ...), when it cannot be read or holds
// more than a report file may, in all or in a line.
std::optional<QByteArray> read_weather_file(const Context& ctx, const QString& file, QString* error);
// The same file's lines read as they are needed, for a reader that must not
// hold a large file whole, within the same limits: a file too large is
// refused here, a line too long where the reading meets it.
std::unique_ptr<text::FileLineCursor> open_weather_file(const Context& ctx, const QString& file, QString* error);

// Lines as the repair counts them: ended by CR or CR LF; a bare LF stays inside its line.
int count_cr_lines(const QByteArray& bytes);

// Repairs the weather file; false with the reason ("File not found", ...).
bool fix_metar_file(const Context& ctx, QString* error = nullptr);

}  // namespace sv
