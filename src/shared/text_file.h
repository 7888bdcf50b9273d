#pragma once
// Text files as the system keeps them: Windows-1252, lines ended by CR LF when
// written; CR LF, LF or CR alike when read.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sv::text {

QString decode_1252(QByteArrayView bytes);
// The same into `into`, whose room is used again: a reader of many lines keeps one.
void decode_1252(QByteArrayView bytes, QString& into);
QByteArray encode_1252(const QString& text);  // characters outside the code page become '?'
// The characters of `text` that the code page cannot hold, each once, in order.
QString outside_1252(const QString& text);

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

// The bytes of a whole file; nothing when it cannot be read, with the reason
// ("PATH cannot be read: ...") in `error`. Only a regular file (or a link to
// one) is read: a folder, a device or a pipe is refused, and never waited on.
std::optional<QByteArray> read_file(const QString& path, QString* error = nullptr);
// Whether read_file could open the file.
bool can_read(const QString& path);

// The lines of a file, read a block at a time and split as split_lines splits
// them, so that a reader of a large file holds one block, not the file.
class FileLineCursor {
 public:
  explicit FileLineCursor(const QString& path);
  // The file could be opened, as read_file opens it; else error() says why.
  bool ok() const { return ok_; }
  const QString& error() const { return error_; }
  // The next line (without its ending), valid until the next call; nothing
  // after the last (a read that fails ends the lines there).
  std::optional<QByteArrayView> next();
  // Back to the first line.
  bool rewind();

 private:
  bool read_block();

  QFile file_;
  bool ok_ = false;
  QString error_;
  bool at_end_ = false;
  QByteArray block_;         // lines not yet handed out, then a partial line
  qsizetype whole_ = 0;      // the bytes of block_ that hold whole lines
  LineCursor lines_{QByteArrayView()};
};

// Reads and splits a whole file as read_file reads it; nothing when it cannot.
std::optional<QStringList> read_lines(const QString& path);

// Whether a file at `path` may be written, as the platform marks files: an
// existing file must not be read-only (no owner write permission) and its
// folder must take new files. The marks hold even for a user whom the system
// would let write anyway. False with the reason in `why`.
bool may_write(const QString& path, QString* why = nullptr);
// Whether the folder takes new files, by the same marks.
bool folder_writable(const QString& dir);

// The lines in the system's code page, each ended by CR LF.
QByteArray encode_lines(const QStringList& lines);

// Writes the lines, each ended by CR LF, to a temporary file beside `path` and
// renames it into place, so a failure leaves the old file whole. A file or
// folder marked read-only is left alone. False and a reason in `error` when
// it fails.
bool write_lines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Same for bytes already encoded.
bool write_bytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// A new content for `path`, written in full to a temporary file beside it and
// flushed to disk, but not yet in place: commit() renames it over `path`.
// Dropped uncommitted, the temporary file goes. Lets several files be saved
// together: stage them all, and commit only when every one is ready. A file
// that a crash may lose (a spare copy) can skip the flush, which is slow; so
// can files flushed afterwards all at once (flush_together).
class StagedFile {
 public:
  enum Flush { Flushed, Unflushed };
  StagedFile(const QString& path, const QByteArray& bytes, Flush flush = Flushed);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  bool ready() const { return ready_; }
  const QString& error() const { return error_; }  // why staging or committing failed
  bool commit();
  // Puts the new content in place only while nothing is at `path`: of two
  // programs making the same new file at once, one wins and the other's
  // content goes. False with the reason when something is there.
  bool commit_new();
  // Flushes a file staged Unflushed; false with the reason when it cannot,
  // and the file is then no longer ready.
  bool flush();

 private:
  bool stage(const QByteArray& bytes, Flush flush);

  QString path_;
  QByteArray temp_;
  bool ready_ = false;
  QString error_;
};

// Flushes the staged files side by side, each on a thread of its own: the
// disk takes them together, where one after the other each would wait its
// turn. False when any cannot be flushed (that one is no longer ready).
bool flush_together(const std::vector<StagedFile*>& files);

}  // namespace sv::text
