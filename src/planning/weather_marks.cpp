/*
 * Turns a station's Weather values into the three waypoint marks by looking them up in two
 * 11-entry colour tables. An index outside 0 to 10 gives an empty result instead of a read past
 * the table.
 */
#include "planning/weather_marks.h"

#include "shared/num.h"
#include "shared/random.h"

namespace sv {

namespace {

constexpr int32_t kCover[11] = {
    rgb(0, 255, 255),   rgb(0, 100, 255),   rgb(0, 0, 255),   rgb(74, 251, 23),
    rgb(19, 179, 11),   rgb(15, 130, 9),    rgb(255, 255, 0), rgb(255, 207, 128),
    rgb(247, 143, 30),  rgb(255, 0, 0),     rgb(255, 255, 255)};

constexpr int32_t kPrecip[11] = {
    0,                  rgb(0, 255, 0),    rgb(0, 255, 0),  rgb(0, 128, 0), rgb(0, 128, 0), rgb(255, 255, 0),
    rgb(255, 255, 0),   rgb(128, 128, 0),  rgb(128, 0, 0),  rgb(255, 255, 255),
    0};  // 10: empty, taken as no precipitation

}  // namespace

std::optional<int32_t> cover_colour(const StationWeather& w) {
  int index = std::max(w.cl1_coverage, w.cl2_coverage);
  // Thunder overrides varying visibility, which in turn overrides coverage: coverages 3 and 6 with
  // both flags set give index 10.
  if (w.visib_vary) index = 9;
  if (w.thunder) index = 10;
  if (index < 0 || index > 10) return std::nullopt;
  return kCover[index];
}

std::optional<int32_t> precip_colour(int precip) {
  if (precip < 0 || precip > 10) return std::nullopt;
  return kPrecip[precip];
}

std::optional<WaypMarks> weather_marks(const StationWeather& w, Random& random) {
  const auto cover = cover_colour(w);
  const auto precip = precip_colour(w.precip);
  if (!cover || !precip) return std::nullopt;
  WaypMarks marks{*cover, *precip, 0};
  if (marks.precip != 0)
    marks.picture = num::int_floor(5.0 * (w.precip - 1) + double(random.next()) * 5.0) + 1;
  return marks;
}

}  // namespace sv
