#pragma once
// The project-wide records: the state that several windows and subsystems
// share. One thread touches them, so there are no locks.
#include "shared/atc_state.h"
#include "shared/load_region.h"
#include "shared/parms.h"
#include "shared/route.h"
#include "shared/station_list.h"
#include "shared/waypoint_store.h"
#include "shared/window_flags.h"
#include "shared/wps_cursor.h"
#include "shared/wx_flags.h"

namespace sv {

struct ProgramState {
  Parms parms;
  Route route;
  ActiveLeg leg;
  AtcDialogue atc;
  FlightRatings ratings;
  WxImportFlags wx;
  CustomWinds winds;
  CustomTemps temps;
  WindowFlags windows;
  StationList stations;
  WaypointStore waypoints;
  LoadRegion region;
  WpsCursor wps;
  QString CommandLine;        // the argument text after the program name
  int16_t ProFlightMode = 0;  // 1: the ProFlight compatibility module is installed and selected
  int16_t CloudTexState = 3;  // FSClouds texture temperature class chosen last; 3 at start-up
};

}  // namespace sv
