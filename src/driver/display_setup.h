#pragma once
// The start the display commands (efis-scene, map) share: the settings file,
// the waypoint store loaded as the main window loads it (with the stations
// that have weather), a plan loaded and sent or a route list sent, and the
// overlay letter of --show.
#include <QString>

namespace sv {

struct Driven;
struct DriverArgs;
struct DisplayState;

// False after a message beginning "svdrive COMMAND:".
bool load_display_store(Driven& d, const DriverArgs& args, const QString& command);

// The overlay a letter selects (A, V, N, W, C, P), every other off; false for another letter.
bool show_only(DisplayState& display, const QString& letter);

}  // namespace sv
