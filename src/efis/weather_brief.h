#pragma once
// The four-line weather brief of a picked weather station: the two cloud
// layers above the station's ground, the surface wind, and the temperature
// with the visibility, in the units of the settings (heights in metres for
// both metric settings, "F" included).
#include <QString>
#include <cstdint>
#include <array>
#include <optional>

namespace sv {

struct Context;
struct Parms;
struct WeatherRow;

using WeatherBrief = std::array<QString, 4>;

// The factors of the picking briefs: heights in metres for both metric
// settings ("M" and "F"), distances in kilometres.
struct BriefFactors {
  double height = 1;
  double distance = 1;
  bool metric = false;
};
BriefFactors brief_factors(const Parms& parms);
// One cloud layer: " SCT", " BKN" or " OVC", `at`, and the base above the
// station's ground (rounded down); empty for a coverage past 8. Any coverage
// below 4 counts as scattered.
QString brief_layer(int32_t coverage, int32_t base, int elevation, double height_factor, QLatin1String at);

WeatherBrief weather_brief(const WeatherRow& row, int station_elevation_ft, const Parms& parms);

// The station's row and elevation from the database; nothing when the
// station has no Weather row or the database cannot be read.
std::optional<WeatherBrief> read_weather_brief(Context& ctx, const QString& station);

}  // namespace sv
