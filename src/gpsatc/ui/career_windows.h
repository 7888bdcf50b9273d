#pragma once
// How the career windows are opened: the Pilot window in either mode (with
// the Pilot Log-in in place of a missing career, and again in career mode
// after a review), and the plan editor's Career button.
class QWidget;

namespace sv {

struct CareerFlight;
struct Context;

// The Pilot window in flight mode (with a flight) or career mode, modally.
void show_pilot(Context& ctx, QWidget* parent, const CareerFlight* flight);

// The plan editor's Career button: the Pilot window in career mode when the
// career file can be opened, else the Pilot Log-in.
void show_career(Context& ctx, QWidget* parent);

// Fills Hooks::show_career and Hooks::show_Pilot_flight with the windows,
// opened over `parent`; clear_career_windows empties them again.
void install_career_windows(Context& ctx, QWidget* parent);
void clear_career_windows(Context& ctx);

}  // namespace sv
