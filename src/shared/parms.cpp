#include "shared/parms.h"

namespace sv {

void Parms::set_twins() {
  const auto tf = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
  WindText = tf(Wind == -1);
  ATConText = tf(ATCon == -1);
  AutoActText = tf(AutoAct == QLatin1String("True"));
}

}  // namespace sv
