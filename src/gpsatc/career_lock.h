#pragma once
// One career writer at a time. A writer holds the lock file "pilot.lck" beside
// the career file from its read of the record to the rename of the new one, so
// that two programs updating the career at once cannot lose one's update. The
// lock is advisory: only the career's own writers take it.
#include "platform/lock_file.h"

#include <QString>
#include <optional>

namespace sv {

class ProgramFolder;

inline constexpr auto kCareerLockFile = "pilot.lck";

// How long a writer waits for another to finish before it gives up.
inline constexpr int kCareerLockWaitMs = 2000;

class CareerLock {
 public:
  explicit CareerLock(const ProgramFolder& folder, int wait_ms = kCareerLockWaitMs);

  bool held() const { return reason_.isEmpty(); }
  // Why it is not held, with the lock file's path.
  const QString& reason() const { return reason_; }
  const ProgramFolder& folder() const { return folder_; }

 private:
  const ProgramFolder& folder_;
  std::optional<LockFile> file_;
  QString reason_;
};

}  // namespace sv
