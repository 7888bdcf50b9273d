#pragma once
// Every write goes through StagedFile: the new content is written whole beside
// its place and renamed into it, so a failure leaves the old file whole.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace sv::text {

// A new content for `path`, written in full to a temporary file beside it and
// flushed to disk, but not yet in place: commit() renames it over `path`.
// Dropped uncommitted, the temporary file goes. Lets several files be saved
// together: stage them all, and commit only when every one is ready. A file
// that a crash may lose (a spare copy) can skip the flush, which is slow; so
// can files flushed afterwards all at once (flush_together).
// A `path` that is a link is written through: the file at the end of its
// links gets the new content, its own folder the temporary file, and the link
// stays. A link that leads nowhere, or to what is not a file, is refused
// with a message and left as it is.
// The temporary file (temporary_name) stays locked while it lives; one left
// unlocked beside `path` was left by a writer that was killed, and the next
// staging of `path` removes it.
class StagedFile {
 public:
  enum Flush { Flushed, Unflushed };
  StagedFile(const QString& path, const QByteArray& bytes, Flush flush = Flushed);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  bool ready() const { return ready_; }
  const QString& error() const { return error_; }  // why staging or committing failed
  bool commit();
  // Puts the new content in place only while nothing is at `path`: of two
  // programs making the same new file at once, one wins and the other's
  // content goes. False with the reason when something is there.
  bool commit_new();
  // Flushes a file staged Unflushed; false with the reason when it cannot,
  // and the file is then no longer ready.
  bool flush();

 private:
  bool stage(const QByteArray& bytes, Flush flush);
  bool failing(int cause, const char* what);

  QString path_;    // as the caller named it
  QString target_;  // the file written: `path` itself, or the file its links lead to
  QByteArray temp_;
  int fd_ = -1;  // the temporary file, locked
  bool ready_ = false;
  QString error_;
};

// The file a write of `path` goes to: `path` itself when it is no link, else
// the file at the end of its links when that is a regular file. Nothing, with
// the reason in `why`, for a link that leads nowhere or to what is not a file.
std::optional<QString> write_target(const QString& path, QString* why);

// The name pattern of the program's temporary files for `path`, XXXXXX for
// six letters or digits: "DIR/.NAME.skyvane-temp.XXXXXX", hidden and with a
// mark of the program's own that no user would choose.
QString temporary_name(const QString& path);

// Removes the temporary files (temporary_name) that writers killed half-way
// left beside `path`, those that no living writer holds. Nothing else is
// touched, whatever its name.
void remove_left_temporaries(const QString& path);

// Flushes the staged files side by side, each on a thread of its own: the
// disk takes them together, where one after the other each would wait its
// turn. False when any cannot be flushed (that one is no longer ready).
bool flush_together(const std::vector<StagedFile*>& files);

// A hook run on every file staged, right before it would be put in place,
// with the path the caller named: the test driver sets one that can end the
// program there, as a writer killed half-way would. The programs set none.
using StagingHook = void (*)(const QString& path);
void set_staging_hook(StagingHook hook);

}  // namespace sv::text
