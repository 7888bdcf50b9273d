/*
 * Runs the map planner window. It owns the planner's state, its last built scene and the
 * information frame, and reaches the rest of the program through Context. load centres the planner
 * on the aircraft and resets zoom and overlays. unload clears the instrument-window label and
 * marks the planner closed. Every bar action ends in redraw_map, which counts its calls and
 * repaints only when buildPlannerScene reports a drawing.
 */
#include "maps/map_planner.h"

#include "mainwin/route_append.h"
#include "maps/map_bar.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

namespace sv {

MapPlanner::MapPlanner(Context& ctx, Window window)
    : ctx_(ctx),
      window_(std::move(window)),
      frame_(ctx, state_, {[this] { redraw_map(); }, [this] { window_.restore_place(); }}) {
  lit_[kV] = lit_[kPlus] = lit_[kMinus] = true;  // as designed
}

QString MapPlanner::caption(Item item) {
  static const char* const kCaptions[kItemCount] = {"A", "V", "N", "W", "+", "-"};
  return QLatin1String(kCaptions[item]);
}

void MapPlanner::load() {
  WindowFlags& flags = ctx_.state.windows;
  // The aircraft is set to the middle of the planner, and the pan offsets start at zero.
  state_.PlaneX = state_.PlaneY = kPlannerMiddle;
  flags.PlannerOpen = QStringLiteral("1");
  state_.PanFromLat = state_.PanFromLon = 0;
  state_.PlannerCentreLat = ctx_.sim.get_curr_lat();
  state_.PlannerCentreLon = ctx_.sim.get_curr_lon();
  flags.Attached = 0;
  ctx_.state.display.Zoom = kMapStartZoom;
  ctx_.state.display.reset_overlays();
  // The stay-on-top state follows the setting; the planner itself is an ordinary window.
  flags.TopmostState = ctx_.state.parms.AutoAct == u"True";
  redraw_map();
}

void MapPlanner::unload() {
  Parms& parms = ctx_.state.parms;
  ctx_.state.windows.Attached = 0;
  parms.WindText = parms.Wind == -1 ? QStringLiteral("True") : QStringLiteral("False");
  window_.unload_goto();
  // With Label14 empty, buildMapScene returns false, so the moving map draws nothing until a map
  // choice sets it again.
  ctx_.zaz.set_text(Zaz::Label14, QString());
  ctx_.state.windows.PlannerOpen = QStringLiteral("0");
}

void MapPlanner::redraw_map() {
  ++redraw_calls_;
  if (buildPlannerScene(ctx_, state_, scene_)) window_.repaint();
}

void MapPlanner::Label7_MouseDown(int) { redraw_map(); }
void MapPlanner::Label7_MouseUp(int) { redraw_map(); }

void MapPlanner::Label7_Click(int item) {
  DisplayState& d = ctx_.state.display;
  switch (item) {
    case kA: overlay(kA, &DisplayState::Show_A); break;
    case kV: overlay(kV, &DisplayState::Show_V); break;
    case kN: overlay(kN, &DisplayState::Show_N); break;
    case kW: overlay(kW, &DisplayState::Show_W); break;
    // zoom_step_in takes kMapTopZoom (100) as its ceiling, and zoom_step_out has no ceiling
    // passed.
    case kPlus: zoom(zoom_step_in(d.Zoom, kMapTopZoom)); break;
    case kMinus: zoom(zoom_step_out(d.Zoom)); break;
    default: break;
  }
}

// The four overlays are one choice: a click on the lit one does nothing.
void MapPlanner::overlay(Item item, bool DisplayState::*flag) {
  if (lit_[item]) return;
  lit_[kA] = lit_[kV] = lit_[kN] = lit_[kW] = false;
  lit_[item] = true;
  choose_overlay(ctx_.state.display, flag);
  redraw_map();
  redraw_map();
}

void MapPlanner::zoom(int32_t to) {
  ctx_.state.display.Zoom = to;
  redraw_map();
  redraw_map();
}

void MapPlanner::Label12_Click() {
  state_.names_lit = !state_.names_lit;
  redraw_map();
}

void MapPlanner::Label15_MouseUp() { window_.show_goto(); }

void MapPlanner::Command15_Click() {
  // The new row takes the frame's last right-picked index and the altitude and speed boxes exactly
  // as typed.
  append_to_route(ctx_, {{frame_.Text8}, Text13, Text14, true});
  redraw_map();
}

}  // namespace sv
