#pragma once
// One writer of the settings file "sv98.par" at a time, between the program
// and the update installer. The program holds it while it writes the file and
// renames it into place; the installer through its whole run, from putting
// back an interrupted update and reading the user's file for the merge until
// the merged file is in place, so that neither puts back a file that misses
// the other's change, and a save in the middle of an install finds it busy.
// The lock is the file ".sv98par.lck" in the program folder (a kernel lock: a
// killed holder holds nothing).
#include "platform/lock_file.h"

#include <QString>

namespace sv {

inline constexpr auto kSettingsLockFile = ".sv98par.lck";

// How long a writer waits for the other program before it gives up.
inline constexpr int kSettingsLockWaitMs = 2000;
// A test point: every writer of this process waits `ms` instead (a negative
// value puts kSettingsLockWaitMs back), so a test of a held lock need not wait.
void set_settings_lock_wait(int ms);

class SettingsLock {
 public:
  explicit SettingsLock(const QString& prog_dir);

  bool held() const { return reason_.isEmpty(); }
  // The other program held it all the wait long.
  bool busy() const { return busy_; }
  // Why it is not held, with the lock file's path.
  const QString& reason() const { return reason_; }

 private:
  LockFile file_;
  bool busy_ = false;
  QString reason_;
};

}  // namespace sv
