#pragma once
// The moving map's label bar and what its items do: the overlay items A, V,
// N, W, C, P (one choice), the zoom steps + and -, A/P, the topmost item T
// (right button: attach), I (status lines), S (small mode) and M (swap with
// the main window). An item keeps its state in its colour: lit or unlit.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace sv {

struct Context;
struct DisplayState;
class Zaz;

// The window's outer heights in twips.
inline constexpr int kMapHeightTwips = 3295;       // label bar and map
inline constexpr int kMapSmallHeightTwips = 1015;  // label bar and the copied status lines
inline constexpr int kMapPanelHeightTwips = 4395;  // map and the information panel

// The map windows' top zoom step (zoom_step_in).
inline constexpr int32_t kMapTopZoom = 100;

class MapBar {
 public:
  // Label7 items 0 to 9 in their index order, then Label8 "I", Label10 "S"
  // and Label11 "M".
  enum Item { kA, kV, kN, kW, kPlus, kMinus, kAP, kC, kP, kT, kI, kS, kM, kItemCount };
  static constexpr int kLabelBarItems = 10;

  // What the bar asks of its window.
  struct Window {
    std::function<void()> redraw;                 // draw now
    std::function<void(int twips)> set_height;    // the outer height
    std::function<void(bool)> set_topmost;        // made topmost or not
  };

  MapBar(Context& ctx, Window window);

  static QString caption(Item item);
  bool lit(Item item) const { return lit_[item]; }
  void set_lit(Item item, bool on);

  // The load's part: zoom step 3, the VOR overlay, A/P as the main window
  // has it, M unlit, and the window made topmost with T lit.
  void load();
  // The unload's part: the overlay toggles back to the VOR overlay.
  void unload();

  // Label events. A click comes for either button, after the press and release.
  void Label7_Click(int item);
  void Label7_MouseDown(int item, bool right_button);
  void Label7_MouseUp(int item, bool right_button);
  void Label8_Click();     // "I"
  void Label10_Click();    // "S"
  void Label11_MouseUp();  // "M", any button

  // The hidden buttons the items press.
  void Command2_Click();   // "+"
  void Command3_Click();   // "-"
  void Command4_Click();   // "W"
  void Command5_Click();   // "N"
  void Command6_Click();   // "V"
  void Command7_Click();   // "A"
  void Command8_Click();   // "A/P"
  void Command9_Click();   // "T"
  void Command11_Click();  // "I"
  void Command12_Click();  // "S"
  void Command13_Click();  // "C"
  void Command14_Click();  // "P"

  bool status_shown() const { return status_shown_; }  // MapStatus and MapStatus2
  bool copies_shown() const { return copies_shown_; }  // Text1 and Text2, the small mode's lines

  // Told after any item changed its colour or a line was shown or hidden.
  std::function<void()> changed = [] {};

 private:
  void overlay(bool DisplayState::*flag, bool close_panel = false);
  void unlight(std::initializer_list<Item> items);

  Context& ctx_;
  Window window_;
  std::array<bool, kItemCount> lit_{};
  bool status_shown_ = false;
  bool copies_shown_ = false;
};

// The two status lines of a redraw tick, from the main window's read-outs as
// they stand; nothing while no waypoint is active (the lines keep their texts).
std::optional<std::pair<QString, QString>> map_status_lines(const Zaz& zaz);

}  // namespace sv
