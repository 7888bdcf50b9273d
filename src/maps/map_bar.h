#pragma once
// The moving map's label bar: the shared items (LabelBar), then I (status
// lines), S (small mode) and M (swap with the main window). "C" and "P" close
// the information panel; "T" does nothing while attached or small.
#include "efis/label_bar.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace sv {

class Zaz;

// The window's outer heights in twips.
inline constexpr int kMapHeightTwips = 3295;       // label bar and map
inline constexpr int kMapSmallHeightTwips = 1015;  // label bar and the copied status lines
inline constexpr int kMapPanelHeightTwips = 4395;  // map and the information panel

// The map windows' top zoom step (zoom_step_in) and the zoom they open at.
inline constexpr int32_t kMapTopZoom = 100;
inline constexpr int32_t kMapStartZoom = 3;

class MapBar : public LabelBar {
 public:
  // After Label7 items 0 to 9: Label8 "I", Label10 "S" and Label11 "M".
  static constexpr Item kI{10}, kS{11}, kM{12};

  // What the bar asks of its window.
  struct Window {
    std::function<void()> redraw;               // draw now
    std::function<void(int twips)> set_height;  // the outer height
    std::function<void(bool)> set_topmost;      // made topmost or not
  };

  MapBar(Context& ctx, Window window);

  static QString caption(Item item);

  // The load's part: zoom step 3, the VOR overlay, A/P as the main window
  // has it, M unlit, and the window made topmost with T lit.
  void load();

  // Label events. A click comes for either button, after the press and release.
  void Label7_Click(int item);
  void Label8_Click();   // "I"
  void Label10_Click();  // "S"

  // The hidden buttons the items press (the shared ones are LabelBar's).
  void Command9_Click();   // "T"
  void Command11_Click();  // "I"
  void Command12_Click();  // "S"
  void Command13_Click();  // "C"
  void Command14_Click();  // "P"

  bool status_shown() const { return status_shown_; }  // MapStatus and MapStatus2
  bool copies_shown() const { return copies_shown_; }  // Text1 and Text2, the small mode's lines

 private:
  void panel_overlay(bool DisplayState::*flag);

  std::function<void(int)> set_height_;
  bool status_shown_ = false;
  bool copies_shown_ = false;
};

// The two status lines of a redraw tick, from the main window's read-outs as
// they stand; nothing while no waypoint is active (the lines keep their texts).
std::optional<std::pair<QString, QString>> map_status_lines(const Zaz& zaz);

}  // namespace sv
