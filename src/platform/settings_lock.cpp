/*
 * Takes the settings lock file in the program folder on construction, waiting as long as the
 * process-wide setting says, and turns the lock's failure into busy_ and a reason naming the file.
 * An empty reason means the lock is held.
 */
#include "platform/settings_lock.h"

#include <QDir>

#include <atomic>

namespace sv {

namespace {
// This is read once for each SettingsLock, so a changed wait applies only to locks made after the
// change.
std::atomic<int> settings_wait_ms{kSettingsLockWaitMs};

QString settings_lock_path(const QString& prog_dir) { return QDir(prog_dir).filePath(QLatin1String(kSettingsLockFile)); }
}  // namespace

void set_settings_lock_wait(int ms) { settings_wait_ms = ms < 0 ? kSettingsLockWaitMs : ms; }

SettingsLock::SettingsLock(const QString& prog_dir) : file_(settings_lock_path(prog_dir), settings_wait_ms.load()) {
  const QString path = QDir::toNativeSeparators(settings_lock_path(prog_dir));
  switch (file_.failure()) {
    case LockFile::None:
      return;
    case LockFile::Busy:
      busy_ = true;
      reason_ = QStringLiteral("Skyvane 98 is saving its settings at this moment (it holds %1); try again in a few "
                               "moments")
                    .arg(path);
      return;
    case LockFile::CannotMake:
      reason_ = QStringLiteral("the lock file %1 cannot be made: %2").arg(path, file_.error());
      return;
  }
}

}  // namespace sv
