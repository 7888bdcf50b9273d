#pragma once
// What the label bars of the EFIS windows and the moving map share: Label7
// items 0 to 9 (the overlay items A, V, N, W, C, P, the zoom steps + and -,
// A/P and the topmost item T; right button on T: attach), the bar's own three
// items after them, each item's state kept in its colour (lit or unlit), and
// the hidden buttons that work alike on every bar. Each bar keeps its own
// rules for a click on its items and for its own three.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace sv {

struct Context;
struct DisplayState;

class LabelBar {
 public:
  // Label7 items 0 to 9; a bar names its own three items after them.
  enum Item : int { kA, kV, kN, kW, kPlus, kMinus, kAP, kC, kP, kT, kItemCount = 13 };
  static constexpr int kLabelBarItems = 10;

  bool lit(Item item) const { return lit_[item]; }
  void set_lit(Item item, bool on);

  // The unload's part: the overlay toggles back to the VOR overlay.
  void unload();

  // Label events. A click comes for either button, after the press and release.
  void Label7_MouseDown(int item, bool right_button);
  void Label7_MouseUp(int item, bool right_button);
  void Label11_MouseUp();  // "M", any button

  // The hidden buttons the items press.
  void Command2_Click();  // "+"
  void Command3_Click();  // "-"
  void Command4_Click();  // "W"
  void Command5_Click();  // "N"
  void Command6_Click();  // "V"
  void Command7_Click();  // "A"
  void Command8_Click();  // "A/P"

  // Told after any item changed its colour.
  std::function<void()> changed = [] {};

 protected:
  // `redraw` draws the window now, `set_topmost` makes it topmost or not;
  // `top_zoom` is the window's top zoom step.
  LabelBar(Context& ctx, std::function<void()> redraw, std::function<void(bool)> set_topmost, int32_t top_zoom);
  ~LabelBar() = default;

  // The load's shared part: A/P as the main window has it, the zoom step, the
  // VOR overlay, and the window made topmost with T lit (or not).
  void load_items(int32_t zoom, bool topmost);
  void unlight(std::initializer_list<Item> items);
  // A, V, N or W pressed: its hidden button.
  void press_overlay(int item);
  // One overlay: its own toggle switches, the others go off.
  void choose(bool DisplayState::*flag);
  // "T": the window made topmost or not, the item's colour following.
  void toggle_topmost();

  Context& ctx_;
  std::function<void()> redraw_;
  std::function<void(bool)> set_topmost_;
  std::array<bool, kItemCount> lit_{};

 private:
  void overlay(bool DisplayState::*flag);  // chosen and drawn at once

  int32_t top_zoom_;
};

}  // namespace sv
