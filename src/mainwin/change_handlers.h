#pragma once
// The change handlers of the main window's state: a new altitude hold or a
// new active point forces a new ATC vector; a new active point also refreshes
// the position read-outs (the auto radio looks its frequency up); "A/P
// Update" cannot be checked without an active point; the career screen
// mask's label follows the status line.

namespace sv {

struct Context;

inline constexpr auto kApNeedsWaypoint = "You must send a waypoint to the GPS lock.";

// Connects the handlers to ctx.zaz for as long as it lives.
void connect_change_handlers(Context& ctx);

// The handlers themselves.
void AltHold_Change(Context& ctx);
void FWAYP_Change(Context& ctx);
void UPDHDG_Click(Context& ctx);
void Status_Change(Context& ctx);

inline constexpr auto kClickJet = "Click Jet to Begin";

}  // namespace sv
