/*
 * Starts every panel press and sends the current pick to Send To GPS Lock.
 */
#include "efis/pick_panel.h"

#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/program_state.h"

namespace sv {

int PickPanel::press(bool right_button, double x, double y, bool blocked) {
  // Cleared before the early return, so even a left or blocked press hides them.
  shown[kN1] = shown[kN2] = shown[kADF] = false;
  weather_shown.fill(false);
  if (!right_button || blocked) return 0;
  return pick_nearest(ctx_.state.display, x, y);
}

void PickPanel::Command15_Click() { send_to_gps_lock(ctx_, Text8); }

}  // namespace sv
