#include "platform/lock_file.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace sv {

namespace {
constexpr auto kRetry = std::chrono::milliseconds(10);
}

LockFile::LockFile(const QString& path, int wait_ms) : path_(path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  while (!try_take() && failure_ == Busy && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(kRetry);
}

bool LockFile::try_take() {
  const QByteArray name = QFile::encodeName(path_);
  const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    failure_ = CannotMake;
    error_ = QString::fromLocal8Bit(strerror(errno));
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    failure_ = errno == EWOULDBLOCK ? Busy : CannotMake;
    error_ = QString::fromLocal8Bit(strerror(errno));
    ::close(fd);
    return false;
  }
  // The holder before us removes the file before it lets go: a lock won on a
  // file no longer at the path is no lock, and the next try makes a new file.
  struct stat held {}, at_path {};
  if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
    failure_ = CannotMake;
    error_ = QStringLiteral("it is not a file");
    ::close(fd);
    return false;
  }
  if (::stat(name.constData(), &at_path) != 0 || held.st_ino != at_path.st_ino || held.st_dev != at_path.st_dev) {
    failure_ = Busy;
    ::close(fd);
    return false;
  }
  fd_ = fd;
  failure_ = None;
  error_.clear();
  return true;
}

LockFile::~LockFile() {
  if (fd_ < 0) return;
  // Removed while still held, so that no one can take the old file meanwhile.
  ::unlink(QFile::encodeName(path_).constData());
  ::close(fd_);
}

}  // namespace sv
