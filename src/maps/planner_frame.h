#pragma once
// The map planner's mouse on its map and its information frame. Every press
// hides the radio buttons; the right one then fills the frame with the drawn
// object nearest the pointer (name, type, frequency, bearing and distance)
// and shows the buttons its type allows; the left one recentres the planner
// on that object, unless the link gives no position. The frame is dragged by
// its strip and does not let the planner draw meanwhile. The fields keep
// their last contents from one press to the next.
#include "efis/picked_entry.h"

#include <functional>

namespace sv {

struct Context;
struct PlannerState;

class PlannerFrame : public PickedEntry {
 public:
  enum Button { kAdd, kN1, kN2, kADF, kButtonCount };
  // Its place in the planner window at the start, twips.
  static constexpr int kLeftTwips = 5865;
  static constexpr int kTopTwips = 0;
  static constexpr int kWidthTwips = 3300;
  static constexpr int kHeightTwips = 1065;

  struct Window {
    std::function<void()> redraw;         // the planner's redraw_map
    std::function<void()> restore_place;  // a right press while a map window is attached
  };

  PlannerFrame(Context& ctx, PlannerState& planner, Window window);

  // A press on the map, in planner units; any button but the right one takes the left path.
  void Form_MouseDown(bool right_button, double x, double y);

  // The strip Label5, the point in twips within the frame.
  void Label5_MouseDown(double x, double y);
  void Label5_MouseMove(double x, double y);
  void Label5_MouseUp();

  // "N1" (1), "N2" (2), "ADF" (3): tunes to the frequency field as it reads
  // now, nothing for "N/A" or a text that is no number; the planner redraws.
  void tune(int radio);

  // The fields and buttons (PickedEntry) are the last right pick's.
  int left = kLeftTwips, top = kTopTwips;  // where the frame stands, twips

 private:
  void right_press(int pick);
  void left_press(int pick);

  Context& ctx_;
  PlannerState& planner_;
  Window window_;
  int16_t drag_x_ = 0, drag_y_ = 0;  // DragStartX, DragStartY
};

}  // namespace sv
