#pragma once
// Lines as the system's text files hold them: ended by CR LF, LF or CR alike.
#include "shared/readable_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace sv::text {

// Splits on CR LF, LF or CR; a final line ending does not add an empty line.
QStringList split_lines(const QString& text);

// The lines of a file's bytes one at a time, split as split_lines splits them,
// for a reader that need not hold every line at once.
class LineCursor {
 public:
  explicit LineCursor(QByteArrayView bytes) : bytes_(bytes) {}
  // The next line (without its ending); nothing after the last.
  std::optional<QByteArrayView> next();

 private:
  QByteArrayView bytes_;
  qsizetype at_ = 0;
};

// The message of a line longer than its kind's limit: "PATH cannot be read:
// its line N is longer than the LIMIT bytes such a line may hold".
QString line_too_long(const QString& path, qint64 line, qsizetype limit);
// Whether every line of `bytes`, split as split_lines splits them, holds at
// most `limit` bytes; else false, with line_too_long's message in `error`.
bool lines_within(QByteArrayView bytes, qsizetype limit, const QString& path, QString* error);

// The lines of a file, read a block at a time and split as split_lines splits
// them, so that a reader of a large file holds one block, not the file. A
// file past `file_limit` is refused at the open, and a line past `line_limit`
// (its ending not counted) ends the reading as soon as its reading passes the
// limit: a file whose line never ends is neither held nor read to its end.
class FileLineCursor {
 public:
  FileLineCursor(const QString& path, qint64 file_limit, qsizetype line_limit);
  // The file could be opened, as read_file opens it; else error() says why.
  bool ok() const { return file_.ok(); }
  // Why the file could not be opened, or why its reading broke off.
  const QString& error() const { return error_.isEmpty() ? file_.error() : error_; }
  // The next line (without its ending), valid until the next call; nothing
  // after the last, and nothing once a read fails or a line is too long:
  // failed() then says so.
  std::optional<QByteArrayView> next();
  bool failed() const { return failed_; }
  // Back to the first line; false, and failed() then says so, when it cannot.
  bool rewind();

 private:
  bool read_block();
  void refuse_line();

  ReadableFile file_;
  qint64 file_limit_;
  qsizetype line_limit_;
  bool failed_ = false;
  bool at_end_ = false;
  QString error_;            // a line past the limit
  qint64 handed_ = 0;        // the lines handed out
  QByteArray block_;         // lines not yet handed out, then a partial line
  qsizetype whole_ = 0;      // the bytes of block_ that hold whole lines
  LineCursor lines_{QByteArrayView()};
};

}  // namespace sv::text
