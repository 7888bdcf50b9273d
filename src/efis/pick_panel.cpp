#include "efis/pick_panel.h"

#include "efis/pick_fields.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/program_state.h"

namespace sv {

int PickPanel::press(bool right_button, double x, double y, bool blocked) {
  shown[kN1] = shown[kN2] = shown[kADF] = false;
  weather_shown.fill(false);
  if (!right_button || blocked) return 0;
  return pick_nearest(ctx_.state.display, x, y);
}

bool PickPanel::show_entry(const std::array<QString, 3>& entry_text) {
  Text7 = entry_text[1];
  const auto fields = pick_fields(entry_text);
  if (!fields) return false;
  Text6 = fields->type_word;
  Text3 = fields->frequency;
  for (int b = 0; b < kButtonCount; ++b) shown[b] = shown[b] || fields->buttons[b];
  return true;
}

void PickPanel::Command15_Click() { send_to_gps_lock(ctx_, Text8); }

}  // namespace sv
