#pragma once
// The staging folder inside the program folder, and the swap that moves its
// files in. Before the first rename a journal there names every file and
// whether it replaces one; each replaced file waits beside it until the
// journal says every file is in. A run that finds the journal after a kill
// undoes an unfinished swap (every file back as it was) or clears a finished
// one, before it starts its own.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace sv {

inline constexpr auto kStagingFolder = ".svpatch-staging";

// How a file is moved; every rename of a swap and of its undoing goes through it.
using RenameFile = std::function<bool(const QString& from, const QString& to)>;
// The plain move: a file of the new name is replaced in one step.
bool rename_over(const QString& from, const QString& to);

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
  explicit StagingFolder(const QString& prog_dir, RenameFile rename = {});

  const QString& path() const { return path_; }
  QString staged(const QString& name) const;
  QString target(const QString& name) const;

  // Puts right what an interrupted run left and removes the folder. Files
  // put back are counted in `restored`.
  Interrupted recover(int* restored);
  // Swaps every staged file of the journal in, or none: the journal is on
  // the disk before the first rename and says "swapped" once the last file
  // is in. After a failure every replaced file is back (counted in
  // `restored`), unless `stranded` says some wait here for the next run.
  bool swap(SwapJournal& journal, int* restored);
  // Removes the staging folder, the journal last.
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
  RenameFile rename_;
};

}  // namespace sv
