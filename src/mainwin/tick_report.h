#pragma once
// What one navigation tick did, for the headless driver and the tests.
#include <QString>
#include <optional>

namespace sv {

struct TickReport {
  bool connected = true;
  QString switched_to;  // the new active point's name, empty when no switch happened
  std::optional<double> heading, altitude, airspeed, mach;  // autopilot targets sent
};

}  // namespace sv
