#pragma once
// What the information panels under the floating EFIS and under the moving
// map share: the pick's fields under their control names, which buttons and
// weather lines show, the first steps of a press, the pick's type fields and
// "Send To GPS Lock". Each panel keeps its own rules for the rest.
#include <QString>
#include <array>

namespace sv {

struct Context;

class PickPanel {
 public:
  enum Button { kSend, kN1, kN2, kADF, kButtonCount };

  void Command15_Click();  // "Send To GPS Lock": nothing without a pick

  // The waypoint store was reloaded: the picked entry is gone.
  void forget_pick() { Text8 = 0; }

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

 protected:
  explicit PickPanel(Context& ctx) : ctx_(ctx) {}
  ~PickPanel() = default;

  // Any press hides the radio buttons and the weather lines. Then the store
  // index of the drawn entry nearest the point (display units), or 0 when the
  // press is not a right one, picking is blocked or nothing was drawn.
  int press(bool right_button, double x, double y, bool blocked);
  // Shows the entry's name and, when its type letter has them, its type word,
  // frequency and buttons (which add to those shown). False for a type
  // outside the table: the type word and the frequency stay as they were.
  bool show_entry(const std::array<QString, 3>& entry_text);

  Context& ctx_;
};

}  // namespace sv
