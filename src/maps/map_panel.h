#pragma once
// The information panel under the moving map: a right-button press picks the
// drawn object nearest the pointer and shows its name, type, frequency,
// bearing and distance, with "Send To GPS Lock" and the radio buttons its
// type allows, or, for a weather station, its four weather lines. The fields
// keep their last contents from one pick to the next.
#include <QString>
#include <array>

namespace sv {

struct Context;

class MapPanel {
 public:
  enum Button { kSend, kN1, kN2, kADF, kButtonCount };

  explicit MapPanel(Context& ctx);

  // A press on the map (map units). Any button hides the radio buttons and
  // the weather lines; the right one then picks, unless the "P" item is lit
  // or the last drawing drew nothing. True when the panel is to open.
  bool Form_MouseDown(bool right_button, double x, double y, bool precip_lit);

  void Command15_Click();  // "Send To GPS Lock": nothing without a pick
  // "N1" (1), "N2" (2), "ADF" (3): tunes to the frequency field as it reads
  // now; nothing when it reads "N/A" or is not a number.
  void tune(int radio);

  // The waypoint store was reloaded: the picked entry is gone.
  void forget_pick() { Text8 = 0; }

  // The fields, by their control names.
  QString Text7;  // name
  QString Text6;  // type word
  QString Text5;  // bearing, whole degrees
  QString Text3;  // frequency, or "N/A" (editable)
  QString Text4;  // distance, whole nm
  int Text8 = 0;  // store index of the pick; 0 none
  std::array<QString, 4> weather;  // Text9 to Text12
  std::array<bool, 4> weather_shown{};
  std::array<bool, kButtonCount> shown{};

 private:
  void weather_lines(const QString& station);

  Context& ctx_;
};

}  // namespace sv
