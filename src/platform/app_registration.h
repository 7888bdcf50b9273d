#pragma once
// Where the program and its simulator are installed, as the update installer
// finds them: two entries of the registry stand-in. The program records both
// at start when they are missing or name a folder that is not (or no longer)
// an installation.
#include <QString>

namespace sv {

class Registry;

// The program's entry; its default value ("@") is the program's path.
inline constexpr auto kAppPathsSection = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\sv98.exe";
inline constexpr auto kDefaultValue = "@";
// The simulator's entry and its folder value.
inline constexpr auto kSimulatorSection = "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\6.1";
inline constexpr auto kSimulatorPathValue = "Path";

inline constexpr auto kSettingsFileName = "sv98.par";
inline constexpr auto kSimulatorConfigName = "fltsim98.cfg";
inline constexpr auto kEmbeddedSimulatorFolder = "FS98";

// A folder that holds a readable settings file.
bool is_program_folder(const QString& dir);
// A folder that holds the simulator's configuration file (any letter case).
bool is_simulator_folder(const QString& dir);

// The program folder the registry names: its value less the last path
// component; empty when the value is missing or has no folder part, and when
// the registry cannot be read (`error` then says why).
QString registered_program_folder(const Registry& registry, QString* error = nullptr);

// Records `program_dir` (and its embedded simulator) where the entries are
// missing or stale; entries that name a real installation stay. False and
// why when the registry cannot be read or written; nothing in it is lost.
bool register_installation(Registry& registry, const QString& program_dir, QString* error = nullptr);

}  // namespace sv
