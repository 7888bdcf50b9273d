#pragma once
// Every file is read through ReadableFile, or what is built on it.
#include <QFile>
#include <QString>
#include <memory>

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

// Whether read_file could open the file.
bool can_read(const QString& path);
// Whether nothing at all is at `path` (not even a link that points nowhere):
// a reader that takes a missing file as empty may; any other failure is an error.
bool missing(const QString& path);

// A fault point for tests: reads of files named `file` (the name alone, or
// the whole path) fail as a failing disk fails (EIO) once `after` bytes of
// the file have been read. An empty name clears it.
void set_read_fault(const QString& file, qint64 after);

}  // namespace sv::text
