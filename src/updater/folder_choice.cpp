#include "updater/folder_choice.h"

#include "platform/app_registration.h"
#include "updater/staging_folder.h"

namespace sv {

namespace {

// A folder whose settings file an interrupted update holds aside is still the
// program's: the run puts it back first.
bool installed_in(const QString& dir) { return is_program_folder(dir) || (!dir.isEmpty() && has_swap_journal(dir)); }

}  // namespace

void FolderChoice::load(const Registry& registry) {
  label3_ = registered_program_folder(registry);
  prog_dir_ = label3_;
  located_ = installed_in(prog_dir_);
  if (!located_) label3_ = QString::fromLatin1(kNotLocated);
}

bool FolderChoice::choose(const QString& dir) {
  if (!installed_in(dir)) return false;
  located_ = true;
  prog_dir_ = dir;
  return true;
}

}  // namespace sv
