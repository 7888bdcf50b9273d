#pragma once
// One installer at a time in a program folder. A run holds the lock file
// ".svpatch.lck" there from before it looks for an interrupted update until
// its own is in or undone, so that no run takes a live run's journal for a
// killed one's; a run that finds the lock held is refused at once and changes
// nothing. While held, the file names the holder's process.
#include "platform/lock_file.h"

#include <QString>
#include <functional>
#include <optional>

namespace sv {

inline constexpr auto kInstallLockFile = ".svpatch.lck";

class InstallLock {
 public:
  // A run that has just ended removes the lock file before it lets go of it,
  // so a lock won on that file in between is no lock and reads as held: the
  // lock is tried a few times at once, and only a run found holding it every
  // time refuses this one. `before_retry` runs before each further try (tests).
  static constexpr int kTries = 3;
  explicit InstallLock(const QString& prog_dir, const std::function<void()>& before_retry = {});

  bool held() const { return lock_->held(); }
  // Another run holds it; otherwise the lock file could not be made.
  bool other_run() const { return lock_->failure() == LockFile::Busy; }
  // Why it is not held: the run that holds it, or why the file cannot be made.
  const QString& reason() const { return reason_; }

 private:
  std::optional<LockFile> lock_;
  QString reason_;
};

}  // namespace sv
