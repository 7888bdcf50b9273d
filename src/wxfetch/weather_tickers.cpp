/*
 * Plays a station's weather report, one line per timer tick, on the Special or Panel EFIS ticker
 * line. A report request reads the station, rebuilds the shared lines_ and arms the chosen
 * ticker's timer at the title step. tick then shows the title, steps 1 to 6 and a blank line at
 * step 7, and then stops. Both tickers share lines_ and RptStep_, so a new build restarts whatever
 * run is playing.
 */
#include "wxfetch/weather_tickers.h"

#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/station_id.h"
#include "shared/zaz.h"
#include "wxfetch/station_weather.h"

namespace sv {

namespace {
// Step 8 shows the title and then moves to step 1; step 7 blanks the line and ends the run.
constexpr int16_t kTitleStep = 8;
constexpr int16_t kClearStep = 7;
// What steps 1 to 6 show; step 1 goes on to 3 when there is no second layer.
constexpr QString ReportLines::*kStepLines[] = {&ReportLines::RptSkies, &ReportLines::RptLayer2,
                                                &ReportLines::RptWinds, &ReportLines::RptTemp,
                                                &ReportLines::RptVis,   &ReportLines::RptPress};
constexpr int kMarqueeMs = 50;
}  // namespace

WeatherTickers::WeatherTickers(Context& ctx)
    : ctx_(ctx),
      Timer6_(ctx.clock.make_timer_for([this] { Timer6_Timer(); })),
      Timer8_(ctx.clock.make_timer_for([this] { Timer8_Timer(); })),
      box_changed_(ctx.zaz, [this](Zaz::Field f) {
        if (f == Zaz::Label23) Label23_Change();
      }) {}

void WeatherTickers::attach(Ticker which, TickerLine* line) {
  (which == Ticker::Special ? special_line_ : panel_line_) = line;
}

void WeatherTickers::Efis1_Report() {
  build(current_station_id(ctx_.zaz.text(Zaz::Text3)), Wording::Long, Ticker::Special);
}

void WeatherTickers::Efis2_Report() {
  build(current_station_id(ctx_.zaz.text(Zaz::Text3)), Wording::Short, Ticker::Panel);
}

void WeatherTickers::Picked_Station_Report(int store_index) {
  const WaypointStore& store = ctx_.state.waypoints;
  const bool in_store = store_index >= 1 && store_index <= store.WaypCount;
  // An index outside 1..WaypCount builds from an empty id.
  build(in_store ? store.WaypText[store_index][2] : QString(), Wording::Short, Ticker::Panel);
}

void WeatherTickers::build(const QString& id, Wording wording, Ticker which) {
  const StationWeather read = read_station_weather(ctx_.folder, id);
  // A failed read keeps the old lines. An unknown station clears them, so a running ticker stops
  // at its next tick because the title is empty.
  if (read.outcome == StationWeather::Failed) return;
  lines_ = {};
  if (read.outcome == StationWeather::NotFound) return;
  const Parms& parms = ctx_.state.parms;
  lines_ = build_report_lines(read.row, read.elevation, ReportUnits::from_uom(parms.UOM), parms.UnlimitedVis, wording,
                              read.empty_fields);
  timer(which).start(kTickMs);
  RptStep_ = kTitleStep;
}

void WeatherTickers::tick(Ticker which) {
  Timer& own = timer(which);
  TickerLine* line = which == Ticker::Special ? special_line_ : panel_line_;
  const auto stop = [&] {
    own.stop();
    RptStep_ = 0;
  };
  if (!line) {
    own.stop();  // no window shows this ticker
    return;
  }
  if (lines_.RptTitle.isEmpty()) return stop();
  if (RptStep_ == kTitleStep) {
    line->show_ticker_text(lines_.RptTitle);
    RptStep_ = 1;
  } else if (RptStep_ >= 1 && RptStep_ < kClearStep) {
    line->show_ticker_text(lines_.*kStepLines[RptStep_ - 1]);
    // Example: step 1 with no second layer goes to step 3, so the winds follow the skies;
    // otherwise step 1 goes to step 2.
    RptStep_ = RptStep_ == 1 && lines_.RptLayer2.isEmpty() ? 3 : RptStep_ + 1;
  } else {
    // Any other step, such as 0 after a stop, stops without writing.
    if (RptStep_ == kClearStep) line->show_ticker_text(QString());
    stop();
  }
}

void WeatherTickers::Label23_Change() {
  const Parms& parms = ctx_.state.parms;
  if (ctx_.state.windows.PanelEfisOpen == 1) {
    if (parms.Spec_Efis == 1)
      Efis1_Report();
    else if (parms.Spec_Efis == 2)
      Efis2_Report();
  }
  // The gauge marquee is rebuilt only while Timer10 runs.
  if (num::val(parms.Spec_GPS) == 2 && ctx_.hooks.Timer10_enabled()) {
    ctx_.hooks.BuildGaugeReport();
    ctx_.hooks.set_Timer12_interval(kMarqueeMs);
  }
}

}  // namespace sv
