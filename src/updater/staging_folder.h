#pragma once
// The staging folder inside the program folder, and the swap that moves its
// files in. Before its first step a journal there names every file and
// whether it replaces one; each replaced file is kept beside it under a second
// name before the new file is renamed over it, so every name of the program
// folder holds the old file or the new at each instant, and the kept files
// wait until the journal says every file is in. A run that finds the journal
// after a kill undoes an unfinished swap (every file back as it was) or clears
// a finished one, before it starts its own.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace sv {

inline constexpr auto kStagingFolder = ".svpatch-staging";

enum class FileStep {
  Rename,  // `from` takes the name `to`, replacing a file of that name in one step
  Keep,    // the file `from` gains the name `to` as well
};
// How a file is moved or kept; every step of a swap and of its undoing goes through it.
using SwapStep = std::function<bool(FileStep step, const QString& from, const QString& to)>;
// The steps themselves: a rename, and a hard link (a copy where the file
// system keeps no links).
bool take_step(FileStep step, const QString& from, const QString& to);
// The kept name as a copy, as a file system without hard links gets it: the
// file's bytes read whole and flushed to the disk, with its permissions.
bool keep_copy(const QString& from, const QString& to);

// Whether a swap's journal waits in the program folder: an update was
// interrupted there (or is running), and the next run puts it right.
bool has_swap_journal(const QString& prog_dir);

struct SwapEntry {
  QString name;
  bool replaces = false;  // the program folder had an entry of that name
};

struct SwapJournal {
  QList<SwapEntry> entries;
  bool swapped = false;  // every file is in: the replaced ones may go
};

// What became of an interrupted update that a run found first.
enum class Interrupted {
  None,
  Undone,     // its swap had not finished: every file is back as it was
  Completed,  // its swap had finished: only its replaced files were left to go
  Stuck,      // it could not be put right: its files stay where they are
};

class StagingFolder {
 public:
  explicit StagingFolder(const QString& prog_dir, SwapStep step = {});

  const QString& path() const { return path_; }
  QString staged(const QString& name) const;
  QString target(const QString& name) const;

  // Why the staging folder's name holds something other than a real folder
  // of the program folder (a link, a file, a pipe), which the installer
  // neither follows nor removes; empty when it holds that folder or nothing.
  QString not_its_own() const;
  // Makes the staging folder where nothing is of its name.
  bool make();
  // Puts right what an interrupted run left and removes the folder. Files
  // put back are counted in `restored`.
  Interrupted recover(int* restored);
  // Swaps every staged file of the journal in, or none: the journal is on
  // the disk before the first step and says "swapped" once the last file
  // is in. After a failure every replaced file is back (counted in
  // `restored`), unless `stranded` says some wait here for the next run.
  bool swap(SwapJournal& journal, int* restored);
  // Removes the staging folder, the journal last; never one that is not its own.
  bool clear();

  // After a failure: the file and why.
  QString failed_file;
  QString reason;
  bool stranded = false;

 private:
  QString replaced(const QString& name) const;
  QString journal_path() const;
  bool write_journal(const SwapJournal& journal);
  bool swap_in(const SwapEntry& entry);
  // Every file of an unfinished swap back as it was, the last first; safe to
  // run again after a kill.
  bool undo(const SwapJournal& journal, int* restored);
  bool failing(const QString& name, const QString& why);

  QString prog_;
  QString path_;
  SwapStep step_;
};

}  // namespace sv
