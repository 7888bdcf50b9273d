#pragma once
// The one way the map planner and its go-to window add points to the main
// window's route: store entries appended after the last row, with the
// planner's altitude and speed texts. Everything is checked first (room for
// all of them, both numbers, the lists matching Route); then the lists, Route
// and the active leg change together. A refused append changes nothing and
// says why in a message.
#include <QList>
#include <QString>

namespace sv {

struct Context;

enum class RouteAppend {
  Appended,
  NoEntry,        // no entry, or an index outside the store: nothing to add, no message
  Full,           // the points do not all fit: the full-plan message
  InvalidEntry,   // the altitude or the speed is not a number: "Invalid entry."
  ListsMismatch,  // the lists and Route disagree on the rows: nothing is added
};

struct RouteAppendRequest {
  QList<int> entries;  // store indices, appended in this order
  QString alt, spd;    // the altitude and speed boxes as typed
  // The planner's own: the distances to the active and next point restart
  // while the first row of the route list is selected.
  bool restart_distances = false;
};

// On success the active point moves to the leg's origin (PrevWpt and
// PrevName); a route without a target takes the first entry as its target,
// and an empty route's first new row becomes the active point by name.
RouteAppend append_to_route(Context& ctx, const RouteAppendRequest& request);

}  // namespace sv
