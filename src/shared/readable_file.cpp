/*
 * Opens a path for reading and counts the bytes delivered since. A path starting with ':' is read
 * through a QFile resource. Any other path is read through a raw descriptor, opened without
 * blocking and accepted only if fstat shows a regular file. Every failure goes through fail, which
 * closes what is open, records the reason and clears ok_; after that, read and seek fail, and
 * within and ended_short return false. A process-wide read hook may shorten or fail any read.
 */
#include "shared/readable_file.h"

#include "shared/os_error.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace sv::text {

namespace {

std::atomic<ReadHook> read_hook{nullptr};

}  // namespace

void set_read_hook(ReadHook hook) { read_hook = hook; }

ReadableFile::ReadableFile(const QString& path) : path_(path) {
  // A leading ':' names a Qt resource, whose size comes from QFile rather than fstat.
  if (path.startsWith(u':')) {
    resource_ = std::make_unique<QFile>(path);
    if (!resource_->open(QIODevice::ReadOnly)) {
      fail(resource_->errorString());
      return;
    }
    size_ = resource_->size();
    ok_ = true;
    return;
  }
  // A pipe would hold a plain open until a writer came, so the open never
  // waits; the type is then checked on the descriptor itself.
  fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    fail(os_error(errno));
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    fail(os_error(errno));
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    fail(S_ISDIR(st.st_mode) ? QStringLiteral("it is a folder") : QStringLiteral("it is not a file"));
    return;
  }
  size_ = st.st_size;
  ok_ = true;
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Resetting fd_ to -1 stops the destructor from closing the descriptor twice; returning false lets
// callers write return fail(...).
bool ReadableFile::fail(const QString& why) {
  ok_ = false;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  resource_.reset();
  error_ = QStringLiteral("%1 cannot be read: %2").arg(path_, why);
  return false;
}

qint64 ReadableFile::read(char* into, qint64 n) {
  if (!ok_) return -1;
  if (const ReadHook hook = read_hook) {
    // The hook can return 100 for n = 4096, so only 100 bytes are read; 0 fails the read with EIO;
    // nothing leaves n whole.
    if (const std::optional<qint64> allowed = hook(path_, read_, n)) {
      if (*allowed <= 0) {
        fail(os_error(EIO));
        return -1;
      }
      n = std::min(n, *allowed);
    }
  }
  qint64 got = 0;
  if (resource_) {
    got = resource_->read(into, n);
    if (got < 0) fail(resource_->errorString());
  } else {
    // A read interrupted by a signal is retried, not reported as an error.
    do got = ::read(fd_, into, static_cast<size_t>(n));
    while (got < 0 && errno == EINTR);
    if (got < 0) fail(os_error(errno));
  }
  if (got > 0) read_ += got;
  return got < 0 ? -1 : got;
}

bool ReadableFile::ended_short() {
  if (!ok_ || read_ >= size_) return false;
  // With size 1000 and a read returning 0 after 600 bytes, this fails with "it ended after 600 of
  // its 1000 bytes".
  fail(QStringLiteral("it ended after %1 of its %2 bytes").arg(read_).arg(size_));
  return true;
}

bool ReadableFile::within(qint64 limit) {
  // Bytes read are checked as well as the opening size, so a file that grows past the limit while
  // being read is still refused.
  if (!ok_ || (size_ <= limit && read_ <= limit)) return ok_;
  return fail(QStringLiteral("it holds more than the %1 bytes such a file may hold").arg(limit));
}

bool ReadableFile::seek(qint64 at) {
  if (!ok_) return false;
  // read_ restarts at the new offset, so within and ended_short count from there.
  read_ = at;
  if (resource_ ? resource_->seek(at) : ::lseek(fd_, at, SEEK_SET) == at) return true;
  return fail(resource_ ? resource_->errorString() : os_error(errno));
}

bool can_read(const QString& path) { return ReadableFile(path).ok(); }

bool missing(const QString& path) {
  struct stat st {};
  // lstat does not follow links, so a dangling link counts as present; only ENOENT means missing,
  // so a permission failure does not.
  return ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
}

}  // namespace sv::text
