#include "updater/update_copy.h"

#include "platform/app_registration.h"
#include "platform/settings_lock.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"
#include "updater/install_lock.h"
#include "updater/settings_merge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace sv {

namespace {

const QString kNoSuchFile = QStringLiteral("the update has no such file");

// An update's file as it was checked: a regular file of that size.
std::optional<QByteArray> read_checked(const QString& from, qint64 size, QString* reason) {
  std::optional<QByteArray> bytes = text::read_file(from, reason, text::kLargeLimit);
  if (bytes && bytes->size() != size) {
    *reason = QStringLiteral("it changed while the update was installed");
    return std::nullopt;
  }
  return bytes;
}

// Copies the update's file whole, with its permissions, flushed to the disk
// before it takes its name, so no swap can depend on bytes still in memory.
bool copy_checked(const QString& from, qint64 size, const QString& to, QString* reason) {
  const std::optional<QByteArray> bytes = read_checked(from, size, reason);
  if (!bytes || !text::write_bytes(to, *bytes, reason)) return false;
  if (QFile::setPermissions(to, QFileInfo(from).permissions())) return true;
  *reason = QStringLiteral("%1 cannot take the permissions of the update's file").arg(to);
  return false;
}

class Installer {
 public:
  Installer(const QString& from, const QString& prog_dir, const SwapStep& step)
      : from_(from), prog_(prog_dir), staging_(prog_dir, step) {
    result_.staging = staging_.path();
  }

  UpdateCopyResult run(const QStringList& names) {
    const InstallLock lock(prog_);
    if (!lock.held()) {
      result_.refused = true;
      result_.other_run = lock.other_run();
      return failed(kInstallLockFile, lock.reason());
    }
    // A link, a file or a pipe under the staging folder's name is not the installer's: it stays, and so does the folder.
    if (const QString foreign = staging_.not_its_own(); !foreign.isEmpty()) {
      result_.refused = true;
      return failed(kStagingFolder, foreign);
    }
    // The running program's settings saves wait for the merge into its settings file, and the merge for them.
    const SettingsLock settings(prog_);
    if (!settings.held()) {
      result_.refused = true;
      return failed(kSettingsLockFile, settings.reason());
    }
    result_.interrupted = staging_.recover(&result_.interrupted_restored);
    if (result_.interrupted == Interrupted::Stuck) {
      result_.put_back = false;
      return failed(staging_.failed_file, staging_.reason);
    }
    if (result_.interrupted == Interrupted::Undone)
      result_.lines.append(
          QStringLiteral("undid an interrupted update: %1 files put back").arg(result_.interrupted_restored));
    if (result_.interrupted == Interrupted::Completed)
      result_.lines.append(QStringLiteral("completed an interrupted update"));

    // Every file of the update is looked at before anything is copied.
    for (const QString& name : names)
      if (!check(name)) return failed(name, reason_);
    if (!staging_.make())
      return dropped(names.value(0), QStringLiteral("the staging folder cannot be made"));
    for (const QString& name : names)
      if (!stage(name)) return dropped(name, reason_);
    if (!staging_.swap(journal_, &result_.restored)) {
      result_.put_back = !staging_.stranded;
      return failed(staging_.failed_file, staging_.reason);
    }
    result_.ok = true;
    return result_;
  }

 private:
  // The update's file is a regular file that can be read: never a device, a
  // pipe or a folder put in its place. Its size is kept to check the copy by.
  bool check(const QString& name) {
    const QString source = QDir(from_).filePath(name);
    const text::ReadableFile file(source);
    if (!file.ok()) return failing(text::missing(source) ? kNoSuchFile : file.error());
    sizes_.insert(name, file.size());
    return true;
  }

  bool stage(const QString& name) {
    bool replaces = false;
    if (!replaceable(name, &replaces)) return false;
    const QString source = QDir(from_).filePath(name);
    if (name == QLatin1String(kChecklistFile)) return stage_checklist(source, replaces);
    if (name == QLatin1String(kSettingsFileName) && replaces) return stage_settings(source);
    if (!copy_checked(source, sizes_.value(name), staging_.staged(name), &reason_)) return false;
    result_.lines.append(QStringLiteral("copied %1").arg(name));
    return add_to_swap(name, replaces);
  }

  // The program folder holds nothing of that name, or a file the update may
  // replace (or a link, refused once the update would replace it): never a
  // folder or anything else it would throw away.
  bool replaceable(const QString& name, bool* replaces) {
    const QFileInfo entry(staging_.target(name));
    *replaces = entry.exists() || entry.isSymLink();
    if (!*replaces || entry.isSymLink() || entry.isFile()) return true;
    const QString where = QDir::toNativeSeparators(entry.filePath());
    return failing((entry.isDir() ? QStringLiteral("%1 is a folder, not a file")
                                  : QStringLiteral("%1 is not a regular file")).arg(where));
  }

