#include "maps/ui/map_windows.h"

#include "maps/ui/map_select_window.h"
#include "platform/ui/widget_window_host.h"
#include "shared/context.h"
#include "shared/hooks.h"

namespace sv {

MapWindows::MapWindows(Context& ctx, WidgetWindowHost& host, QObject* parent) : QObject(parent), ctx_(ctx) {
  Hooks& hooks = ctx.hooks;
  hooks.show_Map = [this, &ctx, &host] {
    if (!map_) {
      map_ = new MapWindow(ctx, host);
      host.bind(InstrumentWindow::Map, map_);
      map_->load();
    }
    map_->show();
    map_->raise();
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
    if (!planner_) {
      planner_ = new PlannerWindow(ctx, host);
      host.bind(InstrumentWindow::Map1, planner_);
      planner_->load();
    }
    planner_->show();
    planner_->raise();
  };
  hooks.unload_Map1 = [this] {
    if (planner_) planner_->close();
  };
  hooks.show_MapSelect = [&ctx] {
    MapSelectWindow chooser(ctx);
    chooser.exec();
  };
}

MapWindows::~MapWindows() {
  Hooks& hooks = ctx_.hooks;
  const Hooks quiet;
  hooks.show_Map = quiet.show_Map;
  hooks.unload_Map = quiet.unload_Map;
  hooks.map_T_lit = quiet.map_T_lit;
  hooks.map_M_lit = quiet.map_M_lit;
  hooks.show_MapSelect = quiet.show_MapSelect;
  hooks.show_Map1 = quiet.show_Map1;
  hooks.unload_Map1 = quiet.unload_Map1;
  delete map_.data();
  delete planner_.data();
}

}  // namespace sv
