/*
 * Holds the logic both in-simulator EFIS windows share. The constructor wires the timers' handlers
 * and the toolbar's changed callback. load_common raises the open flags, starts the redraw timer,
 * loads the toolbar, works out the magnetic heading and attaches the weather ticker. Form_Unload
 * undoes this once, guarded by open_. Each redraw tick rebuilds the scene, reads the read-outs and
 * lets the subclass add to the line. Every line write, from the ticker, a pick or a summary, goes
 * through set_line.
 */
#include "efis/in_sim_efis.h"

#include "mainwin/settings_form.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/twips.h"
#include "shared/zaz.h"
#include "wxfetch/weather_tickers.h"

#include <cmath>

namespace sv {

InSimEfis::InSimEfis(Context& ctx, WeatherTickers& tickers, SimWindowHost& host, EfisVariant variant,
                     InSimWindow window, EfisToolbar::Window toolbar)
    : ctx_(ctx),
      tickers_(tickers),
      host_(host),
      window_(std::move(window)),
      variant_(variant),
      toolbar_(ctx, std::move(toolbar)),
      redraw_(ctx.clock.make_timer()),
      timer1_(ctx.clock.make_timer()),
      // A reloaded waypoint store renumbers its entries: the pick no longer names one.
      store_reloaded_(ctx.zaz, [this](Zaz::Field f) {
        // Picks are store indices, so a reload of Text8 clears the pick rather than leave it
        // naming another entry.
        if (f == Zaz::Text8) pick_ = 0;
      }) {
  // Each timer is stopped before its handler is set, so nothing fires before load_common.
  redraw_->stop();
  redraw_->on_timeout = [this] { redraw_Timer(); };
  timer1_->stop();
  timer1_->on_timeout = [this] { Timer1_Timer(); };
  // Any change of an item's colour repaints the window.
  toolbar_.changed = [this] { window_.refresh(); };
}

InSimEfis::~InSimEfis() {
  // Runs the detach only when Form_Unload has not. Otherwise the ticker would keep a pointer to
  // this destroyed object.
  if (open_) {
    ticker_timer().stop();
    tickers_.attach(ticker(), nullptr);
  }
}

// Special uses the Special ticker. Panel, and anything else, uses the Panel ticker.
Ticker InSimEfis::ticker() const { return variant_ == EfisVariant::Special ? Ticker::Special : Ticker::Panel; }
Timer& InSimEfis::ticker_timer() { return tickers_.timer(ticker()); }

InstrumentWindow InSimEfis::window_name() const {
  return variant_ == EfisVariant::Special ? InstrumentWindow::EFIS1 : InstrumentWindow::EFIS2;
}

void InSimEfis::load_common(int16_t efis_open, bool topmost) {
  WindowFlags& flags = ctx_.state.windows;
  flags.EfisOpen = efis_open;
  flags.PanelEfisOpen = 1;
  redraw_->start(kRedrawMs);
  flags.Attached = 0;
  toolbar_.load(topmost);
  SimLink& sim = ctx_.sim;
  const double hdg = sim.get_curr_hdg();
  const double var = sim.get_MagVar();
  // Example: heading 100 with variation 10 gives 90. With variation 350 it gives 360 - 350 + 100 =
  // 110.
  ctx_.state.display.MagHdg = num::cint(var < 180 ? hdg - var : 360 - var + hdg);
  tickers_.attach(ticker(), this);
  // From here on, the destructor and Form_Unload treat the window as open.
  open_ = true;
}

void InSimEfis::redraw_efis() {
  EfisWindowState state;
  state.variant = variant_;
  state.flight_plan_view = toolbar_.lit(EfisToolbar::kF);
  // The scene is told when the window is being dragged or resized.
  state.held = dragging_ || resizing();
  // When the scene cannot be built, scene_ keeps its last drawing and nothing repaints.
  if (!buildEfisScene(ctx_, state, scene_)) return;
  window_.refresh();
}

void InSimEfis::redraw_Timer() {
  redraw_efis();
  const auto r = efis_readouts(ctx_.zaz);
  // Without read-outs, the old ones stay and the subclass's tick step is skipped.
  if (!r) return;
  readouts_ = *r;
  after_redraw_tick();
  window_.refresh();
}

void InSimEfis::Timer1_Timer() {
  // One-shot: clears the pick or brief text and stops.
  set_line(QString());
  timer1_->stop();
}

void InSimEfis::show_ticker_text(const QString& text) { set_line(text); }

void InSimEfis::set_line(const QString& text) {
  line_ = text;
  // Observers see every write, including the empty text written when the line is cleared.
  line_written(text);
  window_.refresh();
}

int InSimEfis::pick_at(double x, double y) {
  pick_ = pick_nearest(ctx_.state.display, x, y);
  // Column 1 of the store entry holds the name. It is empty when nothing was picked.
  pick_name_ = pick_ != 0 ? ctx_.state.waypoints.WaypText[pick_][1] : QString();
  return pick_;
}

void InSimEfis::Label10_Click() { send_from_active(ctx_, pick_); }

void InSimEfis::focus_back() { host_.focus(ctx_.state.windows.SimWnd); }

void InSimEfis::TxtHdg_MouseDown(bool right_button, double x, double y) {
  if (right_button && closes_on_press()) {
    window_.close();
    return;
  }
  dragging_ = true;
  grab_x_ = num::cint(x);
  grab_y_ = num::cint(y);
}

// The pointer's move from the grab point in display units, turned into
// pixels, so the window follows the pointer one to one.
void InSimEfis::TxtHdg_MouseMove(double x, double y) {
  if (!dragging_) return;
  const QRect r = window_.rect();
  // Display units run 0 to 100 across the window. Example: a 235-pixel-wide window with the
  // pointer 10 units right of the grab point moves lround(23.5) = 24 pixels. The grab point is not
  // updated, because the window moves under the pointer.
  const int dx = static_cast<int>(std::lround((x - grab_x_) * r.width() / 100.0));
  const int dy = static_cast<int>(std::lround((y - grab_y_) * r.height() / 100.0));
  if (dx != 0 || dy != 0) window_.set_rect(r.translated(dx, dy));
}

void InSimEfis::TxtHdg_MouseUp(bool right_button) {
  dragging_ = false;
  // Panel closes on the press (TxtHdg_MouseDown returns before dragging starts). Special closes
  // here, on the release.
  if (right_button && !closes_on_press()) window_.close();
}

void InSimEfis::Form_Unload() {
  // This makes unload run only once, and keeps the destructor from repeating the detach.
  if (!open_) return;
  open_ = false;
  WindowFlags& flags = ctx_.state.windows;
  Parms& parms = ctx_.state.parms;
  dragging_ = false;
  flags.EfisOpen = 0;
  redraw_->stop();
  flags.Attached = 0;
  // Nothing may write into the closed window or open it again.
  ticker_timer().stop();
  tickers_.attach(ticker(), nullptr);
  timer1_->stop();
  stop_own_timers();
  parms.set_twins();
  const QRect r = window_.rect();
  // The pixel rectangle is converted to twips before the subclass stores the parts it keeps.
  save_place(QRect(r.x() * kTwipsPerPixel, r.y() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
                   r.height() * kTwipsPerPixel));
  write_parms_or_tell(ctx_);
  toolbar_.unload();
  flags.PanelEfisOpen = 0;
  // PanelEfis writes "efis" here on load. Clearing it stops the variants that need it from
  // drawing.
  ctx_.zaz.set_text(Zaz::Label14, QString());
  // The hook is armed only while the GPS window is not open (GpsOpen is not 1).
  if (flags.GpsOpen != 1) ctx_.hooks.arm_Blank1_close();
}

}  // namespace sv
