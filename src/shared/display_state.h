#pragma once
// What the EFIS and map windows share about the display: the zoom step, the
// heading drawn up, the overlay toggles and the picking table of the last
// drawing. Only one of those windows draws at a time.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace sv {

constexpr int kHitRows = 3000;

// One symbol of the last drawing: where it was drawn (display units, 0 to 100
// across and down) and its entry in the waypoint store.
struct HitRow {
  double x = 0;
  double y = 0;
  int32_t index = 0;
};

struct DisplayState {
  int32_t Zoom = 5;    // 5 x Zoom display units per degree
  int32_t MagHdg = 0;  // magnetic heading drawn up, 0 to 360
  bool Show_W = false;
  bool Show_A = false;
  bool Show_V = true;
  bool Show_N = false;
  bool Show_C = false;                          // weather-station cloud symbols and their legend
  bool Show_P = false;                          // precipitation pictures and their legend
  std::array<HitRow, kHitRows + 1> HitTable{};  // rows 1 to HitCount, at most 3000; row 0 unused
  int32_t HitCount = 0;                         // symbols drawn; counts on past the rows kept
  int16_t PrecipCount = 0;                      // precipitation pictures placed, 0 to 26

  // Counts a symbol and keeps its row while there is room.
  void add_hit(double x, double y, int32_t index) {
    ++HitCount;
    if (HitCount <= kHitRows) HitTable[HitCount] = {x, y, index};
  }
  int32_t kept_hits() const { return std::clamp(HitCount, 0, kHitRows); }
  std::span<const HitRow> hits() const { return {HitTable.data() + 1, static_cast<size_t>(kept_hits())}; }
  // Forgets the last drawing's symbols (their store entries may be gone).
  void clear_hits() { HitCount = 0; }
  // The overlay toggles as the windows load them: VOR stations only.
  void reset_overlays() {
    Show_W = Show_A = Show_N = Show_C = Show_P = false;
    Show_V = true;
  }
};

// One overlay of the windows' exclusive choice: its own toggle flips, every
// other overlay (the weather ones too) goes off.
inline void choose_overlay(DisplayState& d, bool DisplayState::*flag) {
  const bool on = !(d.*flag);
  d.Show_W = d.Show_N = d.Show_V = d.Show_A = d.Show_C = d.Show_P = false;
  d.*flag = on;
}

// The windows' zoom steps: by 1 up to 10, then by 10 (9 in gives 10, 10 in
// gives 20, 20 out gives 10, 10 out gives 9), from 3 up to the window's own
// top step.
inline constexpr int32_t kMinZoom = 3;
inline int32_t zoom_step_in(int32_t zoom, int32_t top) { return std::min(zoom + (zoom < 10 ? 1 : 10), top); }
inline int32_t zoom_step_out(int32_t zoom) { return std::max(zoom - (zoom <= 10 ? 1 : 10), kMinZoom); }

}  // namespace sv
