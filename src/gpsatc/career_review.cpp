/*
 * Keeps the board's two tables as rows ordered from the highest floor down, so the first row whose
 * floor an input exceeds decides the result. band_amount turns one average into its salary step.
 * review_verdict takes the summed steps as its adjustment, picks the rank for the total, computes
 * the new salary and builds the board's message by putting the amount between the rank's two text
 * halves. reviewed_record then writes that verdict into a fresh period.
 */
#include "gpsatc/career_review.h"

#include "shared/num.h"

namespace sv {

namespace {

struct Band {
  int32_t above;  // the average is above this and at most 100
  int32_t amount;
};
// The rows must stay in descending order of floor because the scan stops at the first match. For
// example, 75 is not above 90 or 80 but is above 70, so it gives 800. A value of 10 passes every
// row and reaches the -2000 after the loop.
constexpr Band kBands[] = {{90, 2000}, {80, 1500}, {70, 800},  {60, 400},    {50, 0},
                           {40, -400}, {30, -600}, {20, -800}, {10, -1500}};

enum class Pay { Raise, Keep, Cut };

struct Rank {
  int32_t above;  // the total is above this and at most 100; the last row has no floor
  Pay pay;
  double factor;
  const char* before_amount;
  const char* after_amount;
  const char* title;
};

// The INT32_MIN floor of the last row lets every total from INT32_MIN+1 to 100 find a rank. Only
// INT32_MIN itself runs past the loop unmatched.
const Rank kRanks[] = {
    {90, Pay::Raise, 1.2, "The Flight Board is ecstatic about your performance and gives you a raise of $",
     " to keep you from being hired as chief test pilot for a rival manufacturer.",
     "You currently have a top rating of Senior Captain. Your talent and experience has gained the highest respect "
     "among the pilots and Flight Board"},
    {75, Pay::Raise, 1.15, "The Flight Board is very happy with your performance and decides to give you a raise of $",
     " in hopes that another airline won't hire you away.",
     "You currently have a rating of Captain. Many pilots have yet to achive your skill level."},
    {60, Pay::Raise, 1.1,
     "The Flight Board is generally pleased with your performance and decides to give you a raise of $",
     " in appreciation of your service.",
     "You currently have a rating of First Officer. The Flight Board sees good potential in your abilities."},
    {50, Pay::Raise, 1.05, "The Flight Board accepts your performance and gives you a raise of $",
     " to cover inflation and training classes.",
     "You currently have a rating of Pilots Apprentice. You can be trusted to acceptably operate some flights as "
     "pilot in command."},
    {35, Pay::Keep, 1.0,
     "The Flight Board not happy with your performance and hesitantly sets your yearly salary at $",
     ". They have a take it or leave it attitude towards you.",
     "You currently have a rating of Student. Without additional training you may not be able to continue your "
     "career in aviation."},
    {INT32_MIN, Pay::Cut, 0.85, "The Flight Board is embarrassed about your performance and decides to reduce your "
                                "salary to $",
     " in hope that it will make other careers more attractive to you.",
     "You currently have a rating of Incapable. The Flight Board considers you a very high risk pilot and they fear "
     "having you in their organization."},
};

}  // namespace

int32_t band_amount(int32_t average) {
  // A value above 100 adds nothing, so it does not get the top amount of the first row.
  if (average > 100) return 0;
  for (const Band& b : kBands)
    if (average > b.above) return b.amount;
  return -2000;
}

Verdict review_verdict(int32_t total, int32_t salary, int32_t adjust) {
  Verdict v;
  v.salary = salary;
  // The default verdict keeps the old salary with matched false, so reviewed_record leaves the
  // salary text and the rank as they were.
  if (total > 100) return v;
  for (const Rank& rank : kRanks) {
    if (total <= rank.above) continue;
    // scaled is used only for Raise and Cut. Example: salary 30000 and total 80 give Captain at
    // 1.15, so scaled is 34500. With an adjust of 1200 the new salary is 35700 and the message
    // shows 5700.
    const int32_t scaled = num::cint(double(salary) * rank.factor);
    int64_t shown = salary;
    switch (rank.pay) {
      case Pay::Raise:
        v.salary = num::cint(double(scaled) + adjust);
        // The difference is taken in 64 bits so that a large adjustment cannot overflow the
        // subtraction.
        shown = int64_t(v.salary) - salary;  // the raise
        break;
      case Pay::Keep:
        break;
      case Pay::Cut:
        v.salary = scaled;
        // For a cut the message shows the reduced salary itself, not the amount removed. For Keep,
        // shown stays the unchanged salary.
        shown = scaled;
        break;
    }
    v.matched = true;
    v.message = QLatin1String(rank.before_amount) + num::str(double(shown)) + QLatin1String(rank.after_amount);
    v.title = QLatin1String(rank.title);
    return v;
  }
  return v;
}

CareerRecord reviewed_record(const CareerRecord& before, const Verdict& verdict) {
  CareerRecord after = before;
  after.Avg = {};
  after.SegmentsLeft = 100;
  after.PeriodFlights = 0;
  // An unmatched verdict still starts a new period, but it keeps the salary and rank lines exactly
  // as they were read.
  if (verdict.matched) {
    after.Salary = num::str_field(verdict.salary);
    after.RatingText = verdict.title;
  }
  return after;
}

}  // namespace sv
