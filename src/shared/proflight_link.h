#pragma once
// The link with the outside flight planner ProFlight 98: its ATC folder, the
// plan file the last conversion wrote, and the weather of each position of
// that plan as the compatibility module carries it. ProFlightMode, PlanTitle
// and AdventureStarted are in ProgramState beside it.
#include <QString>
#include <array>
#include <cstdint>

namespace sv {

// Positions 0 to 100 of a converted plan's "Alternate Section".
inline constexpr int kAltPositions = 101;

struct ProFlightLink {
  QString ProFlightDir;  // the planner's ATC folder: the Load's folder for planner plans
  QString ProFlightFpl;  // the flight plan file the conversion writes into the program folder
  // Per position: "ID-Name, State" of the closest station (the first empty one
  // ends the list), its wind direction, visibility (miles) and cloud base
  // above the station (feet).
  std::array<QString, kAltPositions> AltStation;
  std::array<int16_t, kAltPositions> AltWindDir{};
  std::array<double, kAltPositions> AltVis{};
  std::array<int32_t, kAltPositions> AltCloudBase{};
};

}  // namespace sv
