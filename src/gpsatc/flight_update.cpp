/*
 * Clamps the flight's five ratings to 0 to 100 and merges each into its running period average. It
 * then counts one more period flight and moves the flight's legs from the segments left into the
 * lifetime total.
 */
#include "gpsatc/flight_update.h"

#include "gpsatc/career_flight.h"
#include "shared/num.h"

#include <algorithm>

namespace sv {

int32_t shown_rating(int32_t rating) { return std::clamp(rating, 0, 100); }

std::array<int32_t, kRatingRows> shown_ratings(const CareerFlight& flight) {
  const FlightRatings& r = flight.ratings;
  return {shown_rating(r.AltRating), shown_rating(r.HdgRating), shown_rating(r.SpdRating),
          shown_rating(r.MiscRating), shown_rating(r.TotalRating)};
}

CareerRecord fold_flight(const CareerRecord& before, const CareerFlight& flight) {
  CareerRecord after = before;
  const std::array<int32_t, kRatingRows> shown = shown_ratings(flight);
  // In 64 bits and doubles: a period may run far beyond what 16 bits hold.
  const int64_t flights = int64_t(before.PeriodFlights) + 1;
  for (int row = 0; row < kRatingRows; ++row) {
    // The old average is multiplied back by the flight count to recover the period's sum. Example:
    // an average of 80 over 3 flights plus a rating of 60 gives 300, and 300 over 4 flights gives
    // 75.
    const int64_t sum = shown[row] + int64_t(before.Avg[row]) * before.PeriodFlights;
    after.Avg[row] = num::cint(double(sum) / double(flights));
  }
  after.PeriodFlights = num::cint(double(flights));
  after.SegmentsLeft = num::cint(double(before.SegmentsLeft) - flight.segments);
  after.LifetimeSegments = num::cint(double(before.LifetimeSegments) + flight.segments);
  return after;
}

}  // namespace sv
