#pragma once
// The leg maths of every navigation tick: what the read-outs show about the
// leg being flown and the three distances that decide the waypoint switch.
// The present position is the one the loop wrote into Text1 and Text2
// (rounded to four decimals), not a fresh read of the simulator.

namespace sv {

struct Context;

constexpr double kLowAirspeed = 20;         // knots: a true airspeed below it counts as 0
constexpr double kCorrectionAirspeed = 50;  // knots: the wind-corrected heading needs more

// Distance, heading, wind, ground speed and time en route to the active
// point into the read-outs, and ActiveDist. Writes nothing without an active
// point or when the formula has no answer.
void calc_leg(Context& ctx);
// NextDist, the aircraft to row 0; ActiveDist 15000 for an empty route.
void dist_next(Context& ctx);
// NextLeg, the active point to row 0 (0 when row 0 is the active point); NextDist 15000 for an empty route.
void leg_next(Context& ctx);

}  // namespace sv
