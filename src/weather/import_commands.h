#pragma once
// The main window's weather import commands: "Load METAR" chooses the report
// file, "Update Weather" imports the chosen (or automatic) report file (an SA
// file while the hidden "SA" option is set, else METAR reports after the line
// repair), "Use Last Weather" keeps the weather in the database and rebuilds
// the station list. After an import that loaded something both empty
// LastStation, so the next closest-station check sends the new weather even
// for the station in use, and mark the waypoint store stale and rebuild it, so
// the new weather stations appear in it.
#include "weather/metar_import.h"

#include <optional>

namespace sv {

struct Context;

// "Load METAR": the chosen file's path goes into all_zaz and its name into
// Label19; a cancelled dialog leaves both as they were.
void load_metar(Context& ctx);
// Nothing when the command ended before an import ran (no file chosen, or the
// file could not be repaired).
std::optional<ImportOutcome> update_weather(Context& ctx);
ImportOutcome use_last_weather(Context& ctx);

}  // namespace sv
