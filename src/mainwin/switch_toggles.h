#pragma once
// The "A/P Update" and "Auto Switch" toggles of the main window: each flips
// its check box and the "Yes"/"No" label beside it together.

namespace sv {

struct Context;
class Zaz;

inline constexpr auto kApNeedsPlan = "Must load and send flight plan first!";

// Refused with a message while there is no active point.
void toggle_ap_update(Context& ctx);
void toggle_auto_switch(Context& ctx);

// Each toggle set from outside, its label with it.
void set_ap_update(Zaz& zaz, bool on);
void set_auto_switch(Zaz& zaz, bool on);

}  // namespace sv
