#pragma once
// Puts an update's files into the program folder all together or not at all:
// every file is first copied into a staging folder inside the program folder
// and checked, then each is swapped in by rename with the file it replaces
// kept aside until the last one is in. A failure puts every replaced file
// back; a kill is put right by the next run (staging_folder.h). One run at a
// time holds the folder (install_lock.h).
#include "updater/staging_folder.h"

#include <QString>
#include <QStringList>

namespace sv {

struct UpdateCopyResult {
  bool ok = false;
  QStringList lines;  // "copied NAME", "kept NAME", "kept NAME, 2 keys added", in order
  QString failed_file;
  QString reason;
  int restored = 0;  // files put back after a failure
  Interrupted interrupted = Interrupted::None;  // an earlier run found first
  int interrupted_restored = 0;                 // its files put back
  bool put_back = true;  // after a failure, every replaced file is back in place
  QString staging;       // the staging folder, where files that could not be put back wait
  // Nothing was touched: another run holds the folder's lock (`other_run`),
  // the lock file cannot be made, or the staging folder's name holds what is
  // not the installer's own folder.
  bool refused = false;
  bool other_run = false;

  // "failed: NAME: reason; restored N files"
  QString failure_line() const;
  // The message box after a failure: what failed and what the folder now holds.
  QString message() const;
};

// Copies `names` from `from` into `prog_dir`. The user's settings file gains
// only the keys it lacks; the checklist is replaced only while it is the one
// the folder was given.
UpdateCopyResult copy_update_files(const QString& from, const QString& prog_dir, const QStringList& names,
                                   const SwapStep& step = {});

}  // namespace sv
