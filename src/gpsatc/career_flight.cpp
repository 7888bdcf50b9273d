/*
 * Copies the rated flight's ratings, leg count, call sign and destination out of the shared
 * program state.
 */
#include "gpsatc/career_flight.h"

#include "shared/program_state.h"

namespace sv {

CareerFlight career_flight_of(const ProgramState& state) {
  CareerFlight f;
  f.ratings = state.ratings;
  f.segments = state.atc.FlightSegments;
  f.call_sign = state.atc.CallSign;
  f.destination = state.atc.AtcDestName;
  return f;
}

}  // namespace sv
