/*
 * Implements the Special EFIS on InSimEfis. It has a fixed-size window placed from saved twips,
 * and a one-shot Timer2 that starts the current station's report once after load. A right-click
 * pick writes the object's text and distance to the line, or for a weather station replaces it
 * with a brief. Timer1, from the base, clears the line afterwards. Its toolbar redraws but has no
 * panel to close and ignores topmost.
 */
#include "efis/fixed_efis.h"

#include "efis/pick_texts.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/program_state.h"
#include "shared/twips.h"
#include "wxfetch/station_weather.h"
#include "wxfetch/weather_tickers.h"

namespace sv {

namespace {
EfisToolbar::Window toolbar_window(InSimEfis& self) {
  // The lambda keeps only the reference and runs later, from toolbar clicks. Topmost does nothing
  // here, so T changes only TopmostState and its colour.
  EfisToolbar::Window w{[&self] { self.redraw_efis(); }, [] {}, [](bool) {}};
  w.c_and_p_redraw = false;
  return w;
}
}  // namespace

FixedEfis::FixedEfis(Context& ctx, WeatherTickers& tickers, SimWindowHost& host, InSimWindow window)
    : InSimEfis(ctx, tickers, host, EfisVariant::Special, std::move(window), toolbar_window(*this)),
      timer2_(ctx.clock.make_timer()) {
  // The timer stays idle until Form_Load starts it.
  timer2_->stop();
  timer2_->on_timeout = [this] { Timer2_Timer(); };
}

FixedEfis::~FixedEfis() = default;

void FixedEfis::Form_Load() {
  const Parms& parms = ctx_.state.parms;
  // Saved places beyond kFarOffTwips go to 0. The size is always kWidth x kHeight.
  window_.set_rect(QRect(px(near_edge(parms.ELFT)), px(near_edge(parms.ETOP)), kWidth, kHeight));
  // EfisOpen becomes 2, and the window is not made topmost.
  load_common(2, false);
  // One-shot: Timer2_Timer stops the timer before the report, so the report starts only once.
  timer2_->start(kReportDelayMs);
  redraw_efis();
}

void FixedEfis::Label7_MouseUp(int item, bool right_button) {
  if (right_button && item == EfisToolbar::kC) tickers_.Efis1_Report();
}

void FixedEfis::Text1_DblClick() { tickers_.Efis1_Report(); }

void FixedEfis::Timer2_Timer() {
  timer2_->stop();
  tickers_.Efis1_Report();
}

void FixedEfis::Form_MouseDown(bool right_button, double x, double y) {
  // Only a right press picks, and not while P or F is lit.
  if (!right_button || toolbar_.lit(EfisToolbar::kP) || toolbar_.lit(EfisToolbar::kF)) return;
  const int pick = pick_at(x, y);
  // Stopping Timer1 first keeps an earlier pick's clearing from wiping the new line.
  timer1_->stop();
  if (pick == 0) return;  // nothing drawn: the ticker keeps its text
  const StoreText& entry = ctx_.state.waypoints.WaypText[pick];
  const QString& type = entry[0];
  if (type.isEmpty()) return;
  // Only for these types is the ticker stopped and the line cleared after kPickMs (7 s). Other
  // types leave the text in place.
  if (shows_pick_text(type)) {
    ticker_timer().stop();
    timer1_->start(kPickMs);
  }
  set_line(special_pick_text(entry) +
           distance_text(get_dat(ctx_, pick, u"D").value_or(0), get_dat(ctx_, pick, u"H").value_or(0)));
  // Only weather stations (type "C") go on to read their weather.
  if (type != u"C") return;
  ticker_timer().stop();
  // Without a row (or a database that cannot be read) the distance stays, with no clearing.
  const StationWeather wx = read_station_weather(ctx_.folder, entry[2]);
  if (wx.outcome != StationWeather::Found) return;
  set_line(special_brief(wx.row, wx.elevation, ctx_.state.parms));
  timer1_->start(kBriefMs);
}

void FixedEfis::save_place(const QRect& twips) {
  Parms& parms = ctx_.state.parms;
  parms.ETOP = twips.y();
  parms.ELFT = twips.x();
}

// Called from Form_Unload, so the delayed report cannot start into a closed window.
void FixedEfis::stop_own_timers() { timer2_->stop(); }

}  // namespace sv
