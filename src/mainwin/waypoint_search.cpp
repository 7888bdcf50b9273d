/*
 * Runs the main window's waypoint search on the shared WPS cursor in ctx.state.wps and writes each
 * result into the model's FoundWayp. It tracks three enabled flags and emits enabledChanged
 * whenever one of them is set.
 */
#include "mainwin/waypoint_search.h"

#include "planning/wps_search.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

// A change of the search text enables Find, a change of the result enables
// Next; neither picture is disabled again.
WaypointSearch::WaypointSearch(Context& ctx)
    : ctx_(ctx), watch_(ctx.zaz, [this](Zaz::Field f) {
        // Only FWP and FoundWayp have a flag; a change to any other field is ignored.
        bool* picture = f == Zaz::FWP ? &find_picture_ : f == Zaz::FoundWayp ? &next_picture_ : nullptr;
        // A flag already on stays on without a second signal.
        if (!picture || *picture) return;
        *picture = true;
        emit enabledChanged();
      }) {}

void WaypointSearch::set_next_enabled(bool on) {
  next_enabled_ = on;
  emit enabledChanged();
}

void WaypointSearch::Command21_Click() {
  WpsCursor& cursor = ctx_.state.wps;
  // Find opens the cursor each time; Next continues on the same cursor without opening it.
  wps_open(cursor);
  QString error;
  switch (wps_find_first(ctx_.folder, cursor, ctx_.zaz.text(Zaz::FWP), &error)) {
    case WpsFind::Found:
      ctx_.zaz.set_text(Zaz::FoundWayp, wps_match_text(*cursor.current));
      set_next_enabled(true);
      break;
    case WpsFind::NotFound:
      ctx_.zaz.set_text(Zaz::FoundWayp, QStringLiteral("Not Found"));
      set_next_enabled(false);
      break;
    case WpsFind::Failed:
      set_next_enabled(false);
      // FoundWayp keeps its last text; only Next is turned off.
      ctx_.box.show(QStringLiteral("The navigation table cannot be searched: %1").arg(error),
                    QLatin1String(kAppTitle), Buttons::Ok);
      break;
  }
}

void WaypointSearch::Command22_Click() {
  // When the search fails, the text and Next are left as they were.
  ctx_.hooks.hourglass(true);
  WpsCursor& cursor = ctx_.state.wps;
  switch (wps_find_next(ctx_.folder, cursor)) {
    case WpsFind::Found: ctx_.zaz.set_text(Zaz::FoundWayp, wps_match_text(*cursor.current)); break;
    case WpsFind::NotFound:
      ctx_.zaz.set_text(Zaz::FoundWayp, QStringLiteral("No more matches."));
      set_next_enabled(false);
      break;
    case WpsFind::Failed: break;  // ends quietly
  }
  ctx_.hooks.hourglass(false);
}

}  // namespace sv
