#pragma once
// Puts an update's files into the program folder all together or not at all:
// every file is first copied into a staging folder inside the program folder
// and checked, then each is swapped in by rename with the file it replaces
// kept aside until the last one is in. Any failure puts every replaced file
// back and leaves the program folder as it was.
#include <QString>
#include <QStringList>
#include <functional>

namespace sv {

inline constexpr auto kStagingFolder = ".svpatch-staging";

struct UpdateCopyResult {
  bool ok = false;
  QStringList lines;  // "copied NAME", "kept NAME", "kept NAME, 2 keys added", in order
  QString failed_file;
  QString reason;
  int restored = 0;  // files put back after a failure

  // "failed: NAME: reason; restored N files"
  QString failure_line() const;
};

// How a file is moved; the swap's renames go through it.
using RenameFile = std::function<bool(const QString& from, const QString& to)>;

// Copies `names` from `from` into `prog_dir`. The user's settings file gains
// only the keys it lacks and the user's checklist stays.
UpdateCopyResult copy_update_files(const QString& from, const QString& prog_dir, const QStringList& names,
                                   const RenameFile& rename = {});

}  // namespace sv
