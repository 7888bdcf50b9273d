#pragma once
// The settings file "sv98.par": 36 lines of key "=" value in a fixed order.
#include "shared/parms.h"

#include <QStringList>

namespace sv {

class FileSlot;
class ProgramFolder;
struct ProgramState;

inline constexpr auto kParmsFile = "sv98.par";

// Start values, then whatever the file holds (any order, later lines win,
// unknown keys and lines without "=" ignored, values that do not convert leave
// the setting alone), then the twins. A file that is there but cannot be read
// whole gives the start values alone, and `error` says why.
Parms read_parms(const ProgramFolder& folder, QString* error = nullptr);
// The start-up's read: read_parms into `state.parms`, and `state.parms_writable`
// when the file was read whole or is not there yet (a new folder). False with
// `error` when the file is there but cannot be read: saves then leave it.
bool load_parms(ProgramState& state, const ProgramFolder& folder, QString* error = nullptr);
// What a user is told of a settings file that read_parms could not read.
QString parms_error_text(const QString& error);
Parms parse_parms(const QStringList& lines);

// The 36 lines as write_parms writes them. `fs_clouds` is the FSClouds folder
// the program settled on (the main window's Text7), not the candidate read.
QStringList parms_lines(const Parms& parms, const QString& fs_clouds);

enum class ParmsWrite {
  Written,
  // Another operation holds the file slot, or another program (the update
  // installer) kept the settings' lock (platform/settings_lock.h) all the wait long.
  Busy,
  Failed,  // the file or its lock file could not be written
};
// Replaces the file whole under the settings' lock, or leaves the old one
// untouched and says why in `error`.
ParmsWrite write_parms(const Parms& parms, const QString& fs_clouds, const ProgramFolder& folder, FileSlot& slot,
                       QString* error = nullptr);

}  // namespace sv
