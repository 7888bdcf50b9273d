/*
 * Implements the EFIS label bar on top of LabelBar and routes its clicks to the hidden buttons,
 * which change the shared display state and ask the window to redraw. A, V, N and W form a group
 * where only one is lit, and the lit item names the chosen overlay. C and P first close the
 * information panel, then choose their own overlay and turn the other four dark. E flips the
 * simulator's EFIS flag and tells the simulator. F only flips its own colour. The window's redraw,
 * panel close and topmost calls come in through Window.
 */
#include "efis/efis_toolbar.h"

#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"

namespace sv {

namespace {
constexpr int32_t kTopZoom = 50;
constexpr int32_t kStartZoom = 5;
}  // namespace

EfisToolbar::EfisToolbar(Context& ctx, Window window)
    : LabelBar(ctx, std::move(window.redraw), std::move(window.set_topmost), kTopZoom),
      close_panel_(std::move(window.close_panel)),
      c_and_p_redraw_(window.c_and_p_redraw) {}

QString EfisToolbar::caption(Item item) {
  // Indexed by the Item value: 0 to 9 are the LabelBar items, then kE (10) reads "E", kM (11) "M"
  // and kF (12) "F".
  static const char* const kCaptions[kItemCount] = {"A", "V", "N", "W", "+", "-", "A/P", "C", "P", "T", "E", "M", "F"};
  return QLatin1String(kCaptions[item]);
}

void EfisToolbar::load(bool topmost) {
  unlight({kA, kN, kW, kC, kP});
  // V is lit to match the VOR overlay that load_items restores. The constructor has already lit V,
  // + and -.
  lit_[kV] = true;
  lit_[kM] = false;
  load_items(kStartZoom, topmost);
}

void EfisToolbar::Label7_Click(int item) {
  if (item < 0 || item >= kLabelBarItems) return;
  switch (item) {
    case kA:
    case kV:
    case kN:
    case kW: {
      // Clicking the overlay that is already lit does nothing, not even changed(). Going on would
      // make choose toggle that overlay off while its item stayed lit.
      if (lit_[item]) return;
      unlight({kA, kV, kN, kW});
      lit_[item] = true;
      changed();
      press_overlay(item);
      // The overlays exclude each other, so choosing A, V, N or W also darkens C and P.
      unlight({kC, kP});
      break;
    }
    case kPlus: Command2_Click(); break;
    case kMinus: Command3_Click(); break;
    case kAP: Command8_Click(); break;
    case kC:
      // The hidden button runs only on the first click. Later clicks only keep C lit and darken
      // the rest.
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
      // T toggles topmost only while the window is not attached (Attached is not 1). The right
      // button's attach is handled by Label7_MouseDown.
      if (ctx_.state.windows.Attached != 1) Command9_Click();
      break;
    default: break;
  }
  // Every path that reaches the end reports a colour change, including those whose buttons called
  // set_lit themselves.
  changed();
}

void EfisToolbar::Label10_Click() { EFIS_BUtton_Click(); }

void EfisToolbar::Label13_Click() { set_lit(kF, !lit_[kF]); }

void EfisToolbar::Command9_Click() { toggle_topmost(); }

// "C" and "P" close the information panel first.
void EfisToolbar::panel_overlay(bool DisplayState::*flag) {
  // FixedEfis passes c_and_p_redraw false, so its C and P appear at the next 2000 ms redraw tick
  // instead of at once.
  close_panel_();
  choose(flag);
  if (c_and_p_redraw_) redraw_();
}

void EfisToolbar::Command13_Click() { panel_overlay(&DisplayState::Show_C); }
void EfisToolbar::Command14_Click() { panel_overlay(&DisplayState::Show_P); }

void EfisToolbar::EFIS_BUtton_Click() {
  int16_t& on = ctx_.state.windows.SimEfisOn;
  // 0 becomes 1 and any other value becomes 0. The simulator then gets 1.0 or 0.0, and E's colour
  // follows.
  on = on == 0 ? 1 : 0;
  ctx_.sim.upd_EFIS(on == 1 ? 1.0 : 0.0);
  set_lit(kE, on == 1);
}

}  // namespace sv
