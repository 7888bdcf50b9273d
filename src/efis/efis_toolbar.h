#pragma once
// The label bar of the EFIS windows and what its items do: the overlay items
// A, V, N, W, C, P (one radio group), the range steps + and -, A/P, the
// topmost item T (right button: attach), and the items E (the simulator's own
// EFIS display), M (swap with the main window) and F (flight-plan view). An
// item keeps its state in its colour: lit or unlit. The three EFIS windows
// share it; each binds its labels and tells it what to do to the window.
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

namespace sv {

struct Context;
struct DisplayState;

class EfisToolbar {
 public:
  // Label7 items 0 to 9, then Label10 "E", Label11 "M" and Label13 "F".
  enum Item { kA, kV, kN, kW, kPlus, kMinus, kAP, kC, kP, kT, kE, kM, kF, kItemCount };
  static constexpr int kLabelBarItems = 10;

  // What the toolbar asks of its window.
  struct Window {
    std::function<void()> redraw;           // draw now
    std::function<void()> close_panel;      // the information panel closes
    std::function<void(bool)> set_topmost;  // made topmost or not
    bool c_and_p_redraw = true;             // false: "C" and "P" show at the next redraw tick
  };

  EfisToolbar(Context& ctx, Window window);

  static QString caption(Item item);
  bool lit(Item item) const { return lit_[item]; }
  void set_lit(Item item, bool on);

  // The load's part: zoom step 5, the VOR overlay, the designed colours, A/P
  // as the main window has it, and the window made topmost (or not).
  void load(bool topmost = true);
  // The unload's part: the overlay toggles back to the VOR overlay.
  void unload();

  // Label events. A click comes for either button, after the press and release.
  void Label7_Click(int item);
  void Label7_MouseDown(int item, bool right_button);
  void Label7_MouseUp(int item, bool right_button);
  void Label10_Click();    // "E"
  void Label11_MouseUp();  // "M", any button
  void Label13_Click();    // "F"

  // The hidden buttons the items press.
  void Command2_Click();   // "+"
  void Command3_Click();   // "-"
  void Command4_Click();   // "W"
  void Command5_Click();   // "N"
  void Command6_Click();   // "V"
  void Command7_Click();   // "A"
  void Command8_Click();   // "A/P"
  void Command9_Click();   // "T"
  void Command13_Click();  // "C"
  void Command14_Click();  // "P"
  void EFIS_BUtton_Click();

  // Told after any item changed its colour.
  std::function<void()> changed = [] {};

 private:
  void overlay(bool DisplayState::*flag, bool redraw = true);
  void unlight(std::initializer_list<Item> items);

  Context& ctx_;
  Window window_;
  std::array<bool, kItemCount> lit_{};
};

}  // namespace sv
