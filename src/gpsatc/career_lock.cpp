#include "gpsatc/career_lock.h"

#include "shared/program_folder.h"
#include "shared/text_file.h"

namespace sv {

CareerLock::CareerLock(const ProgramFolder& folder, int wait_ms) : folder_(folder) {
  const QString path = folder.path(QLatin1String(kCareerLockFile));
  // A folder marked read-only takes no lock file either, whoever runs the program.
  if (!text::may_write(path, &reason_)) return;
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
