#pragma once
// The driver's plain route list: one point a line, "name, latitude,
// longitude, altitude hold, speed hold" (signed degrees; blank lines and
// lines starting with '#' are skipped).
#include <QList>
#include <QString>

namespace sv {

struct Context;

struct RoutePoint {
  QString name;
  double lat = 0, lon = 0;
  QString alt, spd;  // as written; they go into the lists as text and into Route as numbers
  double alt_value = 0, spd_value = 0;
};

struct RouteList {
  QList<RoutePoint> points;
  QString error;  // the first fault found, with its line number; empty when the file is good
};

RouteList read_route_list(const QString& path);

// Replaces the route (the three lists and Route) with the points, as a
// loaded plan would; the caller checks that they fit.
void put_route(Context& ctx, const QList<RoutePoint>& points);

}  // namespace sv
