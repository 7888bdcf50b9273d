#pragma once
// The start-up's look for the outside planner ProFlight 98, and the start of
// its adventure compiler.
//
// ProFlight_Detect: with the planner installed ("FS Dir" set), ProFlight mode
// is on when "Skyvane98.mod" is both selected as one of the planner's three
// custom modules and present in its module folder (names compared exactly).
// Otherwise the default module is written and the user is asked: OK starts
// the planner's ATC configuration ("ProFlightATC.exe /O") and ends the
// program; Cancel leaves the marker "ProFlt.key", which keeps the detection
// off. Any failure once FS Dir is known ends the detection quietly; a
// registry that cannot be read ends it with a notice.
#include <QString>

namespace sv {

struct Context;

inline constexpr auto kProFlightDetected =
    "ProFlight 98 has been detected on your system.  To use ProFlight with Skyvane 98, a Module will need to be "
    "installed and configured.  We will now open the ProFlight ATC configuration window.  Please select the Modules "
    "tab and highlight Skyvane98.mod as one of your custom modules. You will also need to select 'Use an External "
    "Weather Generator' from the options tab.  Restart Skyvane 98 after you make these settings.  You can select "
    "Cancel to disable ProFlight compatibilty mode.";
inline constexpr auto kProFlightDisabled =
    "You have elected to disable ProFlight mode for Skyvane 98.  To reactivate ProFlight mode, you will need to "
    "delete the 'ProFlt.key' file from your Skyvane 98 root directory.";

// False when the program must end (the planner's configuration was started).
bool ProFlight_Detect(Context& ctx);

// Starts the planner's compiler on the plan PlanTitle ("/c,ATC folder/,title",
// one argument) and sets AdventureStarted. A title holding "," would split
// that argument and is refused. False and a reason when nothing was started.
bool ProFlight_Compile(Context& ctx, QString* error);

}  // namespace sv
