#pragma once
// "Add to Panel.cfg": installs the panel gauge into the simulator. The first
// press finds the simulator (its Fltsim98.exe), copies the gauge into its
// Gauges folder and notes where in "pnl.set"; every later press adds a gauge
// window to the chosen aircraft's panel file, after a backup that marks the
// panel as configured.
#include <QString>
#include <QStringList>

namespace sv {

struct Context;
class ProgramFolder;

inline constexpr auto kGaugeFile = "svgps.gau";
inline constexpr auto kGaugeSetFile = "pnl.set";
inline constexpr auto kGaugeBitmap = "sv98gps.bmp";
inline constexpr auto kFindSimulator =
    "We need to configure the Add Gauge utility.  Please browse to Fltsim98.exe in your Flight Simulator 98 "
    "folder. The Default location is C:\\Program Files\\Microsoft Games\\Flight Simulator.";
inline constexpr auto kPanelDone =
    "It appears instrument configuration for this panel has already been made. Press OK to to exit panel "
    "configuration.";

enum class PanelInstall {
  Cancelled,       // a dialog was cancelled, or the first stage failed
  GaugeInstalled,  // first stage done; the panel needs another press
  AlreadyDone,     // the panel has its backup already
  Configured,
  Failed,          // reported to the user; the panel is not marked configured
};

// Gives a program folder that lacks the gauge the one built beside the
// program (`beside` is the program's own folder); a gauge already there is
// kept. False when there is none to copy or the copy fails.
bool place_built_gauge(const ProgramFolder& folder, const QString& beside);

// The gauge file that the first press installed into the simulator (named in
// "pnl.set"), when it is still there; empty otherwise.
QString installed_gauge(const ProgramFolder& folder);

inline constexpr auto kPanelProgram = "svpanel";
inline constexpr auto kNoGaugeInstalled =
    "The panel gauge is not installed in the simulator yet. Install it with \"Add to Panel.cfg\" in the Settings "
    "window, then press Panel again.";

// The simulator window's "Panel": starts the panel program (found in
// `beside`, the program's own folder) on the gauge "Add to Panel.cfg"
// installed; says so when there is none or the panel cannot start.
bool open_panel(Context& ctx, const QString& beside);

// One press of the button; `size_box` is the Settings window's gauge size box.
PanelInstall install_panel_gauge(Context& ctx, const QString& size_box);

// The gauge window's number: one above the highest window section of the
// panel (any case), 0 for a panel without one; a section whose number is too
// large to have a next one is passed over.
int next_window_number(const QStringList& sections);
// Its section name ("Window00", "Window12") and ident (40 for 0, 90 for 1).
QString window_name(int number);
int window_ident(int number);
// The gauge size from the size box: below 200, or not a whole number, it is 440.
int16_t gauge_size(const QString& size_box);
// The seven lines of the gauge window's section.
QStringList gauge_section(int number, int size);

}  // namespace sv
