#pragma once
// The weather tickers of the two EFIS windows inside the simulator: a
// station's report runs through the window's one-line text, one line every
// 4000 ms, and the line is cleared at the end. Both tickers share one report
// (ReportLines) and one step (RptStep); the report box's change handler
// rebuilds the report of the open window and, while the gauge feed runs, the
// gauge marquee.
#include <memory>

#include "shared/clock.h"
#include "shared/zaz.h"
#include "wxfetch/report_lines.h"
#include "wxfetch/ticker_line.h"

namespace sv {

struct Context;

class WeatherTickers {
 public:
  static constexpr int kTickMs = 4000;

  // Connects Label23_Change to the report box of ctx's main window state.
  explicit WeatherTickers(Context& ctx);

  // A window attaches its line while it is open (nullptr detaches). A tick
  // with no line attached stops its ticker and writes nothing.
  void attach(Ticker which, TickerLine* line);

  const ReportLines& lines() const { return lines_; }
  int16_t RptStep() const { return RptStep_; }
  // ZAZ.Timer6 (Special EFIS) and ZAZ.Timer8 (Panel EFIS); a window stops its
  // ticker by disabling its timer, which leaves RptStep as it is.
  Timer& timer(Ticker which) { return which == Ticker::Special ? *Timer6_ : *Timer8_; }

  // The closest station's report in the long wording on the Special EFIS
  // ticker, and in the short wording on the Panel EFIS ticker.
  void Efis1_Report();
  void Efis2_Report();
  // The short report of the weather station at this waypoint-store entry, on the Panel EFIS ticker.
  void Picked_Station_Report(int store_index);

  void Timer6_Timer() { tick(Ticker::Special); }
  void Timer8_Timer() { tick(Ticker::Panel); }

  // The report box changed (on every write, even of the same text).
  void Label23_Change();

 private:
  // Clears the lines and, when the station has a row, fills them and arms the
  // ticker from its title. A database that cannot be read changes nothing.
  void build(const QString& id, Wording wording, Ticker which);
  void tick(Ticker which);

  Context& ctx_;
  ReportLines lines_;
  int16_t RptStep_ = 0;
  std::unique_ptr<Timer> Timer6_, Timer8_;
  TickerLine* special_line_ = nullptr;
  TickerLine* panel_line_ = nullptr;
  ZazWatch box_changed_;
};

}  // namespace sv
