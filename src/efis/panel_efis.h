#pragma once
// The Panel EFIS ("EFIS2"): a resizable display inside the simulator's
// window. Its top line takes the label bar's place on demand ("D") and shows
// the active leg's summary at every redraw tick, a picked object for 7
// seconds, or the weather ticker of the current or a picked station. The
// "Height" and "Width" handles step the window by 15 twips every 100 ms while
// held (the right button grows it), drawing paused meanwhile; it shrinks no
// further than its label bar's width and 60 pixels of height.
#include "efis/in_sim_efis.h"

#include <array>

namespace sv {

// The label bar's controls in their order along the bar: the items A, V, N,
// W, +, -, the heading box, A/P, P, C, then S, F and D.
inline constexpr int kPanelBarControls = 13;
// Their left edges in display units (0 to 100 across), at every width.
extern const std::array<double, kPanelBarControls> kPanelBarLefts;
// The narrowest window (pixels) at which controls this wide do not overlap.
int panel_bar_min_width(const std::array<int, kPanelBarControls>& widths);

class PanelEfis final : public InSimEfis {
 public:
  static constexpr int kWidth = 226;   // 3390 twips
  static constexpr int kHeight = 197;  // 2955 twips
  static constexpr int kMinHeight = 60;
  static constexpr int kStepMs = 100;
  static constexpr int kStepPx = 1;  // 15 twips

  PanelEfis(Context& ctx, WeatherTickers& tickers, SimWindowHost& host, InSimWindow window);
  ~PanelEfis() override;

  // Form_Load: stops the Panel ticker, flags, the simulator window, the saved
  // place and size, zoom 5 with the VOR overlay, topmost with AutoAct, the
  // first drawing.
  void Form_Load();

  void Label7_MouseUp(int item, bool right_button) override;
  void Form_MouseDown(bool right_button, double x, double y) override;
  void Label11_MouseUp();  // "D": the top line and the label bar swap
  void Text1_Click();      // back to the label bar
  bool line_shown() const { return line_shown_; }

  // The resize grip shows or hides the handles; releasing it ends a resize.
  void Image2_MouseDown();
  void Image2_MouseUp();
  bool handles_shown() const { return handles_shown_; }
  // "Height" (Label14) and "Width" (Label15) held down, and their release.
  void Label14_MouseDown(bool right_button);
  void Label15_MouseDown(bool right_button);
  void handle_MouseUp();
  Timer& resize_timer() { return *resize_; }

  // The label bar's controls measured by the window (pixels).
  void set_bar_widths(const std::array<int, kPanelBarControls>& widths);
  int min_width() const { return min_width_; }

 private:
  void hold(bool height, bool right_button);
  void resize_step();
  void after_redraw_tick() override;
  void save_place(const QRect& twips) override;
  void stop_own_timers() override;
  bool resizing() const override { return resize_held_; }
  bool closes_on_press() const override { return true; }

  bool line_shown_ = false;
  bool handles_shown_ = false;
  bool resize_held_ = false;
  bool resize_height_ = false;
  int step_ = 0;
  int min_width_;
  std::unique_ptr<Timer> resize_;
};

}  // namespace sv
