#pragma once
// Where the program's windows are put together: the EFIS and the maps build
// on the main window's subsystem, so the main window cannot make their
// windows itself. This adds them on its widget window host, where they fill
// the main window's hooks for them (the "show" and "unload" of each, the
// colours of their "T" and "M" items, the map chooser). They go with the
// main window.

namespace sv {

class Program;
class ZazWindow;

void add_instrument_displays(Program& program, ZazWindow& main);

}  // namespace sv
