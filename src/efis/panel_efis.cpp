/*
 * Implements the resizable Panel EFIS. Its 13-control label bar sits at fixed percentage offsets,
 * so the window's minimum width is the one that gives every control enough room. Load restores the
 * saved place, and the size when one was kept. A right-click pick writes text to the line, or
 * hands a weather station to the station-report ticker. Each redraw tick writes a summary when no
 * pick or report owns the line. Holding a size handle starts resize_, which grows or shrinks the
 * width or height in steps until release or unload.
 */
#include "efis/panel_efis.h"

#include "efis/pick_texts.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/program_state.h"
#include "shared/twips.h"
#include "shared/zaz.h"
#include "wxfetch/weather_tickers.h"

#include <algorithm>
#include <cmath>

namespace sv {

// The left edge of each bar control, as a percentage of the bar's width.
const std::array<double, kPanelBarControls> kPanelBarLefts = {
    1.333333, 8.444445, 16, 23.11111, 31.55556, 39.11111, 44, 57.77778, 65.33334, 72.4444, 80, 87.55556, 94.66666};

int panel_bar_min_width(const std::array<int, kPanelBarControls>& widths) {
  double need = 0;
  for (int i = 0; i < kPanelBarControls; ++i) {
    // A control's room runs from its left to the next control's left, or to 100 for the last one.
    // need is the bar width at which that room fits the control. Example with kDesignWidths: the
    // last control has 8 px in 5.33334% and needs 150. The heading box has 20 px in 13.77778% and
    // needs about 145.2. So the minimum width is 150.
    const double room = (i + 1 < kPanelBarControls ? kPanelBarLefts[i + 1] : 100.0) - kPanelBarLefts[i];
    need = std::max(need, widths[i] * 100.0 / room);
  }
  return static_cast<int>(std::ceil(need));
}

namespace {

// Single letters, "+" and "-", and the heading box "000", at the bar's type.
constexpr std::array<int, kPanelBarControls> kDesignWidths = {8, 8, 8, 9, 8, 5, 20, 8, 8, 8, 8, 8, 8};

}  // namespace

PanelEfis::PanelEfis(Context& ctx, WeatherTickers& tickers, SimWindowHost& host, InSimWindow window)
    : InSimEfis(ctx, tickers, host, EfisVariant::Panel, std::move(window),
                {[this] { redraw_efis(); }, [] {},
                 [this, &host](bool on) { host.set_topmost(InstrumentWindow::EFIS2, on); }}),
      min_width_(panel_bar_min_width(kDesignWidths)),
      resize_(ctx.clock.make_timer()) {
  // resize_ stays idle until a handle is held.
  resize_->stop();
  resize_->on_timeout = [this] { resize_step(); };
}

PanelEfis::~PanelEfis() = default;

void PanelEfis::Form_Load() {
  // Stops anything left running so that no old text writes into the new window.
  ticker_timer().stop();
  timer1_->stop();
  WindowFlags& flags = ctx_.state.windows;
  const Parms& parms = ctx_.state.parms;
  // focus_back later returns the keyboard to this window.
  flags.SimWnd = host_.find();
  // A size is kept once the window was closed somewhere away from the corner.
  QRect r(px(near_edge(parms.E2_LFT)), px(near_edge(parms.E2_TOP)), kWidth, kHeight);
  // The size is restored only when both saved top and left are non-zero. The width is held between
  // min_width_ and kFarOffTwips in pixels, and the height between kMinHeight and that.
  if (parms.E2_TOP.value_or(0) != 0 && parms.E2_LFT.value_or(0) != 0)
    r.setSize(QSize(std::clamp(px(parms.E2_WTH), min_width_, px(kFarOffTwips)),
                    std::clamp(px(parms.E2_HGT.value_or(0)), kMinHeight, px(kFarOffTwips))));
  window_.set_rect(r);
  // EfisOpen becomes 3, and the window is made topmost only when AutoAct reads "True".
  load_common(3, parms.AutoAct == u"True");
  // Variants that need the EFIS in use draw only while Label14 reads "efis". Form_Unload clears
  // it.
  ctx_.zaz.set_text(Zaz::Label14, QStringLiteral("efis"));
  redraw_efis();
}

void PanelEfis::Label7_MouseUp(int item, bool right_button) {
  if (right_button && item == EfisToolbar::kC) tickers_.Efis2_Report();
}

void PanelEfis::Form_MouseDown(bool right_button, double x, double y) {
  // Only a right press picks, and not while P or F is lit.
  if (!right_button || toolbar_.lit(EfisToolbar::kP) || toolbar_.lit(EfisToolbar::kF)) return;
  const int pick = pick_at(x, y);
  timer1_->stop();
  if (pick == 0) return;
  const StoreText& entry = ctx_.state.waypoints.WaypText[pick];
  const QString& type = entry[0];
  if (type.isEmpty()) return;
  // Station picks go to the ticker's report instead of the pick text. Timer1 was already stopped
  // above.
  if (type == u"C") {
    tickers_.Picked_Station_Report(pick);
    return;
  }
  // Only for these types is the ticker stopped and the line cleared after 7 s.
  if (shows_pick_text(type)) {
    ticker_timer().stop();
    timer1_->start(kPickMs);
  }
  set_line(panel_pick_text(entry) +
           distance_text(get_dat(ctx_, pick, u"D").value_or(0), get_dat(ctx_, pick, u"H").value_or(0)));
}

void PanelEfis::after_redraw_tick() {
  // Waiting for both timers keeps the 2000 ms summary from overwriting a pick or a report.
  if (timer1_->running() || ticker_timer().running()) return;
  const Zaz& zaz = ctx_.zaz;
  set_line(panel_summary(zaz.text(Zaz::FWAYP), zaz.text(Zaz::Hdg), zaz.text(Zaz::Dist)));
}

void PanelEfis::Label11_MouseUp() {
  // M here toggles the line. A click on the line can only hide it.
  line_shown_ = !line_shown_;
  window_.refresh();
}

void PanelEfis::Text1_Click() {
  if (!line_shown_) return;
  line_shown_ = false;
  window_.refresh();
}

void PanelEfis::Image2_MouseDown() {
  // A press toggles the handles, and the release stops any resize in progress.
  handles_shown_ = !handles_shown_;
  window_.refresh();
}

void PanelEfis::Image2_MouseUp() { handle_MouseUp(); }

void PanelEfis::Label14_MouseDown(bool right_button) { hold(true, right_button); }
void PanelEfis::Label15_MouseDown(bool right_button) { hold(false, right_button); }

void PanelEfis::hold(bool height, bool right_button) {
  resize_held_ = true;
  resize_height_ = height;
  // The right button grows the window and the left one shrinks it, by kStepPx on each kStepMs
  // tick.
  step_ = right_button ? kStepPx : -kStepPx;
  resize_->start(kStepMs);
}

void PanelEfis::handle_MouseUp() {
  resize_held_ = false;
  resize_->stop();
}

void PanelEfis::resize_step() {
  QRect r = window_.rect();
  // Shrinking stops at kMinHeight or min_width_. Growing has no limit here.
  if (resize_height_) r.setHeight(std::max(r.height() + step_, kMinHeight));
  else r.setWidth(std::max(r.width() + step_, min_width_));
  // At the floor the rectangle is unchanged, so set_rect is not called.
  if (r != window_.rect()) window_.set_rect(r);
}

void PanelEfis::set_bar_widths(const std::array<int, kPanelBarControls>& widths) {
  // Only the floor for later resize steps changes. The current size stays as it is.
  min_width_ = panel_bar_min_width(widths);
}

void PanelEfis::save_place(const QRect& twips) {
  Parms& parms = ctx_.state.parms;
  parms.E2_TOP = twips.y();
  parms.E2_LFT = twips.x();
  parms.E2_HGT = twips.height();
  // Panel keeps its size as well as its place, which the next load restores.
  parms.E2_WTH = twips.width();
}

// An unload during a held resize stops the resize timer.
void PanelEfis::stop_own_timers() { handle_MouseUp(); }

}  // namespace sv
