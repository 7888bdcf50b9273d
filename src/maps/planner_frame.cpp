#include "maps/planner_frame.h"

#include "efis/pick_fields.h"
#include "maps/planner_painter.h"
#include "maps/planner_state.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/twips.h"

#include <algorithm>

namespace sv {

PlannerFrame::PlannerFrame(Context& ctx, PlannerState& planner, Window window)
    : ctx_(ctx), planner_(planner), window_(std::move(window)) {}

void PlannerFrame::Form_MouseDown(bool right_button, double x, double y) {
  shown[kN1] = shown[kN2] = shown[kADF] = false;
  const int pick = pick_nearest(planner_.hits(), x, y);
  if (right_button) right_press(pick);
  else left_press(pick);
}

void PlannerFrame::right_press(int pick) {
  if (ctx_.state.windows.Attached == 1) window_.restore_place();
  const WaypointStore& store = ctx_.state.waypoints;
  if (pick >= 1 && pick <= store.WaypCount) {  // with nothing drawn the frame keeps what it shows
    show_entry(store.WaypText[pick]);  // the first shows "Add to plan" for good; the radios follow the type
    if (const auto h = get_dat(ctx_, pick, u"H")) Text5 = QString::number(num::cint(*h));
    if (const auto d = get_dat(ctx_, pick, u"D")) Text4 = QString::number(num::cint(*d));
    Text8 = pick;
  }
  window_.redraw();
}

void PlannerFrame::left_press(int pick) {
  if (!pan_from_aircraft(ctx_, planner_)) return;  // no position: nothing moves, nothing is drawn
  const WaypointStore& store = ctx_.state.waypoints;
  if (pick >= 1 && pick <= store.WaypCount) {
    planner_.PlannerCentreLat = store.WaypPos[pick][0];
    planner_.PlannerCentreLon = store.WaypPos[pick][1];
  }
  window_.redraw();
}

void PlannerFrame::Label5_MouseDown(double x, double y) {
  drag_x_ = static_cast<int16_t>(num::cint(x));
  drag_y_ = static_cast<int16_t>(num::cint(y));
  planner_.FrameDragging = true;
  window_.redraw();  // draws nothing while the frame moves
}

void PlannerFrame::Label5_MouseMove(double x, double y) {
  if (!planner_.FrameDragging) return;
  // Some of the strip stays inside the planner, so the frame can always be taken back.
  constexpr int kKeep = 600;
  left = std::clamp(left + num::cint(x) - drag_x_, kKeep - kWidthTwips, kPlannerWidthPx * kTwipsPerPixel - kKeep);
  top = std::clamp(top + num::cint(y) - drag_y_, 0, kPlannerHeightPx * kTwipsPerPixel - kKeep);
  window_.redraw();
}

void PlannerFrame::Label5_MouseUp() {
  planner_.FrameDragging = false;
  window_.redraw();
}

void PlannerFrame::tune(int radio) {
  if (Text3 != QLatin1String(kNotAvailable))
    if (const auto frequency = num::parse(Text3)) upd_nav(ctx_, *frequency, radio);
  window_.redraw();
}

}  // namespace sv
