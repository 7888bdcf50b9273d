/*
 * Judges whether a folder is an installation by the files it holds, and records the program and
 * simulator folders in the registry. register_installation reads each entry before writing it and
 * stops at the first failed read; it overwrites an entry only when that entry no longer names an
 * installation.
 */
#include "platform/app_registration.h"

#include "platform/folded_path.h"
#include "platform/registry.h"
#include "shared/text_file.h"

#include <QDir>
#include <QFileInfo>

namespace sv {

bool is_program_folder(const QString& dir) {
  if (dir.isEmpty()) return false;
  return text::can_read(QDir(dir).filePath(kSettingsFileName));
}

bool is_simulator_folder(const QString& dir) {
  return !dir.isEmpty() && QFileInfo::exists(entry_ignoring_case(dir, kSimulatorConfigName));
}

QString registered_program_folder(const Registry& registry, QString* error) {
  const QString program = registry.value(kAppPathsSection, kDefaultValue, error);
  const qsizetype cut = program.lastIndexOf(u'/');
  // From "/opt/sv/sv98" this gives "/opt/sv"; a value with no slash (cut -1) or only a leading one
  // (cut 0) gives empty.
  if (cut <= 0) return {};
  return program.left(cut);
}

bool register_installation(Registry& registry, const QString& program_dir, QString* error) {
  QString unread;
  const QString registered = registered_program_folder(registry, &unread);
  if (!unread.isEmpty()) {
    if (error) *error = unread;
    return false;
  }
  const QString dir = QDir::cleanPath(QFileInfo(program_dir).absoluteFilePath());
  // Storing dir plus "/sv98" makes registered_program_folder return dir on the next start.
  if (!is_program_folder(registered) && !registry.set_value(kAppPathsSection, kDefaultValue, dir + "/sv98", error))
    return false;
  const QString sim_dir = QDir(dir).filePath(kEmbeddedSimulatorFolder);
  // A read that failed says nothing of the simulator the user chose: it is never replaced on its word.
  const QString registered_sim = registry.value(kSimulatorSection, kSimulatorPathValue, &unread);
  if (!unread.isEmpty()) {
    if (error) *error = unread;
    return false;
  }
  // The simulator entry changes only when it names no simulator and the embedded FS98 folder holds
  // one.
  if (!is_simulator_folder(registered_sim) && is_simulator_folder(sim_dir))
    return registry.set_value(kSimulatorSection, kSimulatorPathValue, sim_dir, error);
  return true;
}

}  // namespace sv
