/*
 * Reads a weather column as a number, whether it holds a double or a formatted text.
 */
#include "shared/plan_records.h"

#include "shared/num.h"

namespace sv {

double PlanWxEntry::number(int column) const {
  const PlanWxValue& v = value(column);
  if (const double* d = std::get_if<double>(&v)) return *d;
  return num::parse(std::get<QString>(v)).value_or(0.0);
}

}  // namespace sv
