#pragma once
// The controller's arithmetic, one rule a function: the aircraft's magnetic
// heading, the turn towards an assigned heading and its intercept correction,
// the climb/descend and speed words, the heading tolerance, the rating of a
// flight and the distance to the destination.
#include <QString>
#include <cstdint>
#include <optional>

namespace sv {

struct FlightRatings;

// The magnetic heading from a true heading and the link's variation (0 to 360,
// 180 and above the other side), brought into 0 to 360.
double magnetic_heading(double true_heading, double magvar);

struct Turn {
  QString word;    // "left", "right", or empty when already on the heading
  int amount = 0;  // degrees
};
// The short way from the aircraft's heading to the assigned one; exactly 180
// turns left when the aircraft's heading is the larger number.
Turn turn_towards(int current, int assigned);

// Degrees added in the direction of the turn, by the distance to the active point.
int intercept_offset(double distance);
// The assigned heading corrected for a turn of that amount, in 1 to 360.
int intercept_heading(int assigned, const Turn& turn, int offset);

// "descend" above the band, "climb" below it, otherwise empty.
QString vertical_word(int current, int assigned, int band);
// "reduce", "increase" or "maintain", against a hold in knots.
QString speed_word(double airspeed, double hold_knots);
// True when the heading is more than 3 degrees off the assigned one, either
// way round north (assigned 359, aircraft 1: 2 degrees).
bool heading_off(int assigned, int current);

// Each error count becomes 100 x n / (n + count), halves to even (100 with no
// legs and no errors), and TotalRating the rounded average of the four.
void rate_flight(FlightRatings& ratings, int segments);
// The total rating: the average of the four ratings, halves to even.
int16_t total_rating(const FlightRatings& ratings);

}  // namespace sv
