#pragma once
// The start the flying commands (fly, atc, gps) share: the route from
// --plan FILE.fpl (loaded as the main window's Load does) or --route FILE (a
// route list), with --weather METARFILE imported first, and the flight's
// clock text.
#include "driver/route_list.h"

#include <QString>
#include <functional>

namespace sv {

struct Driven;
struct DriverArgs;

class FlightSetup {
 public:
  // Checks --plan/--route and reads a route list; false after a message
  // beginning "svdrive COMMAND:".
  bool read(Driven& d, const DriverArgs& args, const QString& command);
  // The program's start (with the marker file "blue.txt"), then `before_load`
  // (the weather log of fly), the weather import and the plan load or the route. False after a message;
  // status() then holds the exit status.
  bool load(Driven& d, const DriverArgs& args, const std::function<void()>& before_load = {});

  bool plan() const { return plan_; }
  int status() const { return status_; }

 private:
  QString command_;
  bool plan_ = false;
  RouteList list_;
  int status_ = 2;
};

// Simulated time as the flying commands print it: "1:05:09".
QString flight_clock(qint64 ms);

// The simulated time from now on, in that form.
std::function<QString()> flight_elapsed(Driven& d);

}  // namespace sv
