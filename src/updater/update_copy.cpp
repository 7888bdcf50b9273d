#include "updater/update_copy.h"

#include "platform/app_registration.h"
#include "updater/settings_merge.h"
#include "updater/update_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sv {

namespace {

// One file that is to replace (or join) the program folder's.
struct Staged {
  QString name;
  QString staged;  // in the staging folder
  QString target;
  QString aside;   // the replaced file, while the swap runs
  bool had_target = false;
  bool swapped = false;
};

bool write_whole(const QString& path, const QByteArray& bytes, QString* reason) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  *reason = file.errorString();
  return false;
}

// Copies and checks that the copy holds every byte (a full disk can cut a copy short).
bool copy_checked(const QString& from, const QString& to, QString* reason) {
  QFile source(from);
  if (!source.exists()) {
    *reason = QStringLiteral("the update has no such file");
    return false;
  }
  if (!source.copy(to)) {
    *reason = source.errorString();
    return false;
  }
  if (QFileInfo(to).size() != source.size()) {
    *reason = QStringLiteral("the copy is incomplete");
    return false;
  }
  return true;
}

class Installer {
 public:
  Installer(const QString& from, const QString& prog_dir, RenameFile rename)
      : from_(from), prog_(prog_dir), staging_(QDir(prog_dir).filePath(kStagingFolder)), rename_(std::move(rename)) {
    if (!rename_) rename_ = [](const QString& a, const QString& b) { return QFile::rename(a, b); };
  }

  UpdateCopyResult run(const QStringList& names) {
    QDir(staging_).removeRecursively();  // what an interrupted run left
    if (!QDir().mkpath(staging_)) return fail(names.value(0), QStringLiteral("the staging folder cannot be made"));
    for (const QString& name : names)
      if (!stage(name)) return fail(name, reason_);
    for (Staged& file : staged_)
      if (!swap_in(file)) return fail(file.name, reason_);
    QDir(staging_).removeRecursively();
    result_.ok = true;
    return result_;
  }

 private:
  bool stage(const QString& name) {
    const QString source = QDir(from_).filePath(name);
    const QString target = QDir(prog_).filePath(name);
    Staged file{name, QDir(staging_).filePath(name), target, QDir(staging_).filePath(name + ".replaced"),
                QFileInfo::exists(target)};
    if (name == QLatin1String(kChecklistFile) && file.had_target) {
      if (!QFileInfo::exists(source)) return failing(QStringLiteral("the update has no such file"));
      result_.lines.append(QStringLiteral("kept %1").arg(name));
      return true;
    }
    if (name == QLatin1String(kSettingsFileName) && file.had_target) {
      QFile user(target), update(source);
      if (!update.open(QIODevice::ReadOnly)) return failing(QStringLiteral("the update has no such file"));
      if (!user.open(QIODevice::ReadOnly)) return failing(user.errorString());
      int added = 0;
      const QByteArray merged = merge_settings(user.readAll(), update.readAll(), &added);
      result_.lines.append(QStringLiteral("kept %1, %2 keys added").arg(name).arg(added));
      if (added == 0) return true;
      if (!write_whole(file.staged, merged, &reason_)) return false;
    } else {
      if (!copy_checked(source, file.staged, &reason_)) return false;
      result_.lines.append(QStringLiteral("copied %1").arg(name));
    }
    staged_.append(file);
    return true;
  }

  bool swap_in(Staged& file) {
    if (file.had_target && !rename_(file.target, file.aside)) {
      reason_ = QStringLiteral("the old file cannot be moved aside");
      return false;
    }
    if (!rename_(file.staged, file.target)) {
      if (file.had_target) QFile::rename(file.aside, file.target);
      reason_ = QStringLiteral("the new file cannot be put in place");
      return false;
    }
    file.swapped = true;
    return true;
  }

  bool failing(const QString& reason) {
    reason_ = reason;
    return false;
  }

  UpdateCopyResult fail(const QString& name, const QString& reason) {
    for (auto it = staged_.rbegin(); it != staged_.rend(); ++it) {
      if (!it->swapped) continue;
      QFile::remove(it->target);
      if (it->had_target) {
        QFile::rename(it->aside, it->target);
        ++result_.restored;
      }
    }
    QDir(staging_).removeRecursively();
    result_.ok = false;
    result_.failed_file = name;
    result_.reason = reason;
    return result_;
  }

  QString from_, prog_, staging_;
  RenameFile rename_;
  QList<Staged> staged_;
  UpdateCopyResult result_;
  QString reason_;
};

}  // namespace

QString UpdateCopyResult::failure_line() const {
  return QStringLiteral("failed: %1: %2; restored %3 files").arg(failed_file, reason).arg(restored);
}

UpdateCopyResult copy_update_files(const QString& from, const QString& prog_dir, const QStringList& names,
                                   const RenameFile& rename) {
  return Installer(from, prog_dir, rename).run(names);
}

}  // namespace sv
