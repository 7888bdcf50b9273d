#pragma once
// The map planner's state, shared by its window, its picking and the go-to
// window: the centre the user moves, where the aircraft was when the map was
// last recentred, the picking table of the last drawing, the frame-drag flag
// and the aircraft symbol's place. Every opening of the planner starts a new one.
#include "shared/display_state.h"

#include <span>
#include <vector>

namespace sv {

struct Context;

// Planner units: the client area is 300 x 300 of them, whatever its shape.
inline constexpr double kPlannerUnits = 300;
inline constexpr double kPlannerMiddle = 150;

struct PlannerState {
  double PlannerCentreLat = 0;  // signed degrees
  double PlannerCentreLon = 0;
  // The aircraft's position read at the last recentre; a latitude of 0 means
  // the map is still centred on the aircraft and draws it in the middle.
  double PanFromLat = 0;
  double PanFromLon = 0;
  // One row per object the last drawing drew, in drawing order; every store
  // entry gets at most one, so the table never runs out of room.
  std::vector<HitRow> PlannerHitTable;
  bool FrameDragging = false;  // the information frame is being dragged: no drawing
  double PlaneX = kPlannerMiddle;  // the aircraft symbol, planner units
  double PlaneY = kPlannerMiddle;
  bool names_lit = true;  // "Show Names"

  int PlannerHitCount() const { return static_cast<int>(PlannerHitTable.size()); }
  std::span<const HitRow> hits() const { return PlannerHitTable; }
};

// Reads the aircraft's position into PanFromLat and PanFromLon, as a recentre
// does first; false when the latitude read is exactly 0 (no position), after
// which the recentre stops.
bool pan_from_aircraft(Context& ctx, PlannerState& planner);

}  // namespace sv
