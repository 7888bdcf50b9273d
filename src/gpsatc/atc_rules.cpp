/*
 * Stateless arithmetic behind the controller's texts: each function maps plain numbers or words to
 * a result, so they can be called in any order. Headings are whole degrees, turns are a direction
 * word plus an amount, and the ratings turn error counts into percentages.
 */
#include "gpsatc/atc_rules.h"

#include "shared/atc_state.h"
#include "shared/num.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sv {

double magnetic_heading(double true_heading, double magvar) {
  // Variation below 180 is subtracted; 180 and above counts as 360 minus it and is added: true 10
  // with variation 350 gives 20, true 5 with variation 10 gives -5, then 355.
  double h = magvar < 180 ? true_heading - magvar : true_heading + 360 - magvar;
  if (h < 0) h += 360;
  else if (h > 360) h -= 360;
  return h;
}

Turn turn_towards(int current, int assigned) {
  // Headings of 0 and 360 both read north: no turn between them.
  if ((current - assigned) % 360 == 0) return {};
  if (current > assigned) {
    const int d = current - assigned;
    // Current 350, assigned 10: d is 340, over 180, so a right turn of 20.
    return d <= 180 ? Turn{QStringLiteral("left"), d} : Turn{QStringLiteral("right"), 360 - d};
  }
  const int d = assigned - current;
  return d <= 180 ? Turn{QStringLiteral("right"), d} : Turn{QStringLiteral("left"), 360 - d};
}

int intercept_offset(double distance) {
  const int k = num::cint(distance / 25);
  // cint halves to even: 60 nm gives k 2 and offset 4; from about 137.5 nm k reaches 6 and the
  // offset is 0.
  if (k <= 1) return 5;
  if (k <= 5) return 6 - k;
  return 0;
}

int intercept_heading(int assigned, const Turn& turn, int offset) {
  int correction = 0;
  if (turn.amount >= 90) correction = offset + 1;
  else if (turn.amount >= 51) correction = offset;
  if (turn.word == u"right") assigned += correction;
  else if (turn.word == u"left") assigned -= correction;
  if (assigned > 360) assigned -= 360;
  else if (assigned <= 0) assigned += 360;
  return assigned;
}

QString vertical_word(int current, int assigned, int band) {
  if (current > assigned + band) return QStringLiteral("descend");
  if (current < assigned - band) return QStringLiteral("climb");
  return {};
}

QString speed_word(double airspeed, double hold_knots) {
  if (airspeed > hold_knots + 15) return QStringLiteral("reduce");
  if (airspeed < hold_knots - 15) return QStringLiteral("increase");
  return QStringLiteral("maintain");
}

bool heading_off(int assigned, int current) {
  const int d = std::abs(assigned - current) % 360;
  return std::min(d, 360 - d) > 3;
}

void rate_flight(FlightRatings& r, int segments) {
  const int32_t n = segments;
  const auto rate = [n](int16_t& value) {
    const int32_t all = n + value;
    value = all == 0 ? 100 : static_cast<int16_t>(num::cint(n * 100.0 / all));
  };
  rate(r.HdgRating);
  rate(r.AltRating);
  rate(r.SpdRating);
  rate(r.MiscRating);
  r.TotalRating = total_rating(r);
}

int16_t total_rating(const FlightRatings& r) {
  const int32_t sum = int32_t{r.HdgRating} + r.AltRating + r.SpdRating + r.MiscRating;
  return static_cast<int16_t>(num::cint(sum / 4.0));
}

}  // namespace sv
