#pragma once
// What the information panels under the floating EFIS and under the moving
// map share: the pick's fields, the weather lines, the first steps of a press
// and "Send To GPS Lock". Each panel keeps its own rules for the rest.
#include "efis/picked_entry.h"

namespace sv {

struct Context;

class PickPanel : public PickedEntry {
 public:
  enum Button { kSend, kN1, kN2, kADF, kButtonCount };

  void Command15_Click();  // "Send To GPS Lock": nothing without a pick
  // "N1" (1), "N2" (2), "ADF" (3), by each panel's own rule.
  virtual void tune(int radio) = 0;

  std::array<QString, 4> weather;  // Text9 to Text12
  std::array<bool, 4> weather_shown{};

 protected:
  explicit PickPanel(Context& ctx) : ctx_(ctx) {}
  ~PickPanel() = default;

  // Any press hides the radio buttons and the weather lines. Then the store
  // index of the drawn entry nearest the point (display units), or 0 when the
  // press is not a right one, picking is blocked or nothing was drawn.
  int press(bool right_button, double x, double y, bool blocked);

  Context& ctx_;
};

}  // namespace sv
