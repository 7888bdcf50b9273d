/*
 * Turns the navigation table's DDMMSS and DDDMMSS coordinate text into signed degrees and back.
 * decode splits the text into degree, minute and second parts, each read by part, and the latitude
 * and longitude wrappers then apply the hemisphere's sign. dms_text goes the other way from a
 * count of whole seconds and leaves the sign to the hemisphere field.
 */
#include "shared/wps_coords.h"

#include "shared/num.h"
#include "shared/wps_cursor.h"

#include <cmath>

namespace sv {

namespace {

// A part of the text as a number: plain digits read directly (the common
// case, thousands of rows a load), anything else by the number rules.
std::optional<double> part(QStringView text) {
  // An empty part is no number, so a text too short to hold a part fails instead of reading as
  // zero.
  if (text.isEmpty()) return std::nullopt;
  int value = 0;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return num::parse(text.toString());
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

std::optional<double> decode(QStringView view, int degree_digits) {
  const auto d = part(view.left(degree_digits));
  const auto m = part(view.mid(std::min<qsizetype>(degree_digits, view.size()), 2));
  const auto s = part(view.right(2));
  if (!d || !m || !s) return std::nullopt;
  // For "512830": 51 + (28 + 30/60)/60 = 51.475 degrees.
  return *d + (*m + *s / 60.0) / 60.0;
}

std::optional<int> degrees(QStringView text, int digits) {
  const auto d = part(text.left(digits));
  if (!d) return std::nullopt;
  const auto whole = num::to_int32(*d);
  if (!whole) return std::nullopt;
  return int(*whole);
}

QString dms_text(double deg, int degree_digits) {
  // 51.475 degrees is 185310 seconds, split into 51, 28 and 30 and written as "512830". The sign
  // is dropped here and carried by the hemisphere.
  const int32_t total = num::cint(std::abs(deg) * 3600.0);
  return QStringLiteral("%1%2%3")
      .arg(total / 3600, degree_digits, 10, QLatin1Char('0'))
      .arg(total % 3600 / 60, 2, 10, QLatin1Char('0'))
      .arg(total % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::optional<double> decode_wps_lat(QStringView lat, int ns) {
  auto v = decode(lat, 2);
  // NS 0 is south, so only then is the value negated.
  if (v && ns == 0) *v = -*v;
  return v;
}

std::optional<double> decode_wps_lon(QStringView lon, int we) {
  auto v = decode(lon, 3);
  if (v && we < 0) *v = -*v;
  return v;
}

std::optional<LatLon> wps_position(const WpsRow& row) {
  const auto lat = decode_wps_lat(row.Lat, row.NS);
  const auto lon = decode_wps_lon(row.Lon, row.WE);
  if (!lat || !lon) return std::nullopt;
  return LatLon{*lat, *lon};
}

std::optional<int> wps_lat_degrees(QStringView lat) { return degrees(lat, 2); }
std::optional<int> wps_lon_degrees(QStringView lon) { return degrees(lon, 3); }

WpsCoord encode_wps_lat(double lat) { return {dms_text(lat, 2), int16_t(lat < 0 ? 0 : -1)}; }
// A negative longitude gets -1 (west). This is the opposite sense from latitude, where a negative
// value gets 0 (south).
WpsCoord encode_wps_lon(double lon) { return {dms_text(lon, 3), int16_t(lon < 0 ? -1 : 0)}; }

}  // namespace sv
