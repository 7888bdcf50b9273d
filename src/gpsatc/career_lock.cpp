#include "gpsatc/career_lock.h"

#include "shared/program_folder.h"
#include "shared/text_file.h"

namespace sv {

namespace {

// The marks are looked at through the path: a lock file there at one look and
// removed by its holder before the next reads as read-only for a moment. A
// read-only mark stays at every look; one that was not there goes at the next.
constexpr int kMarkLooks = 20;

bool lock_file_may_be_written(const QString& path, QString* why) {
  for (int look = 0; look < kMarkLooks; ++look)
    if (text::may_write(path, why)) return true;
  return false;
}

}  // namespace

CareerLock::CareerLock(const ProgramFolder& folder, int wait_ms) : folder_(folder) {
  const QString path = folder.path(QLatin1String(kCareerLockFile));
  // A folder marked read-only takes no lock file either, whoever runs the program.
  if (!lock_file_may_be_written(path, &reason_)) return;
  reason_.clear();
  file_.emplace(path, wait_ms);
  switch (file_->failure()) {
    case LockFile::None:
      return;
    case LockFile::Busy:
      reason_ = QStringLiteral("another program is changing the career at this moment (it holds %1)").arg(path);
      return;
    case LockFile::CannotMake:
      reason_ = QStringLiteral("the lock file %1 cannot be made: %2").arg(path, file_->error());
      return;
  }
}

}  // namespace sv
