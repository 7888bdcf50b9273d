#pragma once
// The units a station report speaks in, chosen by the setting UOM ("U", "F"
// or "M", compared exactly), and the numbers of a report in those units. The
// report texts, the plan printout, the map panel and the GPS sentence all
// take their units and numbers from here.
//
//   UOM    heights            distances               temperature  pressure
//   "M"    ft x 0.30497 m     mi x 1.6 " Kilometres."  Celsius      millibars "0000"
//   "F"    feet               mi x 1.6 " Kilometres."  Celsius      millibars "0000"
//   "U"    feet               miles                    Fahrenheit   inches "00.00" (mb x 0.02953)
//   other  feet               miles                    Celsius      millibars "0000"
#include <QString>

namespace sv {

struct ReportUnits {
  double height_factor = 1;    // feet to the height unit (0.30497 for metres)
  QString height_word;         // " feet." or " metres."
  double distance_factor = 1;  // statute miles to the distance unit (1.6 for kilometres)
  QString distance_word;       // " miles." or " Kilometres."
  bool fahrenheit = false;     // temperatures as stored ("U"); Celsius otherwise
  bool inches = false;         // pressures in inches of mercury ("U"); millibars otherwise

  static ReportUnits from_uom(const QString& uom);
};

inline constexpr double kInchesPerMillibar = 0.02953;

// A cloud base (feet above sea level) above the station's elevation, in the
// height unit, as a whole number: the floor, so a base below the station is negative.
int report_height(double base, double elevation, const ReportUnits& units);
// The temperature of a Fahrenheit value: as stored for "U", else whole degrees Celsius.
QString report_temperature(double fahrenheit, const ReportUnits& units);
// The visibility in the distance unit, capped at `unlimited` miles before the
// conversion, in its shortest form ("11.2", "0.4", "80").
QString report_visibility(double miles, double unlimited, const ReportUnits& units);
// The pressure of a millibar value: inches through "00.00" for "U", else millibars through "0000".
QString report_pressure(double millibars, const ReportUnits& units);

}  // namespace sv