  // The pilot's own checklist stays; one still as the folder was given it
  // takes the update's, and the folder remembers that one.
  bool stage_checklist(const QString& source, bool replaces) {
    const QString name = QLatin1String(kChecklistFile);
    if (replaces && !ProgramFolder(prog_).checklist_as_given()) {
      if (!QFileInfo::exists(source)) return failing(kNoSuchFile);
      result_.lines.append(QStringLiteral("kept %1").arg(name));
      return true;
    }
    const std::optional<QByteArray> bytes = read_checked(source, sizes_.value(name), &reason_);
    if (!bytes || !text::write_bytes(staging_.staged(name), *bytes, &reason_)) return false;
    result_.lines.append(QStringLiteral("copied %1").arg(name));
    if (!add_to_swap(name, replaces)) return false;
    bool record_replaces = false;
    return replaceable(kGivenChecklistFile, &record_replaces) &&
           write_staged(kGivenChecklistFile, checklist_digest(*bytes), record_replaces);
  }

  bool stage_settings(const QString& source) {
    const QString name = QLatin1String(kSettingsFileName);
    // Merged only from both files whole: a part of the user's would lose settings.
    const std::optional<QByteArray> update = read_checked(source, sizes_.value(name), &reason_);
    if (!update) return false;
    const std::optional<QByteArray> user = text::read_file(staging_.target(name), &reason_);
    if (!user) return false;
    int added = 0;
    const QByteArray merged = merge_settings(*user, *update, &added);
    result_.lines.append(QStringLiteral("kept %1, %2 keys added").arg(name).arg(added));
    return added == 0 || write_staged(name, merged, true);
  }

  bool write_staged(const QString& name, const QByteArray& bytes, bool replaces) {
    return text::write_bytes(staging_.staged(name), bytes, &reason_) && add_to_swap(name, replaces);
  }

  // A link in the program folder stays the user's: the swap would put the new
  // file in its place and leave the file it points to as it was, and no swap
  // outside the program folder can be undone whole. So an update that would
  // replace one is refused before the swap's first step.
  bool add_to_swap(const QString& name, bool replaces) {
    const QFileInfo entry(staging_.target(name));
    if (entry.isSymLink())
      return failing(QStringLiteral("%1 is a link to %2, and the update replaces only files of the Skyvane 98 "
                                    "folder itself")
                         .arg(QDir::toNativeSeparators(entry.filePath()),
                              QDir::toNativeSeparators(entry.symLinkTarget())));
    journal_.entries.append({name, replaces});
    return true;
  }

  bool failing(const QString& reason) {
    reason_ = reason;
    return false;
  }

  // A failure before the first rename: only copies to drop.
  UpdateCopyResult dropped(const QString& name, const QString& reason) {
    staging_.clear();
    return failed(name, reason);
  }

  UpdateCopyResult failed(const QString& name, const QString& reason) {
    result_.ok = false;
    result_.failed_file = name;
    result_.reason = reason;
    return result_;
  }

  QString from_, prog_;
  QHash<QString, qint64> sizes_;  // of the update's files, as checked
  StagingFolder staging_;
  SwapJournal journal_;
  UpdateCopyResult result_;
  QString reason_;
};

}  // namespace

QString UpdateCopyResult::failure_line() const {
  return QStringLiteral("failed: %1: %2; restored %3 files").arg(failed_file, reason).arg(restored);
}

QString UpdateCopyResult::message() const {
  const QString waiting = QDir::toNativeSeparators(staging);
  if (refused)
    return QStringLiteral("The update could not be installed: %1. %2")
        .arg(reason, other_run ? QStringLiteral("This run changed nothing.")
                               : QStringLiteral("The Skyvane 98 folder was left as it was."));
  if (interrupted == Interrupted::Stuck)
    return QStringLiteral("The update could not be installed: an interrupted update could not be put right (%1: %2). "
                          "Nothing was installed; the files it replaced wait in %3.")
        .arg(failed_file, reason, waiting);
  const QString head =
      QStringLiteral("The update could not be installed: %1 could not be copied (%2). ").arg(failed_file, reason);
  if (!put_back)
    return head + QStringLiteral("Some replaced files could not be put back: they wait in %1, and the next run of "
                                 "the installer puts them back.").arg(waiting);
  switch (interrupted) {
    case Interrupted::Undone:
      return head + QStringLiteral("An interrupted update was undone first: the Skyvane 98 folder holds the files it "
                                   "had before that update.");
    case Interrupted::Completed:
      return head + QStringLiteral("An interrupted update was completed first: the Skyvane 98 folder holds that "
                                   "update's files.");
    default:
      return head + QStringLiteral("The Skyvane 98 folder was left as it was.");
  }
}

UpdateCopyResult copy_update_files(const QString& from, const QString& prog_dir, const QStringList& names,
                                   const SwapStep& step) {
  return Installer(from, prog_dir, step).run(names);
}

}  // namespace sv
