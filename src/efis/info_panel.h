#pragma once
// The information panel under the floating EFIS display: a right-button press
// picks the drawn object nearest the pointer and shows its name, type,
// frequency, bearing and distance, with "Send To GPS Lock" and the radio
// buttons its type allows, or, for a weather station, its weather brief.
#include "efis/pick_panel.h"

namespace sv {

class InfoPanel : public PickPanel {
 public:
  explicit InfoPanel(Context& ctx) : PickPanel(ctx) {}

  // A press on the display (display units). Any button hides the radio
  // buttons and the weather lines; the right one then picks, unless picking
  // is blocked (the "P" or "F" item lit) or nothing was drawn. True when the
  // panel is to open.
  bool Form_MouseDown(bool right_button, double x, double y, bool blocked);

  // "N1" (1), "N2" (2), "ADF" (3): tunes to the frequency and heading fields
  // as they read now; nothing when either is not a number.
  void tune(int radio) override;

 private:
  void brief(const QString& station);
};

}  // namespace sv
