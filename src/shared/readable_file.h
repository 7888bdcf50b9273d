#pragma once
// Every file is read through ReadableFile, or what is built on it.
#include <QFile>
#include <QString>
#include <memory>
#include <optional>

namespace sv::text {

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
  const QString& path() const { return path_; }
  // Why the file cannot be opened or read: "PATH cannot be read: ...".
  const QString& error() const { return error_; }
  // The size the file had when it was opened.
  qint64 size() const { return size_; }
  // Up to `n` bytes; 0 at the end; -1 when the read fails (error() says why).
  qint64 read(char* into, qint64 n);
  // The bytes read so far fall short of the size the file had when opened:
  // an error (it was cut meanwhile) and true.
  bool ended_short();
  // Whether the file's size at the open and the bytes read since stay within
  // `limit`; else an error ("PATH cannot be read: it holds more than the
  // LIMIT bytes such a file may hold") and false. A reader asks at the open,
  // so a file past its kind's limit is refused before any read.
  bool within(qint64 limit);
  // The next read starts at byte `at`.
  bool seek(qint64 at);
  bool rewind() { return seek(0); }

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

// Whether read_file could open the file.
bool can_read(const QString& path);
// Whether nothing at all is at `path` (not even a link that points nowhere):
// a reader that takes a missing file as empty may; any other failure is an error.
bool missing(const QString& path);

// A test's hook on every read: how many of the `n` bytes from byte `at` on a
// read of `path` may take, or nothing for all of them; 0 makes the read fail
// as a failing disk fails (EIO). The programs set none (tests use
// test::ReadFault); nullptr takes it away.
using ReadHook = std::optional<qint64> (*)(const QString& path, qint64 at, qint64 n);
void set_read_hook(ReadHook hook);

}  // namespace sv::text
