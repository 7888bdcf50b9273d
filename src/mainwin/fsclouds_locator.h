#pragma once
// The FSClouds connection, and its locator: the user points at the add-on's
// Sam.exe once; its folder becomes the FSClouds folder, the connection goes
// on and the settings are saved.
#include <QString>

namespace sv {

struct Context;

inline constexpr auto kLocateSamText =
    "Please browse to Sam.exe in your FS98 directory. FSClouds will need to be already installed for Sam.exe to be "
    "there. You will only have to do this once. ";

// Switches the connection: FsCloudsOn and the "Yes"/"No" label Text6 together.
void set_fsclouds_connection(Context& ctx, bool on);

// The chosen Sam.exe: the folder (without a final separator) goes into the
// main window's Text7 and the connection is switched on, then the settings
// are written. False when writing them failed (the user is told why); the
// folder and the connection stay set in memory.
bool locate_fsclouds(Context& ctx, const QString& sam_path);

}  // namespace sv
