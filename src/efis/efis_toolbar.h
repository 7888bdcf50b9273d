#pragma once
// The label bar of the EFIS windows: the shared items (LabelBar), then E (the
// simulator's own EFIS display), M (swap with the main window) and F
// (flight-plan view). The three EFIS windows share it; each binds its labels
// and tells it what to do to the window.
#include "efis/label_bar.h"

namespace sv {

class EfisToolbar : public LabelBar {
 public:
  // After Label7 items 0 to 9: Label10 "E", Label11 "M" and Label13 "F".
  static constexpr Item kE{10}, kM{11}, kF{12};

  // What the toolbar asks of its window.
  struct Window {
    std::function<void()> redraw;           // draw now
    std::function<void()> close_panel;      // the information panel closes
    std::function<void(bool)> set_topmost;  // made topmost or not
    bool c_and_p_redraw = true;             // false: "C" and "P" show at the next redraw tick
  };

  EfisToolbar(Context& ctx, Window window);

  static QString caption(Item item);

  // The load's part: zoom step 5, the VOR overlay, the designed colours, A/P
  // as the main window has it, and the window made topmost (or not).
  void load(bool topmost = true);

  // Label events. A click comes for either button, after the press and release.
  void Label7_Click(int item);
  void Label10_Click();  // "E"
  void Label13_Click();  // "F"

  // The hidden buttons the items press (the shared ones are LabelBar's).
  void Command9_Click();   // "T"
  void Command13_Click();  // "C"
  void Command14_Click();  // "P"
  void EFIS_BUtton_Click();

 private:
  void panel_overlay(bool DisplayState::*flag);

  std::function<void()> close_panel_;
  bool c_and_p_redraw_;
};

}  // namespace sv
