#pragma once
// The flight update: one career flight folded into the career record. Its
// ratings join the running averages of the period, its legs are taken from
// the segments left and added to the lifetime segments.
#include "gpsatc/career_file.h"

namespace sv {

struct CareerFlight;

// A flight rating as the Pilot window shows and folds it: held to 0 to 100.
int32_t shown_rating(int32_t rating);

// The flight's five ratings as shown, in the record's row order.
std::array<int32_t, kRatingRows> shown_ratings(const CareerFlight& flight);

// The record after the flight: each new average is (the shown rating + the
// old average x the period flights) over one flight more, to the nearest
// whole number, halves to even.
CareerRecord fold_flight(const CareerRecord& before, const CareerFlight& flight);

// Once the segments of the period are used up the Flight Review Board is due.
inline bool review_due(const CareerRecord& record) { return record.SegmentsLeft < 1; }

}  // namespace sv
