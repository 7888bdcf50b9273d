/*
 * Runs the efis-scene timeline. It checks --seconds and --pick, optionally sets the station text,
 * then builds and loads the Special or Panel EFIS over a window whose rectangle lives in a local.
 * It can pick a point and send the leg at time 0. It then advances the manual clock so the EFIS
 * timers fire, with each write printed with the milliseconds since start. Finally it stops the
 * redraw timer and that variant's ticker.
 */
#include "driver/efis_timeline.h"

#include "driver/display_setup.h"
#include "driver/driver.h"
#include "efis/panel_efis.h"
#include "efis/fixed_efis.h"
#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "shared/num.h"
#include "wxfetch/weather_tickers.h"

#include <memory>

namespace sv {

namespace {

// Prints the FWAYP text and the active leg's target, previous waypoint and holds, so the before
// and after lines show what the send click changed.
void print_leg(QTextStream& out, const char* when, const Context& ctx) {
  const ActiveLeg& leg = ctx.state.leg;
  out << when << " FWAYP " << ctx.zaz.text(Zaz::FWAYP) << '\n'
      << when << " ActiveLeg " << num::fmt4(leg.ActiveLat) << ' ' << num::fmt4(leg.ActiveLon) << " from "
      << num::fmt4(leg.PrevWpt.lat) << ' ' << num::fmt4(leg.PrevWpt.lon) << ' ' << leg.PrevName << " holds "
      << leg.HoldAlt << ' ' << num::str(leg.HoldSpd) << '\n';
}

}  // namespace

int run_efis_timeline(Driven& d, const DriverArgs& args, EfisVariant variant) {
  Context& ctx = d.program.ctx();
  QTextStream& out = d.out;
  const auto seconds = args.number(QStringLiteral("seconds"));
  // A missing, unparsable or negative count is refused, and the cap keeps the millisecond count
  // within kLongestRunMs before the qint64 cast at the advance.
  if (!seconds || *seconds < 0 || *seconds * 1000 > kLongestRunMs)
    return wrong_command_line(d, "svdrive efis-scene: --seconds takes a number of seconds");
  std::optional<QPointF> pick;
  if (args.has(QStringLiteral("pick"))) {
    pick = pick_point(args.text(QStringLiteral("pick")));
    if (!pick) return wrong_command_line(d, "svdrive efis-scene: --pick takes X,Y in display units");
  }
  if (args.has(QStringLiteral("station"))) ctx.zaz.set_text(Zaz::Text3, args.text(QStringLiteral("station")));

  QRect place;
  std::unique_ptr<InSimEfis> efis;
  InSimWindow window;
  // rect and set_rect share the local place, so moves of the window last only for this run; close
  // reaches the EFIS through the efis pointer once it is assigned.
  window.rect = [&place] { return place; };
  window.set_rect = [&place](const QRect& r) { place = r; };
  window.refresh = [] {};
  window.close = [&efis] { efis->Form_Unload(); };
  RecordingWindowHost host;
  WeatherTickers& tickers = d.program.weather_tickers();
  const qint64 start = d.clock.now_ms();
  // Stamps each line with the simulated milliseconds since start, e.g. a write 1500 ms in prints
  // "t=1500 TEXT".
  const auto print = [&](const QString& text) { out << "t=" << d.clock.now_ms() - start << ' ' << text << '\n'; };
  if (variant == EfisVariant::Special) {
    auto special = std::make_unique<FixedEfis>(ctx, tickers, host, window);
    special->line_written = print;
    special->Form_Load();
    efis = std::move(special);
  } else {
    auto panel = std::make_unique<PanelEfis>(ctx, tickers, host, window);
    panel->line_written = print;
    panel->Form_Load();
    efis = std::move(panel);
  }
  if (pick) {
    efis->Form_MouseDown(true, pick->x(), pick->y());
    out << "picked " << efis->picked() << '\n';
  }
  if (args.has(QStringLiteral("send"))) {
    print_leg(out, "before", ctx);
    efis->Label10_Click();
    print_leg(out, "after", ctx);
  }
  // Every timer-driven line is printed during this advance; nothing before it but the load, pick
  // and send.
  d.clock.advance(static_cast<qint64>(*seconds * 1000));
  // Nothing of the run may outlive it: the tickers forget the line.
  efis->redraw_timer().stop();
  tickers.timer(variant == EfisVariant::Special ? Ticker::Special : Ticker::Panel).stop();
  return 0;
}

}  // namespace sv
