#include "maps/map_bar.h"

#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

MapBar::MapBar(Context& ctx, Window window)
    : LabelBar(ctx, std::move(window.redraw), std::move(window.set_topmost), kMapTopZoom),
      set_height_(std::move(window.set_height)) {}

QString MapBar::caption(Item item) {
  static const char* const kCaptions[kItemCount] = {"A", "V", "N", "W", "+", "-", "A/P",
                                                    "C", "P", "T", "I", "S", "M"};
  return QLatin1String(kCaptions[item]);
}

void MapBar::load() {
  lit_[kM] = false;
  load_items(kMapStartZoom, true);
}

void MapBar::Label7_Click(int item) {
  if (item < 0 || item >= kLabelBarItems) return;
  const Item it = static_cast<Item>(item);
  switch (it) {
    case kA:
    case kV:
    case kN:
    case kW:
      if (lit_[it]) return;  // the lit overlay: nothing at all
      // Clearing all six before lighting one keeps the choice exclusive, so lighting V after C
      // leaves only V lit.
      unlight({kA, kV, kN, kW, kC, kP});
      lit_[it] = true;
      press_overlay(it);
      break;
    case kC:
    case kP:
      if (lit_[it]) return;
      // The panel overlay is chosen before the lights change, and panel_overlay also shrinks the
      // window back to the map height.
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
  // The early returns above skip this, so a click on an already lit item sends no change.
  changed();
}

void MapBar::Label8_Click() { Command11_Click(); }
void MapBar::Label10_Click() { Command12_Click(); }

// "C" and "P" also close the information panel.
void MapBar::panel_overlay(bool DisplayState::*flag) {
  choose(flag);
  set_height_(kMapHeightTwips);
  redraw_();
}

void MapBar::Command13_Click() { panel_overlay(&DisplayState::Show_C); }
void MapBar::Command14_Click() { panel_overlay(&DisplayState::Show_P); }

void MapBar::Command9_Click() {
  if (ctx_.state.windows.Attached == 1 || lit_[kS]) return;
  toggle_topmost();
}

void MapBar::Command11_Click() {
  status_shown_ = !status_shown_;
  set_lit(kI, status_shown_);
}

void MapBar::Command12_Click() {
  if (!lit_[kS]) {
    set_topmost_(true);
    lit_[kS] = true;
    set_height_(kMapSmallHeightTwips);
    copies_shown_ = true;
  } else {
    set_topmost_(false);
    lit_[kS] = false;
    // Leaving small mode first drops topmost, then restores it if T is lit, so T's setting
    // outlasts S.
    if (lit_[kT]) set_topmost_(true);
    set_height_(kMapHeightTwips);
    copies_shown_ = false;
  }
  changed();
}

std::optional<std::pair<QString, QString>> map_status_lines(const Zaz& zaz) {
  if (zaz.text(Zaz::FWAYP).isEmpty()) return std::nullopt;
  const auto t = [&](Zaz::Field f) -> const QString& { return zaz.text(f); };
  // Each part is pasted unparsed, for example "H:" + "270" gives "H:270", and ETA joins hours and
  // minutes with a colon.
  QString first = QStringLiteral("H:") + t(Zaz::Hdg) + QStringLiteral(" D:") + t(Zaz::Dist) +
                  QStringLiteral(" ETA:") + t(Zaz::HRS) + u':' + t(Zaz::MIN);
  QString second = QStringLiteral("W:") + t(Zaz::WindSpd) + u'@' + t(Zaz::WindDir) + QStringLiteral(" GS:") +
                   t(Zaz::TAS) + QStringLiteral(" WX:") + t(Zaz::Text3);
  return std::pair{std::move(first), std::move(second)};
}

}  // namespace sv
