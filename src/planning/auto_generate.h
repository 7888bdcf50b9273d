#pragma once
// The route of the plan editor's "Auto-Generate": from the departure, a
// probe moves one step towards the arrival; the nearest navaid of a ticked
// type that lies in the arrival's compass quadrant (and is not the point
// chosen last) becomes the next route point, and the probe continues from
// there until the arrival is within one step.
#include "shared/route.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace sv {

struct WaypointStore;

// The step length of the "Approx Dist." box, whole miles from 20 to 200. A
// text that is no number becomes "50" (and the step 50); nothing when the
// number does not fit 16 bits.
std::optional<int> auto_generate_step(QString& wdst);

// Which store types may become route points.
struct RouteTypes {
  bool vor = true;  // "V"
  bool ndb = false; // "N"
  bool way = false; // "W"
  bool any() const { return vor || ndb || way; }
};

struct GeneratedPoint {
  QString name;
  LatLon pos;
};

struct GeneratedRoute {
  QList<GeneratedPoint> points;  // between departure and arrival
  bool failed = false;       // a hop found no navaid, the route grew too long, or a course failed
};

// At most this many points between departure and arrival (a plan of 201 rows).
inline constexpr int kMostGeneratedPoints = 199;

// The route from `depart` towards `arrive`; `yield` runs after every hop.
GeneratedRoute generate_route(const WaypointStore& store, LatLon depart, LatLon arrive, int step,
                              RouteTypes types, const std::function<void()>& yield = {});

}  // namespace sv
