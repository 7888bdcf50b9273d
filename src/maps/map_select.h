#pragma once
// The map chooser "Select Map": the moving map or the map planner. It closes
// the floating EFIS when that is the instrument window in use; the moving map
// also closes an open planner and is refused while the gauge feed runs.
namespace sv {

struct Context;

class MapSelect {
 public:
  explicit MapSelect(Context& ctx) : ctx_(ctx) {}

  // "Regular Map": true when the chooser closes; false when refused with a
  // message while the gauge feed runs (it stays open for another choice).
  bool Command1_Click();
  // "Map Planner": the chooser closes and the planner opens.
  void Command2_Click();

 private:
  Context& ctx_;
};

}  // namespace sv
