#pragma once
// The conversion of an outside planner's plan (.pfp) for the main window's
// Load: the speeds of the planner's first mission's aircraft, the plan file
// written into the program folder (ProFlightFpl, replacing an existing one
// only after a Yes), the planner's plan marked as converted (its second line
// "1"), and, on request, an adventure compiled with our weather.
#include <QString>
#include <optional>

namespace sv {

struct AircraftSpeeds;
struct Context;

inline constexpr auto kCompileQuestion =
    "Your ProFlight plan has been converted.  Would you like to compile an adventure using the converted plan at "
    "this time?  If you do not compile an adventure now you will need to re-convert the flight plan later if you "
    "want to use it with an adventure.";
inline constexpr auto kNoWeatherForAdventure =
    "Weather has not been loaded.  A ProFlight adventure can not be compiled until weather has been completely "
    "loaded into Skyvane 98. Please load weather and try again.";

// The climb, cruise and descent speeds of the aircraft of the mission with
// the lowest "Flight ID" in the planner's database (an SQLite file).
std::optional<AircraftSpeeds> read_aircraft_speeds(const QString& database, QString* error);

enum class Converted { Done, Declined, Failed };

// Converts the plan at `pfp_path` into ProFlightFpl. Declined: the user kept
// an existing plan file of that name. Failed: `error` says what failed; what
// was written before stays.
Converted ProFlight_Convert(Context& ctx, const QString& pfp_path, QString* error);

}  // namespace sv
