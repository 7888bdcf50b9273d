#pragma once
// The four-line weather brief of a picked weather station: the two cloud
// layers above the station's ground, the surface wind, and the temperature
// with the visibility, in the units of the settings (heights in metres for
// both metric settings, "F" included).
#include <QString>
#include <array>
#include <optional>

namespace sv {

struct Context;
struct Parms;
struct WeatherRow;

using WeatherBrief = std::array<QString, 4>;

WeatherBrief weather_brief(const WeatherRow& row, int station_elevation_ft, const Parms& parms);

// The station's row and elevation from the database; nothing when the
// station has no Weather row or the database cannot be read.
std::optional<WeatherBrief> read_weather_brief(Context& ctx, const QString& station);

}  // namespace sv
