#pragma once
// One installer at a time in a program folder. A run holds the lock file
// ".svpatch.lck" there from before it looks for an interrupted update until
// its own is in or undone, so that no run takes a live run's journal for a
// killed one's; a run that finds the lock held is refused at once and changes
// nothing. While held, the file names the holder's process.
#include "platform/lock_file.h"

#include <QString>

namespace sv {

inline constexpr auto kInstallLockFile = ".svpatch.lck";

class InstallLock {
 public:
  explicit InstallLock(const QString& prog_dir);

  bool held() const { return lock_.held(); }
  // Another run holds it; otherwise the lock file could not be made.
  bool other_run() const { return lock_.failure() == LockFile::Busy; }
  // Why it is not held: the run that holds it, or why the file cannot be made.
  const QString& reason() const { return reason_; }

 private:
  LockFile lock_;
  QString reason_;
};

}  // namespace sv
