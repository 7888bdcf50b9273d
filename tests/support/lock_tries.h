#pragma once
// Another program's tries of a lock file held here. Each try opens the file,
// so a second open shows that the first found the lock busy and the program
// is waiting for it.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace sv::test {

class LockTries {
 public:
  explicit LockTries(const QString& path) : fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (fd_ >= 0) inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN);
  }
  ~LockTries() {
    if (fd_ >= 0) ::close(fd_);
  }
  LockTries(const LockTries&) = delete;
  LockTries& operator=(const LockTries&) = delete;

  // True once `count` tries were seen; false when `program` ends first or a minute passes.
  bool wait(int count, QProcess& program) const {
    const QDeadlineTimer deadline(60000);
    while (tries_ < count) {
      if (fd_ < 0 || deadline.hasExpired() || program.waitForFinished(0)) return false;
      pollfd ready{fd_, POLLIN, 0};
      if (::poll(&ready, 1, 50) <= 0) continue;
      alignas(inotify_event) char events[4096];
      const ssize_t n = ::read(fd_, events, sizeof events);
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->mask & IN_OPEN) ++tries_;
        at += ssize_t(sizeof(inotify_event) + event->len);
      }
    }
    return true;
  }

 private:
  int fd_;
  mutable int tries_ = 0;
};

}  // namespace sv::test
