#include "platform/lock_file.h"

#include "shared/os_error.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace sv {

namespace {
constexpr auto kRetry = std::chrono::milliseconds(10);
// How many files gone from under a try are tried again without a pause: each
// was let go by another holder meanwhile.
constexpr int kGoneRetries = 100;
}

LockFile::LockFile(const QString& path, int wait_ms) : path_(path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  int gone = 0;
  while (true) {
    const Take take = try_take();
    if (take == Take::Taken || failure_ != Busy) return;
    // A holder that let go as we took the file leaves it free: the next try
    // makes a new one at once, even for a caller that does not wait.
    if (take == Take::Gone && ++gone <= kGoneRetries) continue;
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(kRetry);
  }
}

LockFile::Take LockFile::try_take() {
  const QByteArray name = QFile::encodeName(path_);
  const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    failure_ = CannotMake;
    error_ = text::os_error(errno);
    return Take::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    failure_ = errno == EWOULDBLOCK ? Busy : CannotMake;
    error_ = text::os_error(errno);
    ::close(fd);
    return Take::Failed;
  }
  // The holder before us removes the file before it lets go: a lock won on a
  // file no longer at the path is no lock, and the next try makes a new file.
  struct stat held {}, at_path {};
  if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
    failure_ = CannotMake;
    error_ = QStringLiteral("it is not a file");
    ::close(fd);
    return Take::Failed;
  }
  if (::stat(name.constData(), &at_path) != 0 || held.st_ino != at_path.st_ino || held.st_dev != at_path.st_dev) {
    failure_ = Busy;
    ::close(fd);
    return Take::Gone;
  }
  fd_ = fd;
  failure_ = None;
  error_.clear();
  return Take::Taken;
}

LockFile::~LockFile() {
  if (fd_ < 0) return;
  // Removed while still held, so that no one can take the old file meanwhile.
  ::unlink(QFile::encodeName(path_).constData());
  ::close(fd_);
}

}  // namespace sv
