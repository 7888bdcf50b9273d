/*
 * Builds the scroller and the ATC engine once, opens and closes the GPS window around them, and
 * points the program's hooks at them. open closes any earlier window, binds the new window's
 * callbacks to this object, attaches the scroller to its labels and only then runs the load. close
 * detaches the scroller before the unload and keeps the window in closed_ until the next open
 * frees it.
 */
#include "gpsatc/gps_atc.h"

#include "gpsatc/atc_engine.h"
#include "gpsatc/atc_scroll.h"
#include "gpsatc/gps2.h"
#include "platform/sim_window_host.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"

namespace sv {

GpsAtc::GpsAtc(Context& ctx, SimWindowHost& host)
    : ctx_(ctx), host_(&host), scroll_(std::make_unique<AtcScroll>(ctx)), engine_(std::make_unique<AtcEngine>(ctx, *scroll_)) {
  engine_->close_gps = [this] { close(); };
  scroll_->focus_back = [this] { refocus_sim(false); };
  Hooks& hooks = ctx.hooks;
  hooks.show_GPS2 = [this] { open(); };
  hooks.unload_GPS2 = [this] { close(); };
  hooks.stop_Timer3 = [this] { scroll_->Timer3().stop(); };
  hooks.Timer3_enabled = [this] { return scroll_->running(); };
  hooks.scroll_gps_weather = [this] {
    if (window_) window_->show_weather_line(AtcScroll::kAfterUpdateMs);
  };
}

GpsAtc::~GpsAtc() {
  // The program's hooks must not reach what is gone.
  Hooks& hooks = ctx_.hooks;
  // Every hook is reset to a do-nothing lambda, so a call that arrives after destruction cannot
  // reach the freed engine, scroller or window.
  hooks.show_GPS2 = hooks.unload_GPS2 = hooks.stop_Timer3 = hooks.scroll_gps_weather = [] {};
  hooks.Timer3_enabled = [] { return false; };
  scroll_->attach(nullptr);
}

Gps2& GpsAtc::open() {
  close();
  // Windows closed earlier are freed here, outside their own handlers and timers.
  closed_.clear();
  window_ = std::make_unique<Gps2>(ctx_, *engine_, *scroll_);
  Gps2& w = *window_;
  w.make_topmost = [this] { make_topmost(); };
  w.refocus_sim = [this](bool special) { refocus_sim(special); };
  w.close = [this] { close(); };
  ctx_.state.windows.GpsOpen = 1;
  // The scroller is attached before Form_Load, so anything the load scrolls lands on this window's
  // labels.
  scroll_->attach(&w.labels());
  w.Form_Load();
  on_open(w);
  return w;
}

void GpsAtc::refocus_sim(bool special) {
  const ProgramState& s = ctx_.state;
  const int16_t sim = s.windows.SimWnd;
  // Only a special click with a Spec_GPS that parses to 1 focuses the simulator window directly.
  // Every other case goes through return_focus with AutoAct.
  if (special && num::parse(s.parms.Spec_GPS) == 1.0) host_->focus(sim);
  else return_focus(*host_, sim, s.parms.AutoAct);
}

void GpsAtc::close() {
  if (!window_) return;
  // window_ is emptied before the unload runs, so window() reads null during it and a close
  // reached from inside the unload does nothing.
  std::unique_ptr<Gps2> w = std::move(window_);
  scroll_->attach(nullptr);
  w->Form_Unload();
  closed_.push_back(std::move(w));
}

}  // namespace sv
