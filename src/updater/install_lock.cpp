#include "updater/install_lock.h"

#include "shared/text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace sv {

namespace {

// Written into the held file itself: a new file renamed over it would be a
// file no one holds.
void name_holder(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;  // the lock holds without it; the other run is then named without its process
  const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
  [[maybe_unused]] const ssize_t written = ::write(fd, pid.constData(), size_t(pid.size()));
  ::close(fd);
}

QString holder(const QString& path) {
  const auto bytes = text::read_file(path);
  bool number = false;
  const qint64 pid = bytes ? bytes->trimmed().toLongLong(&number) : 0;
  return number && pid > 0 ? QStringLiteral(" (process %1)").arg(pid) : QString();
}

}  // namespace

InstallLock::InstallLock(const QString& prog_dir, const std::function<void()>& before_retry) {
  const QString path = QDir(prog_dir).filePath(kInstallLockFile);
  for (int tries = 1;; ++tries) {
    lock_.emplace(path, 0);
    if (lock_->failure() != LockFile::Busy || tries == kTries) break;
    lock_.reset();
    if (before_retry) before_retry();
  }
  switch (lock_->failure()) {
    case LockFile::None:
      name_holder(path);
      return;
    case LockFile::Busy:
      reason_ = QStringLiteral("another run of the installer%1 is installing an update in %2")
                    .arg(holder(path), QDir::toNativeSeparators(prog_dir));
      return;
    case LockFile::CannotMake:
      reason_ =
          QStringLiteral("the lock file %1 cannot be made: %2").arg(QDir::toNativeSeparators(path), lock_->error());
      return;
  }
}

}  // namespace sv
