#pragma once
// The information panel under the floating EFIS display: a right-button press
// picks the drawn object nearest the pointer and shows its name, type,
// frequency, bearing and distance, with "Send To GPS Lock" and the radio
// buttons its type allows, or, for a weather station, its weather brief.
#include <QString>
#include <array>

namespace sv {

struct Context;

class InfoPanel {
 public:
  enum Button { kSend, kN1, kN2, kADF, kButtonCount };

  explicit InfoPanel(Context& ctx);

  // A press on the display (display units). Any button hides the radio
  // buttons and the weather lines; the right one then picks, unless picking
  // is blocked (the "P" or "F" item lit) or nothing was drawn. True when the
  // panel is to open.
  bool Form_MouseDown(bool right_button, double x, double y, bool blocked);

  void Command15_Click();  // "Send To GPS Lock"
  // "N1" (1), "N2" (2), "ADF" (3): tunes to the frequency and heading fields
  // as they read now; nothing when either is not a number.
  void tune(int radio);

  // The waypoint store was reloaded: the picked entry is gone.
  void forget_pick();

  // The fields, by their control names.
  QString Text7;                   // name
  QString Text6;                   // type word
  QString Text5;                   // bearing, whole degrees
  QString Text3;                   // frequency, or "N/A"
  QString Text4;                   // distance, whole nm
  int Text8 = 0;                   // store index of the pick; 0 none
  std::array<QString, 4> weather;  // Text9 to Text12
  std::array<bool, 4> weather_shown{};
  std::array<bool, kButtonCount> shown{};

 private:
  void brief(const QString& station);

  Context& ctx_;
};

}  // namespace sv
