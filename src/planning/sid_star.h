#pragma once
// Departure (.sid) and arrival (.str) routes put into a route that is there:
// a SID's points go to the top in file order, a STAR's after the last row.
// Every line of the file must be a plan line; the first line that is not one,
// or that finds the route full, ends the insertion with "Error loading file."
// and the lines before it stay inserted. The same command serves the main
// window's route and the plan editor's rows through the target's insert.
#include "planning/plan_file.h"

#include <QStringList>
#include <functional>

namespace sv {

struct Context;

enum class SidStarKind { Sid, Star };

inline constexpr auto kSidFilter = "SID File (*.sid)|*.sid";
inline constexpr auto kStarFilter = "STAR File (*.str)|*.str";
inline constexpr auto kSidStarError = "Error loading file.";

// The points of the lines up to the first that cannot be taken, at most
// `room` of them; `failed` when a line could not be taken, `full` when that
// line was a plan line for which the route had no room.
struct RoutePoints {
  QList<PlanPoint> points;
  bool failed = false;
  bool full = false;
};
RoutePoints read_route_points(const QStringList& lines, int room);

// A route to insert into: its row count and its insertion of points at an index.
struct SidStarTarget {
  int rows = 0;
  std::function<void(int at, const QList<PlanPoint>& points)> insert;
};

// Asks for the file, reads it and inserts what it can; the number of rows inserted.
int insert_sid_star(Context& ctx, SidStarKind kind, const SidStarTarget& target);

}  // namespace sv
