#pragma once
// The main window's start-up and shutdown, without the window: what happens
// before it shows, what happens once it is visible, and the exit question.
#include "planning/proflight/proflight_files.h"

#include <QString>

namespace sv {

struct Context;

inline constexpr auto kBlueMarker = "blue.txt";
inline constexpr auto kStartCaption = "Skyvane 98 (Pre-Release 2.03)";

// Steps before the window shows: the planner check and the marker files.
// False when the program is to end there.
bool startup_before_show(Context& ctx);
// The marker file "blue.txt" in the program folder asks for the gauge's alternative display.
void read_blue_marker(Context& ctx);

struct StartupOutcome {
  bool winds_in_use = false;  // the notice window shows these two
  bool temps_in_use = false;
  bool show_notice() const { return winds_in_use || temps_in_use; }
};

// Steps once the window is visible: settings, region file, FSClouds probe,
// custom layers, then the command line (an exact "W" or "w" uses the last
// weather, any other text names a report file to import at once).
StartupOutcome startup_after_show(Context& ctx, const QString& command_line);

// The FSClouds probe on the candidate folder of the settings file.
void probe_fsclouds(Context& ctx, const QString& candidate);

// Asks "Are you sure you want to exit?"; true when the answer is Yes (the Get
// METAR window has then been closed).
bool confirm_exit(Context& ctx);

}  // namespace sv
