#pragma once
// The weather of an adventure: for every position of the converted plan's
// "Alternate Section", the closest reporting station (ProFlight_Alternates),
// that station's wind, visibility and cloud base (ProFlight_Weather), and the
// compatibility module written from them (ProFlight_Module). Each step runs
// the next one; a failure ends the chain with its reason.
#include <QString>

namespace sv {

struct Context;

inline constexpr auto kProFlightWeatherMissing = "Error processing ProFlight weather. Arrival weather may be affected.";

bool ProFlight_Alternates(Context& ctx, QString* error);
bool ProFlight_Weather(Context& ctx, QString* error);
bool ProFlight_Module(Context& ctx, QString* error);

}  // namespace sv
