#pragma once
// svdrive efis-scene --seconds: the Special or Panel EFIS's logic on
// simulated time (its load, redraw ticks, weather ticker and pick timers),
// every write of its line printed as "t=MS TEXT"; a pick at time 0 and "S"
// after it on request.
#include "efis/efis_variant.h"

namespace sv {

struct Driven;
struct DriverArgs;

// The scene is set up already (store, aircraft, overlay); returns the exit status.
int run_efis_timeline(Driven& d, const DriverArgs& args, EfisVariant variant);

}  // namespace sv
