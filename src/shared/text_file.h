#pragma once
// Text files as the system keeps them: Windows-1252, lines ended by CR LF when
// written; CR LF, LF or CR alike when read.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>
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

// How much a file of each kind may hold. A reader takes no more than its
// kind's limit, so a file that never ends is refused, never read forever.
inline constexpr qint64 kListLimit = 4 * 1024 * 1024;     // settings, lists, plans, records
inline constexpr qint64 kLargeLimit = 512 * 1024 * 1024;  // report files, programs, sounds

// A file opened for reading as every reader here opens one: only a regular
// file (or a link to one) is taken; a folder, a device or a pipe is refused,
// and the open never waits on a pipe. Each read's own result is checked: a
// read that fails is an error, never the end of the file.
class ReadableFile {
 public:
  explicit ReadableFile(const QString& path);
  ~ReadableFile();
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  bool ok() const { return ok_; }
  // Why the file cannot be opened or read: "PATH cannot be read: ...".
  const QString& error() const { return error_; }
  // The size the file had when it was opened.
  qint64 size() const { return size_; }
  // Up to `n` bytes; 0 at the end; -1 when the read fails (error() says why).
  qint64 read(char* into, qint64 n);
  // The bytes read so far fall short of the size the file had when opened:
  // an error (it was cut meanwhile) and true.
  bool ended_short();
  bool rewind();

 private:
  bool fail(const QString& why);

  QString path_;
  int fd_ = -1;
  std::unique_ptr<QFile> resource_;  // a resource built into the program
  bool ok_ = false;
  QString error_;
  qint64 size_ = 0;
  qint64 read_ = 0;
};

// The bytes of a whole file; nothing when it cannot be read, with the reason
// ("PATH cannot be read: ...") in `error`: not a regular file, a read that
// fails, fewer bytes than the file held when opened, or more than `limit`.
std::optional<QByteArray> read_file(const QString& path, QString* error = nullptr, qint64 limit = kListLimit);
// Whether read_file could open the file.
bool can_read(const QString& path);
// Whether nothing at all is at `path` (not even a link that points nowhere):
// a reader that takes a missing file as empty may; any other failure is an error.
bool missing(const QString& path);

// A fault point for tests: reads of files named `file` (the name alone, or
// the whole path) fail as a failing disk fails (EIO) once `after` bytes of
// the file have been read. An empty name clears it.
void set_read_fault(const QString& file, qint64 after);

// The lines of a file, read a block at a time and split as split_lines splits
// them, so that a reader of a large file holds one block, not the file.
class FileLineCursor {
 public:
  explicit FileLineCursor(const QString& path);
  // The file could be opened, as read_file opens it; else error() says why.
  bool ok() const { return file_.ok(); }
  // Why the file could not be opened, or why its reading broke off.
  const QString& error() const { return file_.error(); }
  // The next line (without its ending), valid until the next call; nothing
  // after the last, and nothing once a read fails: failed() then says so.
  std::optional<QByteArrayView> next();
  bool failed() const { return failed_; }
  // Back to the first line.
  bool rewind();

 private:
  bool read_block();

  ReadableFile file_;
  bool failed_ = false;
  bool at_end_ = false;
  QByteArray block_;         // lines not yet handed out, then a partial line
  qsizetype whole_ = 0;      // the bytes of block_ that hold whole lines
  LineCursor lines_{QByteArrayView()};
};

// Reads and splits a whole file as read_file reads it; nothing when it cannot.
std::optional<QStringList> read_lines(const QString& path, QString* error = nullptr, qint64 limit = kListLimit);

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

// Copies a file: read whole as read_file reads it (up to `limit`), written
// as write_bytes writes. False with the reason when either fails.
bool copy_file(const QString& from, const QString& to, QString* error = nullptr, qint64 limit = kLargeLimit);

// A new content for `path`, written in full to a temporary file beside it and
// flushed to disk, but not yet in place: commit() renames it over `path`.
// Dropped uncommitted, the temporary file goes. Lets several files be saved
// together: stage them all, and commit only when every one is ready. A file
// that a crash may lose (a spare copy) can skip the flush, which is slow; so
// can files flushed afterwards all at once (flush_together).
// The temporary file ("NAME.XXXXXX") stays locked while it lives; one left
// unlocked beside `path` was left by a writer that was killed, and the next
// staging of `path` removes it.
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
  bool failing(int cause, const char* what);

  QString path_;
  QByteArray temp_;
  int fd_ = -1;  // the temporary file, locked
  bool ready_ = false;
  QString error_;
};

// Removes the temporary files that writers killed half-way left beside
// `path`: "NAME.XXXXXX" that no living writer holds, and those of Qt's own
// copies ("qt_temp.XXXXXX") in the same folder.
void remove_left_temporaries(const QString& path);

// Flushes the staged files side by side, each on a thread of its own: the
// disk takes them together, where one after the other each would wait its
// turn. False when any cannot be flushed (that one is no longer ready).
bool flush_together(const std::vector<StagedFile*>& files);

}  // namespace sv::text
