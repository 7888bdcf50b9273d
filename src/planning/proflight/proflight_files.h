#pragma once
// Where the outside planner ProFlight 98 keeps what the system reads and
// writes: its settings in the registry stand-in, and files under its folder
// FS Dir, whose names are looked up without regard to letter case.
#include <QString>
#include <QStringList>

namespace sv {

inline constexpr auto kProFlightSection = "ProFlight98\\ATC Options";
inline constexpr auto kModuleName = "Skyvane98.mod";
// The marker that keeps the detection off, in the program folder, and its one line.
inline constexpr auto kProFlightMarker = "ProFlt.key";
inline constexpr auto kMarkerLine = "Delete this file to reactivate ProFlight compatibility mode.";

// The planner's settings; empty texts where a key is missing.
struct ProFlightSettings {
  QString fs_dir;            // "FS Dir": empty when the planner is not installed
  QStringList module_names;  // "Mod1 File", "Mod2 File", "Mod3 File"
  QString error;             // why the registry could not be read; every value is then empty

  static ProFlightSettings read();
};

// A path under FS Dir, each name looked up ignoring case ("ProFlight98", "ProATC", ...).
QString proflight_path(const QString& fs_dir, const QStringList& names);
// The ATC folder (FS Dir/ProFlight98/ProATC), the module file and the planner's database.
QString proflight_atc_dir(const QString& fs_dir);
QString proflight_module_path(const QString& fs_dir);
QString proflight_database_path(const QString& fs_dir);

}  // namespace sv
