/*
 * Installs lambdas on the shared hooks so other code can show, close and colour the two map
 * windows without holding them. The QPointers go null when a window is destroyed, so each hook
 * checks its pointer before use. Destruction quiets the hooks first, then deletes whichever window
 * is still open.
 */
#include "maps/ui/map_windows.h"

#include "maps/ui/map_select_window.h"
#include "platform/ui/dialog_owner.h"
#include "platform/ui/widget_window_host.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/quiet_hooks.h"

namespace sv {

MapWindows::MapWindows(Context& ctx, WidgetWindowHost& host, QObject* parent) : QObject(parent), ctx_(ctx) {
  Hooks& hooks = ctx.hooks;
  hooks.show_Map = [this, &ctx, &host] {
    host.show_one(map_, InstrumentWindow::Map, [&] { return new MapWindow(ctx, host); }, [](MapWindow& w) { w.load(); });
  };
  hooks.unload_Map = [this] {
    if (map_) map_->close();
  };
  hooks.map_T_lit = [this](bool on) {
    if (map_) map_->bar().set_lit(MapBar::kT, on);
  };
  hooks.map_M_lit = [this](bool on) {
    if (map_) map_->bar().set_lit(MapBar::kM, on);
  };
  hooks.show_Map1 = [this, &ctx, &host] {
    host.show_one(
        planner_, InstrumentWindow::Map1, [&] { return new PlannerWindow(ctx, host); },
        [](PlannerWindow& w) { w.load(); });
  };
  hooks.unload_Map1 = [this] {
    if (planner_) planner_->close();
  };
  hooks.show_MapSelect = [&ctx] {
    // exec blocks until the chooser is closed, and the chooser is destroyed when the hook returns.
    MapSelectWindow chooser(ctx, window_in_use(nullptr));
    chooser.exec();
  };
}

MapWindows::~MapWindows() {
  // The hooks are quieted before the deletes, so no hook can reach a window while it is being
  // destroyed.
  quiet_hooks(ctx_.hooks, &Hooks::show_Map, &Hooks::unload_Map, &Hooks::map_T_lit, &Hooks::map_M_lit,
              &Hooks::show_MapSelect, &Hooks::show_Map1, &Hooks::unload_Map1);
  delete map_.data();
  delete planner_.data();
}

}  // namespace sv
