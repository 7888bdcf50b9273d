#include "updater/staging_folder.h"

#include "shared/text_file.h"
#include "updater/own_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

namespace sv {

namespace {

constexpr auto kJournalFile = "journal";
const QByteArray kJournalHead = "svpatch journal";
const QByteArray kSwappedLine = "swapped";

// A link counts even when it points nowhere.
bool present(const QString& path) {
  const QFileInfo entry(path);
  return entry.exists() || entry.isSymLink();
}

// A name the journal may hold: one entry of the program folder itself.
bool plain_name(const QString& name) {
  return !name.isEmpty() && name != u'.' && name != QLatin1String("..") && !name.contains(u'/');
}

void sync_to_disk(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  // Some file systems refuse to sync a folder; the swap goes on regardless.
  ::fsync(fd);
  ::close(fd);
}

QByteArray journal_bytes(const SwapJournal& journal) {
  QByteArray bytes = kJournalHead + '\n';
  for (const SwapEntry& entry : journal.entries)
    bytes += (entry.replaces ? "old " : "new ") + QFile::encodeName(entry.name) + '\n';
  if (journal.swapped) bytes += kSwappedLine + '\n';
  return bytes;
}

// Nothing when the bytes are not a journal this installer wrote.
std::optional<SwapJournal> parse_journal(const QByteArray& bytes) {
  QList<QByteArray> lines = bytes.split('\n');
  if (lines.size() < 2 || lines.first() != kJournalHead || !lines.last().isEmpty()) return std::nullopt;
  lines.removeFirst();
  lines.removeLast();
  SwapJournal journal;
  if (!lines.isEmpty() && lines.last() == kSwappedLine) {
    journal.swapped = true;
    lines.removeLast();
  }
  for (const QByteArray& line : lines) {
    const QString name = QFile::decodeName(line.mid(4));
    const bool old = line.startsWith("old "), fresh = line.startsWith("new ");
    if (!(old || fresh) || !plain_name(name)) return std::nullopt;
    journal.entries.append({name, old});
  }
  return journal;
}

QString journal_in(const QString& staging) { return QDir(staging).filePath(kJournalFile); }

bool rename_over(const QString& from, const QString& to) {
  return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A hard link; a checked copy where the file system keeps none (or refuses
// a link to another user's file).
bool keep_as(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from), name = QFile::encodeName(to);
  return ::linkat(AT_FDCWD, source.constData(), AT_FDCWD, name.constData(), 0) == 0 || keep_copy(from, to);
}

}  // namespace

bool take_step(FileStep step, const QString& from, const QString& to) {
  return step == FileStep::Rename ? rename_over(from, to) : keep_as(from, to);
}

// The copy takes its name whole, with the file's permissions: until then the
// kept name is missing and the old file has not been replaced.
bool keep_copy(const QString& from, const QString& to) {
  const QString copy = to + QStringLiteral(".copy");
  return text::copy_file(from, copy, nullptr, text::kLargeLimit) &&
         QFile::setPermissions(copy, QFileInfo(from).permissions()) && rename_over(copy, to);
}

bool has_swap_journal(const QString& prog_dir) {
  const QString staging = QDir(prog_dir).filePath(kStagingFolder);
  return not_a_real_folder(staging).isEmpty() && present(journal_in(staging));
}

StagingFolder::StagingFolder(const QString& prog_dir, SwapStep step)
    : prog_(prog_dir), path_(QDir(prog_dir).filePath(kStagingFolder)), step_(std::move(step)) {
  if (!step_) step_ = take_step;
}

QString StagingFolder::staged(const QString& name) const { return QDir(path_).filePath(name); }
QString StagingFolder::target(const QString& name) const { return QDir(prog_).filePath(name); }
QString StagingFolder::replaced(const QString& name) const { return QDir(path_).filePath(name + ".replaced"); }
QString StagingFolder::journal_path() const { return journal_in(path_); }

QString StagingFolder::not_its_own() const {
  const QString why = not_a_real_folder(path_);
  if (why.isEmpty()) return {};
  return why + QStringLiteral(": the installer keeps an update's files only in a folder of its own of that name, so "
                              "move it away and run the installer again");
}

bool StagingFolder::make() { return not_its_own().isEmpty() && QDir(prog_).mkdir(kStagingFolder); }

bool StagingFolder::failing(const QString& name, const QString& why) {
  failed_file = name;
  reason = why;
  return false;
}

Interrupted StagingFolder::recover(int* restored) {
  if (!present(path_)) return Interrupted::None;
  if (const QString foreign = not_its_own(); !foreign.isEmpty()) {
    failing(kStagingFolder, foreign);
    return Interrupted::Stuck;
  }
  if (!present(journal_path())) {
    // No step of a swap comes before the journal is on disk, so without one the
    // folder holds only copies; a replaced file there came from an installer
    // that kept no journal, and no one can tell where it belongs.
    const QStringList replaced = QDir(path_).entryList({"*.replaced"}, QDir::AllEntries | QDir::Hidden | QDir::System);
    if (!replaced.isEmpty()) {
      failing(replaced.first(), QStringLiteral("it was replaced by an update that kept no journal"));
      return Interrupted::Stuck;
    }
    if (clear()) return Interrupted::None;
    failing(kStagingFolder, QStringLiteral("it cannot be emptied"));
    return Interrupted::Stuck;
  }
  QString unread;
  const std::optional<QByteArray> bytes = text::read_file(journal_path(), &unread);
  const auto journal = bytes ? parse_journal(*bytes) : std::nullopt;
  if (!journal) {
    failing(kJournalFile, QStringLiteral("the journal of an interrupted update cannot be read") +
                              (unread.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(unread)));
    return Interrupted::Stuck;
  }
  if (!journal->swapped && !undo(*journal, restored)) return Interrupted::Stuck;
  if (!clear()) {
    failing(kStagingFolder, QStringLiteral("it cannot be emptied"));
    return Interrupted::Stuck;
  }
  return journal->swapped ? Interrupted::Completed : Interrupted::Undone;
}

bool StagingFolder::swap(SwapJournal& journal, int* restored) {
  journal.swapped = false;
  if (!write_journal(journal)) {
    clear();
    return false;
  }
  bool in = true;
  for (const SwapEntry& entry : journal.entries)
    if (!(in = swap_in(entry))) break;
  if (in) {
    sync_to_disk(prog_);  // the renames are on the disk before the journal says so
    journal.swapped = true;
    in = write_journal(journal);
  }
  if (in) {
    clear();  // what is left over goes on the next run
    return true;
  }
  const QString name = failed_file, why = reason;
  journal.swapped = false;
  if (undo(journal, restored))
    clear();
  else
    stranded = true;  // the journal stays for the next run
  failing(name, why);
  return false;
}

bool StagingFolder::write_journal(const SwapJournal& journal) {
  const QString fresh = journal_path() + QStringLiteral(".new");
  QString error;
  if (!text::write_bytes(fresh, journal_bytes(journal), &error)) return failing(kJournalFile, error);
  if (!step_(FileStep::Rename, fresh, journal_path()))
    return failing(kJournalFile, QStringLiteral("the journal cannot be put in place"));
  sync_to_disk(path_);
  return true;
}

// The old file keeps a second name before the new one is renamed over it: a
// kill at any point leaves the name holding one of the two.
bool StagingFolder::swap_in(const SwapEntry& entry) {
  if (entry.replaces) {
    if (!step_(FileStep::Keep, target(entry.name), replaced(entry.name)))
      return failing(entry.name, QStringLiteral("the old file cannot be kept aside"));
    sync_to_disk(path_);  // the kept name is on the disk before the old file loses its own
  }
  if (!step_(FileStep::Rename, staged(entry.name), target(entry.name)))
    return failing(entry.name, QStringLiteral("the new file cannot be put in place"));
  return true;
}

bool StagingFolder::undo(const SwapJournal& journal, int* restored) {
  for (auto it = journal.entries.crbegin(); it != journal.entries.crend(); ++it) {
    const QString in_place = target(it->name);
    if (it->replaces) {
      if (!present(replaced(it->name))) continue;  // never kept aside, or back already
      // Over the new file, or over the old one itself when the kill came
      // before the new was in (a rename to the same file changes nothing).
      if (!step_(FileStep::Rename, replaced(it->name), in_place))
        return failing(it->name, QStringLiteral("the replaced file cannot be put back"));
      ++*restored;
    } else if (!present(staged(it->name)) && present(in_place) && !QFile::remove(in_place)) {
      return failing(it->name, QStringLiteral("the new file cannot be taken out"));
    }
  }
  sync_to_disk(prog_);
  return true;
}

bool StagingFolder::clear() {
  if (!present(path_)) return true;
  // Only the installer's own folder is emptied, and nothing it holds is followed.
  if (!not_its_own().isEmpty() || !empty_real_folder(path_, {QLatin1String(kJournalFile)})) return false;
  // The journal goes last, through the folder too: while anything it names is left, it stays.
  return empty_real_folder(path_) && QDir().rmdir(path_);
}

}  // namespace sv
