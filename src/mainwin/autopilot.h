#pragma once
// Autopilot coupling: while "A/P Update" is on, the heading to the active
// point, and the altitude and speed holds together under the top-of-descent
// rule.
#include <cstdint>

namespace sv {

struct Context;
class Zaz;
struct TickReport;

// Sends what the coupling rules ask for, adding it to `report`.
void couple_autopilot(Context& ctx, TickReport& report);

// Writes the altitude hold into its read-out only when the read-out shows
// another value: every write resets the ATC vector.
void show_hold_alt(Zaz& zaz, int32_t hold_alt);

}  // namespace sv
