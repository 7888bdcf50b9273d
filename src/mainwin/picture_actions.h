#pragma once
// The main window's picture buttons that carry logic of their own: the
// weather-sending and FSClouds toggles, the instrument buttons and the
// waypoint-store check that several commands run first.
#include <QString>

namespace sv {

struct Context;

inline constexpr auto kSendIsOn =
    "Send to FS98 is currently turned on. This means that data is being sent to FS98 from Skyvane. Would you like "
    "to turn Send to FS98 off?";
inline constexpr auto kSendIsOff =
    "Send to FS98 is currently turned off. This means that no data is being sent to FS98 from Skyvane. Would you "
    "like to turn Send to FS98 on?";
inline constexpr auto kFsCloudsIsOff =
    "FSClouds is currently not in use. Would you like to activate the Skyvane 98 connection to FSClouds?";
inline constexpr auto kFsCloudsIsOn =
    "FSClouds is currently in use. Would you like to cancel the Skyvane 98 connection to FSClouds?";
inline constexpr auto kGaugeIsActive =
    "The GPS Gauge is currently active. Would you like to close GPS Gauge processing?  Also note that only one GPS "
    "type can be open at any time.";
inline constexpr auto kWaypointsNotLoaded = "Waypoints are not yet loaded. We will now load waypoints.";

// "Send to FS98": asks, then switches the weather sending and its label together.
void toggle_weather_sending(Context& ctx);

// "Use FSClouds": asks, then switches the connection. True when the user
// wants it on but no FSClouds folder is known: the locator is to open.
bool toggle_fsclouds(Context& ctx);

// While the waypoint store is not loaded: asks, and on OK loads it. False
// when the user cancels, which ends the command.
bool waypoint_store_check(Context& ctx);

// "GPS": stops the gauge feed when it runs (after asking), else the GPS command.
void gps_picture(Context& ctx);
// "EFIS": the waypoint-store check, then the EFIS kind of the settings.
void efis_picture(Context& ctx);
// "Map": the waypoint-store check, then the map chooser.
void map_picture(Context& ctx);

}  // namespace sv
