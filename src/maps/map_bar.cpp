#include "maps/map_bar.h"

#include "mainwin/switch_toggles.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

namespace {
constexpr int kSwapDelayMs = 500;
constexpr int kStartZoom = 3;
}  // namespace

MapBar::MapBar(Context& ctx, Window window) : ctx_(ctx), window_(std::move(window)) {
  lit_[kV] = lit_[kPlus] = lit_[kMinus] = true;  // as designed
}

QString MapBar::caption(Item item) {
  static const char* const kCaptions[kItemCount] = {"A", "V", "N", "W", "+", "-", "A/P",
                                                    "C", "P", "T", "I", "S", "M"};
  return QLatin1String(kCaptions[item]);
}

void MapBar::set_lit(Item item, bool on) {
  lit_[item] = on;
  changed();
}

void MapBar::unlight(std::initializer_list<Item> items) {
  for (Item i : items) lit_[i] = false;
}

void MapBar::load() {
  DisplayState& d = ctx_.state.display;
  lit_[kAP] = ctx_.zaz.text(Zaz::Label16) == u"Yes";
  lit_[kM] = false;
  d.Zoom = kStartZoom;
  d.reset_overlays();
  window_.set_topmost(true);
  ctx_.state.windows.TopmostState = true;
  lit_[kT] = true;
  changed();
}

void MapBar::unload() { ctx_.state.display.reset_overlays(); }

void MapBar::Label7_Click(int item) {
  if (item < 0 || item >= kLabelBarItems) return;
  const Item it = static_cast<Item>(item);
  switch (it) {
    case kA:
    case kV:
    case kN:
    case kW:
      if (lit_[it]) return;  // the lit overlay: nothing at all
      unlight({kA, kV, kN, kW, kC, kP});
      lit_[it] = true;
      if (it == kA) Command7_Click();
      else if (it == kV) Command6_Click();
      else if (it == kN) Command5_Click();
      else Command4_Click();
      break;
    case kC:
    case kP:
      if (lit_[it]) return;
      if (it == kC) Command13_Click();
      else Command14_Click();
      unlight({kA, kV, kN, kW, kC, kP});
      lit_[it] = true;
      break;
    case kPlus: Command2_Click(); break;
    case kMinus: Command3_Click(); break;
    case kAP: Command8_Click(); break;
    case kT: Command9_Click(); break;
    default: break;
  }
  changed();
}

void MapBar::Label7_MouseDown(int item, bool right_button) {
  if (right_button && item == kT) ctx_.hooks.toggle_attach();
}

void MapBar::Label7_MouseUp(int item, bool right_button) {
  if (right_button && item == kC) ctx_.hooks.Show_Station_Report();
}

void MapBar::Label8_Click() { Command11_Click(); }
void MapBar::Label10_Click() { Command12_Click(); }
void MapBar::Label11_MouseUp() { ctx_.hooks.arm_Timer4(kSwapDelayMs); }

void MapBar::Command2_Click() {
  int32_t& zoom = ctx_.state.display.Zoom;
  zoom = zoom_step_in(zoom, kMapTopZoom);
  window_.redraw();
}

void MapBar::Command3_Click() {
  int32_t& zoom = ctx_.state.display.Zoom;
  zoom = zoom_step_out(zoom);
  window_.redraw();
}

// One of the overlays: its own toggle switches, the others go off. "C" and
// "P" also close the information panel.
void MapBar::overlay(bool DisplayState::*flag, bool close_panel) {
  choose_overlay(ctx_.state.display, flag);
  if (close_panel) window_.set_height(kMapHeightTwips);
  window_.redraw();
}

void MapBar::Command4_Click() { overlay(&DisplayState::Show_W); }
void MapBar::Command5_Click() { overlay(&DisplayState::Show_N); }
void MapBar::Command6_Click() { overlay(&DisplayState::Show_V); }
void MapBar::Command7_Click() { overlay(&DisplayState::Show_A); }
void MapBar::Command13_Click() { overlay(&DisplayState::Show_C, true); }
void MapBar::Command14_Click() { overlay(&DisplayState::Show_P, true); }

void MapBar::Command8_Click() {
  if (const auto on = instrument_ap_toggle(ctx_)) set_lit(kAP, *on);
}

void MapBar::Command9_Click() {
  if (ctx_.state.windows.Attached == 1 || lit_[kS]) return;
  bool& on_top = ctx_.state.windows.TopmostState;
  window_.set_topmost(!on_top);
  on_top = !on_top;
  set_lit(kT, on_top);
}

void MapBar::Command11_Click() {
  status_shown_ = !status_shown_;
  set_lit(kI, status_shown_);
}

void MapBar::Command12_Click() {
  if (!lit_[kS]) {
    window_.set_topmost(true);
    lit_[kS] = true;
    window_.set_height(kMapSmallHeightTwips);
    copies_shown_ = true;
  } else {
    window_.set_topmost(false);
    lit_[kS] = false;
    if (lit_[kT]) window_.set_topmost(true);
    window_.set_height(kMapHeightTwips);
    copies_shown_ = false;
  }
  changed();
}

std::optional<std::pair<QString, QString>> map_status_lines(const Zaz& zaz) {
  if (zaz.text(Zaz::FWAYP).isEmpty()) return std::nullopt;
  const auto t = [&](Zaz::Field f) -> const QString& { return zaz.text(f); };
  QString first = QStringLiteral("H:") + t(Zaz::Hdg) + QStringLiteral(" D:") + t(Zaz::Dist) +
                  QStringLiteral(" ETA:") + t(Zaz::HRS) + u':' + t(Zaz::MIN);
  QString second = QStringLiteral("W:") + t(Zaz::WindSpd) + u'@' + t(Zaz::WindDir) + QStringLiteral(" GS:") +
                   t(Zaz::TAS) + QStringLiteral(" WX:") + t(Zaz::Text3);
  return std::pair{std::move(first), std::move(second)};
}

}  // namespace sv
