#pragma once
// The voice ATC's dialogue state and the error counts of the current ATC
// flight. The ATC engine walks the dialogue; the main window forces a new
// vector on a new active point or altitude hold, and a plan load starts the
// state and the counts again. Everything lives for the program run and is
// never saved.
#include <QString>
#include <array>
#include <cstdint>

namespace sv {

// The three ATC messages a flight plan may carry.
constexpr int kPlanAtcDoneSlots = 3;

struct AtcDialogue {
  int16_t AtcState = 0;           // 0 to 14 (4 and 10 are never set)
  int16_t AtcEstablished = 0;     // 1 while the aircraft holds the last vector
  int16_t AtcWasEstablished = 0;  // 1 once the aircraft has held the current vector
  int16_t AtcVectorTicks = 0;     // 11: a new vector is due at once; 1 to 5: ticks to wait; 6: settled
  int16_t AtcTicksSinceVector = 0;
  int32_t AtcAltTarget = 0;       // assigned altitude (the altitude hold)
  int32_t AtcHdgTarget = 0;       // assigned heading, with the intercept correction
  QString AtcTurn = QStringLiteral("0");  // "left", "right", "" (on the heading) or "0" (none computed)
  int32_t AtcCurHdg = 0;          // aircraft magnetic heading at the last vector step
  int32_t AtcCurAlt = 0;          // aircraft altitude at the last vector step (metres in metric mode)
  int32_t AtcAltExpected = 0;     // where the expedite rule expects the aircraft
  int16_t AtcTakeoffTicks = 0;    // ticks of the take-off roll above 60 knots
  int32_t AtcGroundSpeed = 0;
  int16_t AtcCycle = 0;           // check cycle 1 to 4
  int16_t AtcReplyWait = 0;       // ticks (0 to 2) the reply label has waited
  int16_t AtcRequest = 0;         // the pilot's pending request: 1, 4, 5, 6; 3 a reply given
  QString AtcLastMessage;         // the last instruction, for the repeat click
  int16_t AtcLandingAsked = 0;
  int16_t AtcVectorOffered = 0;   // -1 once "Request Heading Vector" is offered
  int16_t AtcDepartureCount = 0;  // counters of a held vector; 10 = idle
  int16_t AtcArrivalCount = 0;
  int16_t AtcCountLimit = 0;      // 4 once a vector was first held
  QString AtcDestName;            // empty until the destination is known
  std::array<int16_t, kPlanAtcDoneSlots> PlanAtcDone{};  // 1 once a plan message was given (per run)
  int16_t AtcSpoken = 0;          // 1 once the line in the message line was spoken (or is a silent repeat)

  // The flight as Begin Flight set it up.
  QString CallSign;               // first word of every message
  int16_t VoiceOn = 0;            // 1: the lines are spoken
  int16_t AtcVoice = 2;           // speaking character: 1 "jim", any other "mike"
  int16_t NonCareer = 0;          // 1: the flight updates no career
  int16_t FlightSegments = 0;     // legs of the flight, the n of the rating

  // The route entry the GPS window's first line and the gauge's first line
  // show; -1 is the active waypoint.
  int16_t GpsListIndex = -1;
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
