/*
 * Carries out the Go to window's four buttons. Find and Next search through the shared WPS cursor
 * and write into the box through set_text, while Go To and Add to Plan look up point_name of the
 * box in the waypoint store.
 */
#include "maps/goto_point.h"

#include "mainwin/route_append.h"
#include "maps/map_planner.h"
#include "planning/wps_search.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_state.h"

namespace sv {

namespace {

const QString kNotFound = QStringLiteral("Not Found");

void tell(Context& ctx, const QString& text) { ctx.box.show(text, QLatin1String(kAppTitle), Buttons::Ok); }

// The store entries whose name is exactly `name`, in store order.
QList<int> entries_named(const WaypointStore& store, const QString& name) {
  QList<int> found;
  // An empty name matches nothing, so the caller reports kNotLoaded.
  if (name.isEmpty()) return found;
  // Store indices run from 1 to WaypCount, and column 1 of each entry holds its name.
  for (int i = 1; i <= store.WaypCount; ++i)
    if (store.WaypText[i][1] == name) found.append(i);
  return found;
}

}  // namespace

QString GotoPoint::point_name(const QString& text) {
  // "ABC-V" gives "ABC"; a text of "-" alone, being shorter than two characters, gives an empty
  // name.
  if (!text.contains(u'-')) return text;
  return text.size() < 2 ? QString() : text.left(text.size() - 2);
}

void GotoPoint::set_text(const QString& text) {
  text_ = text;
  // Every write enables Find, including the ones Find and Next make themselves.
  find_enabled_ = true;
}

void GotoPoint::Command1_Click() {
  WpsCursor& cursor = ctx_.state.wps;
  wps_open(cursor);
  QString error;
  switch (wps_find_first(ctx_.folder, cursor, text_, &error)) {
    // Find shows the bare Name, while Next shows wps_match_text.
    case WpsFind::Found: set_text(cursor.current->Name); break;
    case WpsFind::NotFound: set_text(kNotFound); break;
    case WpsFind::Failed:
      tell(ctx_, QStringLiteral("The navigation table cannot be searched: %1").arg(error));
      // Returning here skips enabling Next.
      return;
  }
  next_enabled_ = true;
}

void GotoPoint::Command2_Click() {
  ctx_.hooks.hourglass(true);
  WpsCursor& cursor = ctx_.state.wps;
  switch (wps_find_next(ctx_.folder, cursor)) {
    case WpsFind::Found: set_text(wps_match_text(*cursor.current)); break;
    case WpsFind::NotFound: set_text(kNotFound); break;
    case WpsFind::Failed: break;  // ends quietly
  }
  ctx_.hooks.hourglass(false);
}

void GotoPoint::Command3_Click() {
  const WaypointStore& store = ctx_.state.waypoints;
  const QList<int> found = entries_named(store, point_name(text_));
  if (found.isEmpty()) return tell(ctx_, QLatin1String(kNotLoaded));
  PlannerState& planner = planner_.state();
  // Each entry of the name moves the centre, so the last one holds it.
  for (int i : found) {
    // Checked for each entry: when it fails, the loop returns before the redraw, so the centres
    // already set for earlier entries stay in the state without being drawn.
    if (!pan_from_aircraft(ctx_, planner)) return;  // no position: quietly nothing
    planner.PlannerCentreLat = store.WaypPos[i][0];
    planner.PlannerCentreLon = store.WaypPos[i][1];
  }
  planner_.redraw_map();
}

void GotoPoint::Command4_Click() {
  const QList<int> found = entries_named(ctx_.state.waypoints, point_name(text_));
  if (found.isEmpty()) return tell(ctx_, QLatin1String(kNotLoaded));
  // The map is redrawn only when the append succeeds.
  if (append_to_route(ctx_, {found, planner_.Text13, planner_.Text14, false}) == RouteAppend::Appended)
    planner_.redraw_map();
}

}  // namespace sv
