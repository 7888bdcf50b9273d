/*
 * Implements the label bar that the EFIS windows and the moving map share. lit_ holds each item's
 * colour, and set_lit reports changes through changed. Item clicks reach the hidden Command
 * buttons, which change the zoom or the chosen overlay in the shared DisplayState and then call
 * redraw_. Topmost, attach, the station report and the window swap go out through the window's
 * callback or the context's hooks. load_items and unload bracket a window's life.
 */
#include "efis/label_bar.h"

#include "mainwin/switch_toggles.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

namespace {
constexpr int kSwapDelayMs = 500;
}  // namespace

LabelBar::LabelBar(Context& ctx, std::function<void()> redraw, std::function<void(bool)> set_topmost,
                   int32_t top_zoom)
    : ctx_(ctx), redraw_(std::move(redraw)), set_topmost_(std::move(set_topmost)), top_zoom_(top_zoom) {
  // Only V, + and - start lit. The others start dark from lit_'s zero initialiser.
  lit_[kV] = lit_[kPlus] = lit_[kMinus] = true;  // as designed
}

void LabelBar::set_lit(Item item, bool on) {
  // set_lit reports the change itself. unlight does not, so its callers call changed() afterwards.
  lit_[item] = on;
  changed();
}

void LabelBar::unlight(std::initializer_list<Item> items) {
  for (Item i : items) lit_[i] = false;
}

void LabelBar::load_items(int32_t zoom, bool topmost) {
  DisplayState& d = ctx_.state.display;
  // A/P is lit exactly when the main window's Label16 reads "Yes".
  lit_[kAP] = ctx_.zaz.text(Zaz::Label16) == u"Yes";
  d.Zoom = zoom;
  d.reset_overlays();
  // TopmostState is set false first. set_topmost_ is called, and T lit, only when topmost is asked
  // for.
  ctx_.state.windows.TopmostState = false;
  if (topmost) {
    set_topmost_(true);
    ctx_.state.windows.TopmostState = true;
    lit_[kT] = true;
  }
  changed();
}

void LabelBar::unload() { ctx_.state.display.reset_overlays(); }

void LabelBar::Label7_MouseDown(int item, bool right_button) {
  // A right press on T toggles the attach. The click that follows still reaches the bar's own
  // click rule.
  if (right_button && item == kT) ctx_.hooks.toggle_attach();
}

void LabelBar::Label7_MouseUp(int item, bool right_button) {
  if (right_button && item == kC) ctx_.hooks.Show_Station_Report();
}

// The swap with the main window runs 500 ms later, through Timer4.
void LabelBar::Label11_MouseUp() { ctx_.hooks.arm_Timer4(kSwapDelayMs); }

void LabelBar::press_overlay(int item) {
  if (item == kA) Command7_Click();
  else if (item == kV) Command6_Click();
  else if (item == kN) Command5_Click();
  else Command4_Click();
}

void LabelBar::Command2_Click() {
  int32_t& zoom = ctx_.state.display.Zoom;
  // Zooming in cannot pass top_zoom_, which is 50 for the EFIS bar.
  zoom = zoom_step_in(zoom, top_zoom_);
  redraw_();
}

void LabelBar::Command3_Click() {
  int32_t& zoom = ctx_.state.display.Zoom;
  zoom = zoom_step_out(zoom);
  redraw_();
}

void LabelBar::choose(bool DisplayState::*flag) { choose_overlay(ctx_.state.display, flag); }

void LabelBar::overlay(bool DisplayState::*flag) {
  choose(flag);
  redraw_();
}

void LabelBar::Command4_Click() { overlay(&DisplayState::Show_W); }
void LabelBar::Command5_Click() { overlay(&DisplayState::Show_N); }
void LabelBar::Command6_Click() { overlay(&DisplayState::Show_V); }
void LabelBar::Command7_Click() { overlay(&DisplayState::Show_A); }

void LabelBar::Command8_Click() {
  // When the toggle returns no state, A/P keeps its colour.
  if (const auto on = instrument_ap_toggle(ctx_)) set_lit(kAP, *on);
}

void LabelBar::toggle_topmost() {
  bool& on_top = ctx_.state.windows.TopmostState;
  // The window gets the new state before the flag flips, and T's colour then follows the flag.
  set_topmost_(!on_top);
  on_top = !on_top;
  set_lit(kT, on_top);
}

}  // namespace sv
