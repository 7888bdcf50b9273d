#pragma once
// The main window's plan Save and Load (the hidden buttons Command13 and
// Command14). Save writes the route, with the Weather section of the plan it
// was loaded from, to a plan file. Load reads and checks the whole file
// before it changes anything, asks before it takes over the plan's custom
// weather, replaces the route and the ATC message slots, sends the plan at
// once with Quick Send or in career mask mode, and ends with the plan's
// weather import or the waypoint store load. In ProFlight mode it also takes
// the outside planner's plans, converted into a plan file of ours first.
#include "planning/plan_file.h"

namespace sv {

struct Context;

inline constexpr auto kPlanOpenFilter = "Flight Plan (*.fpl)|*.fpl";
inline constexpr auto kPlanOrProFlightFilter = "Flight Plan (*.fpl)|*.fpl|ProFlight Plan (*.pfp)|*.pfp";
inline constexpr auto kProFlightPlanFilter = "ProFlight Plan (*.pfp)|*.pfp";
inline constexpr auto kLoadInCareerMaskQuestion =
    "You are currently in the ATC Career mode with the screen mask applied. The flight plan will be automatically "
    "sent to FS98 and the screen mask will appear. Do you want to continue?";
inline constexpr auto kCustomWeatherQuestion =
    "Custom weather is detected in this flight plan. If you load custom weather it will overwrite all current "
    "weather data in the database, including weather loaded from a METAR file. Are you sure you want to use the "
    "custom weather?";

// Each returns true when the file was written, or the plan taken into the route.
bool save_plan(Context& ctx);  // Command13 "Save"
// Command14 "Load"; `planner_plans` (the right button in ProFlight mode)
// offers the outside planner's plans alone, from its ATC folder.
bool load_plan(Context& ctx, bool planner_plans = false);

}  // namespace sv
