#include "planning/gps_data.h"

#include "shared/great_circle.h"

#include <cmath>

namespace sv {

namespace {

// Radians: stands in for a destination latitude or a difference of longitude of exactly 0.
constexpr double kTinyAngle = 1e-8;

double east_of_greenwich(double lon) { return lon < 0 ? lon + 360 : lon; }

}  // namespace

int compass_quadrant(double course) {
  if (course < 90) return 1;
  if (course < 180) return 2;
  if (course < 270) return 3;
  return 4;
}

std::optional<GpsLeg> gps_leg(double from_lat, double from_lon, double to_lat, double to_lon) {
  const double lon1 = east_of_greenwich(from_lon), lon2 = east_of_greenwich(to_lon);
  // One point twice: rounding could push the cosine past 1, where the steps have no answer.
  if (from_lat == to_lat && lon1 == lon2) return GpsLeg{};
  // Napier's rules on the triangle of the pole and the two points, split by
  // the arc from the second point square to the first point's meridian.
  const double phi1 = from_lat / kDegPerRad;
  double phi2 = to_lat / kDegPerRad;
  double delta = lon1 - lon2;  // above 0: the second point lies west of the first
  if (std::abs(delta) > 180) delta += delta >= 0 ? -360 : 360;
  double a = std::abs(delta) / kDegPerRad;
  if (phi2 == 0) phi2 = kTinyAngle;
  const double b = std::atan(std::cos(a) / std::tan(phi2));
  if (a == 0) a = kTinyAngle;  // after b, which takes the true difference
  const double side = (kHalfPi - phi1) - b;
  if (std::cos(b) == 0 || std::sin(b) == 0) return std::nullopt;
  const double c = std::sin(phi2) * std::cos(side) / std::cos(b);  // the cosine of the arc
  if (c == 0) return std::nullopt;
  double d = std::atan(std::sqrt(1 - c * c) / c);
  if (d < 0) d += 2 * kHalfPi;
  const double e = std::atan((1 / std::tan(a)) * std::sin(side) / std::sin(b));
  double h = 90 - e * kDegPerRad;
  if (delta > 0) h = 360 - h;
  if (h < 0) h += 360;
  if (h > 360) h -= 360;
  const GpsLeg leg{h, d * kDegPerRad * 60};
  if (!std::isfinite(leg.course) || !std::isfinite(leg.dist_nm)) return std::nullopt;
  return leg;
}

std::optional<double> GET_GPS_DATA(double from_lat, double from_lon, double to_lat, double to_lon,
                                   const QString& kind) {
  const bool course = kind == u"H";
  if (!course && kind != u"D") return std::nullopt;
  const auto leg = gps_leg(from_lat, from_lon, to_lat, to_lon);
  if (!leg) return std::nullopt;
  return course ? leg->course : leg->dist_nm;
}

}  // namespace sv
