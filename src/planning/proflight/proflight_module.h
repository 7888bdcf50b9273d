#pragma once
// The compatibility module: a script in the planner's module folder that sets
// visibility, runway wind and cloud base for positions 0 to 52 of the plan
// being compiled, and default values for any later position. 230 lines.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace sv {

struct ProFlightLink;

// One position's three values.
struct ModuleValues {
  double vis = 40;        // gVis: miles
  int32_t winds = 10;     // RwyWinds: degrees
  int32_t clouds = 5000;  // RwyClouds: feet above the station
};

inline constexpr int kModulePositions = 53;  // positions 0 to 52

// The module's lines: `indent` blanks before each value line (4 in the
// default module, 5 in a module filled with weather).
QStringList module_lines(const std::array<ModuleValues, kModulePositions>& positions, int indent);

// The module a detection installs: the default values everywhere.
QStringList default_module_lines();

// The module of an adventure (ProFlight_Module): position 0 exactly as its
// weather stands; in positions 1 to 52 a visibility, wind or cloud base of 0
// is replaced, in the lists themselves, by the default.
QStringList weather_module_lines(ProFlightLink& link);

}  // namespace sv
