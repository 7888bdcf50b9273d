#pragma once
// The project-wide records: the state that several windows and subsystems
// share. One thread touches them, so there are no locks.
#include "shared/atc_state.h"
#include "shared/display_state.h"
#include "shared/getmet_values.h"
#include "shared/load_region.h"
#include "shared/parms.h"
#include "shared/plan_records.h"
#include "shared/proflight_link.h"
#include "shared/route.h"
#include "shared/station_list.h"
#include "shared/waypoint_store.h"
#include "shared/window_flags.h"
#include "shared/wps_cursor.h"
#include "shared/wx_flags.h"

#include <QList>

namespace sv {

struct ProgramState {
  Parms parms;
  // Saves may write the settings file from `parms`: they were read from it
  // whole (or there was none yet), or the user chose in Settings to replace
  // a file that could not be read. Until then a window's save leaves it be.
  bool parms_writable = false;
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
  DisplayState display;
  LoadRegion region;
  WpsCursor wps;
  GetMetarValues getmet;
  QString CommandLine;        // the argument text after the program name
  // The closest station's weather as one sentence, written whole by the GPS
  // window and the gauge feed; the GPS window's weather line scrolls it.
  QString WxReportText;

  // The custom weather and ATC messages of the plans loaded. PlanWxCount is
  // the number of entries of PlanWx in use (0: none), for every user.
  std::array<PlanWxEntry, kPlanWxEntries> PlanWx;
  int16_t PlanWxCount = 0;
  std::array<PlanAtcSlot, kPlanAtcSlots> PlanAtc;
  // The Weather section of the plan the route was loaded from, taken or not;
  // the main window's Save writes it back with the route.
  QList<PlanWxEntry> RouteWx;
  int16_t PlanWxLoaded = 0;      // -1 once the last plan load took over the plan's weather
  QString PlanTitle;             // file name of the plan last chosen to load
  int16_t AdventureStarted = 0;  // 1 once the ProFlight adventure compiler was started
  int16_t ProFlightMode = 0;  // 1: the ProFlight compatibility module is installed and selected
  ProFlightLink proflight;
  int16_t CloudTexState = 3;  // FSClouds texture temperature class chosen last; 3 at start-up
};

}  // namespace sv
