#pragma once
// One line of a METAR report file taken apart into the values of one weather
// row, in the fixed group order the reports follow:
//   KATL 121853Z 27010G18KT 10SM FEW040 SCT250 22/14 A3002 RMK AO2
// optionally after "METAR" and one more character. Every text test is
// case-sensitive; a group that does not read as a number leaves its value as
// it was (normally the start value). Cloud coverages and layer thicknesses
// are drawn from the program's generator.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace sv {

class Random;

// Groups past this many are dropped and never read.
inline constexpr int kMaxMetarGroups = 50;

struct MetarReport {
  QString station;       // the line's first four characters
  int32_t wind_dir = 0;  // degrees; 0 for a variable wind
  int32_t wind_speed = 0;  // knots (kilometre and metre-per-second winds are converted)
  bool gusty = false;
  int16_t temperature = 27;  // whole degrees as the report gives them
  double visibility = 100;   // statute miles
  double layer1_base = 0, layer1_top = 0;
  int32_t layer1_coverage = 0;  // eighths
  int32_t layer2_base = 0, layer2_top = 0;
  int32_t layer2_coverage = 0;
  double pressure = 1000.0;  // millibars
  bool visibility_varies = false;
  bool thunder = false;
  int32_t precip = 0;  // 0 none, 1-3 drizzle or mist, 4-6 rain or snow, 7-9 thunderstorm
};

// The report of one line; nothing for a line that gives no row (not a report,
// or a report without a wind group).
std::optional<MetarReport> parse_metar_line(QStringView line, Random& random);

}  // namespace sv
