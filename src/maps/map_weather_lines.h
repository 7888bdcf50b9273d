#pragma once
// The four weather lines of a weather station picked on the moving map: its
// two cloud layers above its own ground, its surface wind, and its
// temperature with the visibility, in the units of the setting UOM (heights
// in feet for "F", as every other report of the program shows them).
#include <QString>
#include <array>

namespace sv {

struct Parms;
struct WeatherRow;

using MapWeatherLines = std::array<QString, 4>;

MapWeatherLines map_weather_lines(const WeatherRow& row, int station_elevation_ft, const Parms& parms);

}  // namespace sv
