#pragma once
// What a career ATC flight hands to the career when it ends: its ratings,
// its legs and the names the Pilot window shows.
#include "shared/atc_state.h"

#include <QString>
#include <cstdint>

namespace sv {

struct ProgramState;

struct CareerFlight {
  FlightRatings ratings;  // the rated flight: 0 to 100 each (others are held to that range), TotalRating included
  int32_t segments = 0;   // FlightSegments: the legs of the flight
  QString call_sign;      // CallSign
  QString destination;    // AtcDestName
};

// The flight the ATC engine has just rated (Hooks::show_Pilot_flight).
CareerFlight career_flight_of(const ProgramState& state);

}  // namespace sv
