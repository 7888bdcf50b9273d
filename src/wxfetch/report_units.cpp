/*
 * Builds the unit set from the UOM code, and formats the report's heights, temperatures,
 * visibilities and pressures in it through the num helpers.
 */
#include "wxfetch/report_units.h"

#include "shared/num.h"

namespace sv {

ReportUnits ReportUnits::from_uom(const QString& uom) {
  ReportUnits u;
  const bool metres = uom == u"M";
  // "M" implies kilometres as well as metres; "F" changes only distances; "U" alone keeps
  // Fahrenheit and inches.
  const bool kilometres = metres || uom == u"F";
  u.height_factor = metres ? 0.30497 : 1.0;
  u.height_word = metres ? QStringLiteral(" metres.") : QStringLiteral(" feet.");
  u.distance_factor = kilometres ? 1.6 : 1.0;
  u.distance_word = kilometres ? QStringLiteral(" Kilometres.") : QStringLiteral(" miles.");
  u.fahrenheit = uom == u"U";
  u.inches = u.fahrenheit;
  return u;
}

int report_height(double base, double elevation, const ReportUnits& units) {
  // Example: base 3500, elevation 1026, metres: 2474 × 0.30497 = 754.5, floored to 754.
  return num::int_floor((base - elevation) * units.height_factor);
}

QString report_temperature(double fahrenheit, const ReportUnits& units) {
  return units.fahrenheit ? num::str(fahrenheit) : QString::number(num::celsius(fahrenheit));
}

QString report_visibility(double miles, double unlimited, const ReportUnits& units) {
  // The cap applies in miles: 60 miles with unlimited 50 and kilometres give 50 × 1.6 = "80".
  return num::str((miles > unlimited ? unlimited : miles) * units.distance_factor);
}

QString report_pressure(double millibars, const ReportUnits& units) {
  return units.inches ? num::mask(millibars * kInchesPerMillibar, 2, 2) : num::mask(millibars, 4, 0);
}

}  // namespace sv
