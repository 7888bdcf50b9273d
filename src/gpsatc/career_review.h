#pragma once
// The Flight Review Board's rules: how each average moves the salary (the
// bands) and the verdict on the total average, which sets the new salary and
// the pilot's rank. A review starts a new career period.
#include "gpsatc/career_file.h"

namespace sv {

// The amount an average adds to the salary adjustment: +2000 above 90 down
// to -2000 at 10 and below; nothing for a value above 100.
int32_t band_amount(int32_t average);

struct Verdict {
  bool matched = false;  // false only for a total above 100: the salary and the rank stay
  int32_t salary = 0;    // the new yearly salary
  QString message;       // what the board says (the message label)
  QString title;         // the new rank sentence
};

// The verdict on the total average `total` for the salary `salary` and the
// sum of the band amounts `adjust`. A raise multiplies the salary by its
// factor (to the nearest dollar, halves to even) and adds the band amounts;
// a Student keeps the salary; an Incapable pilot (a total below 36, 0
// included) gets 85 percent of it.
Verdict review_verdict(int32_t total, int32_t salary, int32_t adjust);

// The record of the new period: zero averages, 100 segments, no flights, the
// new salary and rank; the name and the lifetime segments stay.
CareerRecord reviewed_record(const CareerRecord& before, const Verdict& verdict);

}  // namespace sv
