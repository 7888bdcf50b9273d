#pragma once
// The map planner "Map Planner" (Map1): its state, its drawing and its bar
// (the overlay choice A, V, N, W, the zoom steps + and -, "Show Names", the
// altitude and speed boxes for new points and "Goto"), the information frame
// and "Add to plan". There is no redraw timer: the planner draws again only
// when one of its controls (or the go-to window) calls redraw_map.
#include "maps/planner_frame.h"
#include "maps/planner_scene.h"
#include "maps/planner_state.h"

#include <QString>
#include <array>
#include <functional>

namespace sv {

struct Context;

class MapPlanner {
 public:
  // Label7 items 0 to 5 in their index order.
  enum Item { kA, kV, kN, kW, kPlus, kMinus, kItemCount };

  struct Window {
    std::function<void()> repaint;        // a new drawing is ready
    std::function<void()> restore_place;  // a right press while a map window is attached
    std::function<void()> show_goto;      // opens the go-to window, or brings it forward
    std::function<void()> unload_goto;
  };

  MapPlanner(Context& ctx, Window window);

  static QString caption(Item item);
  bool lit(Item item) const { return lit_[item]; }

  // Form_Load: centred on the aircraft, zoom 3, VORs, names shown, not panned.
  void load();
  // Form_Unload: the go-to window goes, the instrument window in use is
  // forgotten and the planner is no longer open.
  void unload();

  // The planner's one drawing pass (nothing while the frame is dragged).
  void redraw_map();

  // Bar events: a press and a release on any item redraw, the click acts.
  void Label7_MouseDown(int item);
  void Label7_MouseUp(int item);
  void Label7_Click(int item);
  void Label12_Click();    // "Show Names"
  void Label15_MouseUp();  // "Goto", any button

  // "Add to plan": the last right-picked object after the route's last row.
  void Command15_Click();

  PlannerState& state() { return state_; }
  const PlannerState& state() const { return state_; }
  const PlannerScene& scene() const { return scene_; }
  PlannerFrame& frame() { return frame_; }
  const PlannerFrame& frame() const { return frame_; }
  int redraw_calls() const { return redraw_calls_; }

  QString Text13 = QStringLiteral("0");  // altitude for new points, as typed
  QString Text14 = QStringLiteral("0");  // speed for new points, as typed

 private:
  void overlay(Item item, bool DisplayState::*flag);
  void zoom(int32_t to);

  Context& ctx_;
  Window window_;
  PlannerState state_;
  PlannerScene scene_;
  PlannerFrame frame_;
  std::array<bool, kItemCount> lit_{};
  int redraw_calls_ = 0;
};

}  // namespace sv
