#pragma once
// The "A/P Update" and "Auto Switch" toggles of the main window: each flips
// its check box and the "Yes"/"No" label beside it together.
#include <optional>

namespace sv {

struct Context;
class Zaz;

inline constexpr auto kApNeedsPlan = "Must load and send flight plan first!";

// Refused with a message while there is no active point.
void toggle_ap_update(Context& ctx);
void toggle_auto_switch(Context& ctx);

// The A/P item of the instrument windows: refused with the same message
// without an active point (nothing then); switching on turns Auto Switch on
// too. Whether A/P Update is on afterwards.
std::optional<bool> instrument_ap_toggle(Context& ctx);

// Each toggle set from outside, its label with it.
void set_ap_update(Zaz& zaz, bool on);
void set_auto_switch(Zaz& zaz, bool on);

}  // namespace sv
