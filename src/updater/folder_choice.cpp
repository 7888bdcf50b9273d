#include "updater/folder_choice.h"

#include "platform/app_registration.h"
#include "platform/registry.h"
#include "shared/text_file.h"
#include "updater/staging_folder.h"

#include <QDir>

namespace sv {

namespace {

// A folder whose settings file an interrupted update holds aside is still the
// program's: the run puts it back first.
bool installed_in(const QString& dir) { return is_program_folder(dir) || (!dir.isEmpty() && has_swap_journal(dir)); }

// "PATH cannot be read: ..." as the file's reader says it.
QString unreadable(const QString& path) { return text::ReadableFile(path).error(); }

}  // namespace

void FolderChoice::load(const Registry& registry) {
  QString unread;
  label3_ = registered_program_folder(registry, &unread);
  prog_dir_ = label3_;
  located_ = installed_in(prog_dir_);
  if (located_) return;
  label3_ = QString::fromLatin1(kNotLocated);
  if (!unread.isEmpty())
    reason_ = unread;
  else if (text::missing(registry.path()))
    reason_ = unreadable(registry.path());  // a registry that is not there reads as empty
  else if (prog_dir_.isEmpty())
    reason_ = QStringLiteral("%1 names no Skyvane 98 folder").arg(QDir::toNativeSeparators(registry.path()));
  else
    reason_ = unreadable(QDir(prog_dir_).filePath(kSettingsFileName));
}

bool FolderChoice::choose(const QString& dir) {
  if (!installed_in(dir)) {
    if (!located_) reason_ = unreadable(QDir(dir).filePath(kSettingsFileName));
    return false;
  }
  located_ = true;
  reason_.clear();
  prog_dir_ = dir;
  return true;
}

}  // namespace sv
