#pragma once
// The driver's plain route list: one point a line, "name, latitude,
// longitude, altitude hold, speed hold" (signed degrees; blank lines and
// lines starting with '#' are skipped).
#include "planning/plan_file.h"

#include <QList>
#include <QString>

namespace sv {

struct RouteList {
  QList<PlanPoint> points;
  QString error;  // the first fault found, with its line number; empty when the file is good
};

RouteList read_route_list(const QString& path);

}  // namespace sv
