#pragma once
// The import of a plan's custom weather: the entries 0 to PlanWxCount - 1 of
// PlanWx replace every Weather row (identified by their four-digit entry
// numbers) and the station list (state code "FW", country "Manual Weather"),
// completed by the derivation pass with the plan's random temperature steps;
// then the random variation is armed, the count is reported and the waypoint
// store is rebuilt. The rows land in one transaction: an import the database
// refuses keeps the previous weather, station list and store.
//
// The caller holds the file slot, so no other import starts inside this
// one's yields.
#include "weather/weather_row.h"

#include <QDateTime>

namespace sv {

struct Context;
struct PlanWxEntry;

// The Weather row of one entry, before the derivation pass.
WeatherRow plan_weather_row(const PlanWxEntry& entry, const QDateTime& now);

// True when the plan's weather is in the database.
bool import_plan_wx(Context& ctx);

}  // namespace sv
