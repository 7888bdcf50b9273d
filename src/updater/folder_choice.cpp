#include "updater/folder_choice.h"

#include "platform/app_registration.h"

namespace sv {

void FolderChoice::load(const Registry& registry) {
  label3_ = registered_program_folder(registry);
  prog_dir_ = label3_;
  located_ = is_program_folder(prog_dir_);
  if (!located_) label3_ = QString::fromLatin1(kNotLocated);
}

bool FolderChoice::choose(const QString& dir) {
  if (!is_program_folder(dir)) return false;
  located_ = true;
  prog_dir_ = dir;
  return true;
}

}  // namespace sv
