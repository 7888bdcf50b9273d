#pragma once
// The voice ATC's dialogue state and the error counts of the current ATC
// flight, as far as the main window writes them: a new active point or a new
// altitude hold forces a new vector, and a plan load starts the counts again.
#include <cstdint>

namespace sv {

struct AtcDialogue {
  int16_t AtcState = 0;           // 0 to 14
  int16_t AtcEstablished = 0;     // 1 once the aircraft holds the last vector
  int16_t AtcWasEstablished = 0;  // 1 once the aircraft has held the current vector
  int16_t AtcVectorTicks = 0;     // ticks since the last vector; 11 asks for a new one at the next tick
};

struct FlightRatings {
  int16_t HdgRating = 0;  // error counts during the flight, ratings 0 to 100 at its end
  int16_t AltRating = 0;
  int16_t SpdRating = 0;
  int16_t MiscRating = 0;
  int16_t TotalRating = 0;
};

// The change of the active point or of the altitude hold: the ATC gives a new
// vector at its next tick, from the en-route states or the approach states.
inline void force_new_vector(AtcDialogue& atc) {
  atc.AtcWasEstablished = 0;
  atc.AtcState = atc.AtcState <= 6 ? 2 : 7;
  atc.AtcEstablished = 0;
  atc.AtcVectorTicks = 11;
}

}  // namespace sv
