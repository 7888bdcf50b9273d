#pragma once
// The information panel under the moving map: a right-button press picks the
// drawn object nearest the pointer and shows its name, type, frequency,
// bearing and distance, with "Send To GPS Lock" and the radio buttons its
// type allows, or, for a weather station, its four weather lines. The fields
// keep their last contents from one pick to the next; the frequency field is
// editable.
#include "efis/pick_panel.h"

namespace sv {

class MapPanel : public PickPanel {
 public:
  explicit MapPanel(Context& ctx) : PickPanel(ctx) {}

  // A press on the map (map units). Any button hides the radio buttons and
  // the weather lines; the right one then picks, unless the "P" item is lit
  // or the last drawing drew nothing. True when the panel is to open.
  bool Form_MouseDown(bool right_button, double x, double y, bool precip_lit);

  // "N1" (1), "N2" (2), "ADF" (3): tunes to the frequency field as it reads
  // now; nothing when it reads "N/A" or is not a number.
  void tune(int radio) override;

 private:
  void weather_lines(const QString& station);
};

}  // namespace sv
