/*
 * Fills the "True"/"False" twins of three settings and converts altitude holds to feet; set_twins
 * reads Wind, ATCon and AutoAct, so it must follow any change to them.
 */
#include "shared/parms.h"

namespace sv {

void Parms::set_twins() {
  const auto tf = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
  WindText = tf(Wind == -1);
  ATConText = tf(ATCon == -1);
  AutoActText = tf(AutoAct == QLatin1String("True"));
}

std::optional<double> Parms::hold_feet(double hold) const {
  if (UOM == QLatin1String("U") || UOM == QLatin1String("F")) return hold;
  if (UOM == QLatin1String("M")) return hold * kFeetPerMetre;
  return std::nullopt;
}

}  // namespace sv
