#include "efis/efis_toolbar.h"

#include "mainwin/switch_toggles.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

namespace sv {

namespace {
constexpr int kSwapDelayMs = 500;
constexpr int32_t kTopZoom = 50;
}  // namespace

EfisToolbar::EfisToolbar(Context& ctx, Window window) : ctx_(ctx), window_(std::move(window)) {
  lit_[kV] = lit_[kPlus] = lit_[kMinus] = true;  // as designed
}

QString EfisToolbar::caption(Item item) {
  static const char* const kCaptions[kItemCount] = {"A", "V", "N", "W", "+", "-", "A/P", "C", "P", "T", "E", "M", "F"};
  return QLatin1String(kCaptions[item]);
}

void EfisToolbar::set_lit(Item item, bool on) {
  lit_[item] = on;
  changed();
}

void EfisToolbar::unlight(std::initializer_list<Item> items) {
  for (Item i : items) lit_[i] = false;
}

void EfisToolbar::load(bool topmost) {
  DisplayState& d = ctx_.state.display;
  unlight({kA, kN, kW, kC, kP});
  lit_[kV] = true;
  lit_[kAP] = ctx_.zaz.text(Zaz::Label16) == u"Yes";
  lit_[kM] = false;
  d.Zoom = 5;
  d.reset_overlays();
  ctx_.state.windows.TopmostState = false;
  if (topmost) {
    window_.set_topmost(true);
    ctx_.state.windows.TopmostState = true;
    lit_[kT] = true;
  }
  changed();
}

void EfisToolbar::unload() { ctx_.state.display.reset_overlays(); }

void EfisToolbar::Label7_Click(int item) {
  if (item < 0 || item >= kLabelBarItems) return;
  switch (item) {
    case kA:
    case kV:
    case kN:
    case kW: {
      if (lit_[item]) return;
      unlight({kA, kV, kN, kW});
      lit_[item] = true;
      changed();
      if (item == kA) Command7_Click();
      else if (item == kV) Command6_Click();
      else if (item == kN) Command5_Click();
      else Command4_Click();
      unlight({kC, kP});
      break;
    }
    case kPlus: Command2_Click(); break;
    case kMinus: Command3_Click(); break;
    case kAP: Command8_Click(); break;
    case kC:
      if (!lit_[kC]) Command13_Click();
      lit_[kC] = true;
      unlight({kP, kA, kV, kN, kW});
      break;
    case kP:
      if (!lit_[kP]) {
        Command14_Click();
        lit_[kP] = true;
      }
      unlight({kC, kA, kV, kN, kW});
      break;
    case kT:
      if (ctx_.state.windows.Attached != 1) Command9_Click();
      break;
    default: break;
  }
  changed();
}

void EfisToolbar::Label7_MouseDown(int item, bool right_button) {
  if (right_button && item == kT) ctx_.hooks.toggle_attach();
}

void EfisToolbar::Label7_MouseUp(int item, bool right_button) {
  if (right_button && item == kC) ctx_.hooks.Show_Station_Report();
}

void EfisToolbar::Label10_Click() { EFIS_BUtton_Click(); }

void EfisToolbar::Label11_MouseUp() { ctx_.hooks.arm_Timer4(kSwapDelayMs); }

void EfisToolbar::Label13_Click() { set_lit(kF, !lit_[kF]); }

void EfisToolbar::Command2_Click() {
  int32_t& zoom = ctx_.state.display.Zoom;
  zoom = zoom_step_in(zoom, kTopZoom);
  window_.redraw();
}

void EfisToolbar::Command3_Click() {
  int32_t& zoom = ctx_.state.display.Zoom;
  zoom = zoom_step_out(zoom);
  window_.redraw();
}

// One of W, N, V, A: its own flag switches, the others go off.
void EfisToolbar::overlay(bool DisplayState::*flag, bool redraw) {
  choose_overlay(ctx_.state.display, flag);
  if (redraw) window_.redraw();
}

void EfisToolbar::Command4_Click() { overlay(&DisplayState::Show_W); }
void EfisToolbar::Command5_Click() { overlay(&DisplayState::Show_N); }
void EfisToolbar::Command6_Click() { overlay(&DisplayState::Show_V); }
void EfisToolbar::Command7_Click() { overlay(&DisplayState::Show_A); }

void EfisToolbar::Command13_Click() {
  window_.close_panel();
  overlay(&DisplayState::Show_C, window_.c_and_p_redraw);
}

void EfisToolbar::Command14_Click() {
  window_.close_panel();
  overlay(&DisplayState::Show_P, window_.c_and_p_redraw);
}

void EfisToolbar::Command8_Click() {
  if (const auto on = instrument_ap_toggle(ctx_)) set_lit(kAP, *on);
}

void EfisToolbar::Command9_Click() {
  bool& on_top = ctx_.state.windows.TopmostState;
  window_.set_topmost(!on_top);
  on_top = !on_top;
  set_lit(kT, on_top);
}

void EfisToolbar::EFIS_BUtton_Click() {
  int16_t& on = ctx_.state.windows.SimEfisOn;
  on = on == 0 ? 1 : 0;
  ctx_.sim.upd_EFIS(on == 1 ? 1.0 : 0.0);
  set_lit(kE, on == 1);
}

}  // namespace sv
