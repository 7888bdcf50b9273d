#pragma once
// The navigation table's coordinate text: latitude DDMMSS and longitude
// DDDMMSS without separators, the hemisphere kept apart (NS 0 is south, any
// other value north; WE below 0 is west, any other value east).
#include "shared/route.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace sv {

struct WpsRow;

// Degrees from the text: D from the first 2 (latitude) or 3 (longitude)
// characters, M from the next two, S from the last two; nothing when a part
// is not a number.
std::optional<double> decode_wps_lat(QStringView lat, int ns);
std::optional<double> decode_wps_lon(QStringView lon, int we);
// Both, for a row (the found waypoint's position).
std::optional<LatLon> wps_position(const WpsRow& row);

// The whole degrees the region filters use: the value of the leading 2 or 3
// characters, without the hemisphere; nothing when they are not a number.
std::optional<int> wps_lat_degrees(QStringView lat);
std::optional<int> wps_lon_degrees(QStringView lon);

// Text and hemisphere for signed degrees, the seconds rounded to whole ones.
struct WpsCoord {
  QString text;
  int16_t hemisphere = 0;  // -1 north or west, 0 south or east
};
WpsCoord encode_wps_lat(double lat);
WpsCoord encode_wps_lon(double lon);

}  // namespace sv
