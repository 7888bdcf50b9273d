/*
 * Reads the planner's registry settings and builds paths to its files, each under FS
 * Dir/ProFlight98.
 */
#include "planning/proflight/proflight_files.h"

#include "platform/folded_path.h"
#include "platform/registry.h"

namespace sv {

ProFlightSettings ProFlightSettings::read() {
  const Registry registry;
  const QString section = QLatin1String(kProFlightSection);
  ProFlightSettings s;
  // Each read reports into s.error, and the loop stops reading once one has failed.
  s.fs_dir = registry.value(section, QStringLiteral("FS Dir"), &s.error);
  for (const char* key : {"Mod1 File", "Mod2 File", "Mod3 File"})
    if (s.error.isEmpty()) s.module_names.append(registry.value(section, QLatin1String(key), &s.error));
  // After any failure all values are cleared, so callers see either a complete set or an error
  // with nothing else.
  if (!s.error.isEmpty()) {
    s.fs_dir.clear();
    s.module_names.clear();
  }
  return s;
}

QString proflight_path(const QString& fs_dir, const QStringList& names) {
  return path_ignoring_case(fs_dir, QStringList{QStringLiteral("ProFlight98")} + names);
}

QString proflight_atc_dir(const QString& fs_dir) { return proflight_path(fs_dir, {QStringLiteral("ProATC")}); }

QString proflight_module_path(const QString& fs_dir) {
  return proflight_path(fs_dir, {QStringLiteral("Modules"), QLatin1String(kModuleName)});
}

QString proflight_database_path(const QString& fs_dir) { return proflight_path(fs_dir, {QStringLiteral("PF98Data.mdb")}); }

}  // namespace sv
