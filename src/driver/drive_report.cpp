// The station report commands: a report's text in each unit, a ticker run on
// simulated time, and the Weather Report window's lists.
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/parms_file.h"
#include "mainwin/program.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "wxfetch/region_queries.h"
#include "wxfetch/report_lines.h"
#include "wxfetch/station_weather.h"
#include "wxfetch/weather_tickers.h"

namespace sv {

namespace {

// Prints every write with its time since the run began.
class PrintedLine final : public TickerLine {
 public:
  // start_ is taken at construction, so each t= value is milliseconds since this line was made.
  PrintedLine(QTextStream& out, const Clock& clock) : out_(out), clock_(clock), start_(clock.now_ms()) {}
  void show_ticker_text(const QString& text) override {
    out_ << "t=" << clock_.now_ms() - start_ << ' ' << text << '\n';
  }

 private:
  QTextStream& out_;
  const Clock& clock_;
  qint64 start_;
};

}  // namespace

// The wording defaults to long, and --unlimited defaults to the settings' UnlimitedVis value.
int drive_report(Driven& d, const DriverArgs& args) {
  Context& ctx = d.program.ctx();
  if (args.positional.size() != 1) return wrong_command_line(d, "report: name one station");
  ctx.state.parms = read_parms(ctx.folder);
  const QString wording_name = args.text(QStringLiteral("wording"), QStringLiteral("long"));
  const QHash<QString, Wording> wordings{
      {"long", Wording::Long}, {"short", Wording::Short}, {"window", Wording::Window}};
  const std::optional<double> unlimited = args.has(QStringLiteral("unlimited"))
                                              ? args.number(QStringLiteral("unlimited"))
                                              : std::optional<double>(ctx.state.parms.UnlimitedVis);
  // An unknown wording, or an --unlimited that is not a number, is a usage error.
  if (!wordings.contains(wording_name) || !unlimited)
    return wrong_command_line(d, "report: --wording is long, short or window; --unlimited is a number");
  const StationWeather read = read_station_weather(ctx.folder, args.positional[0]);
  // A failed read prints its error; any other outcome that is not Found prints the not-found text.
  if (read.outcome != StationWeather::Found) {
    d.out << (read.outcome == StationWeather::Failed ? "report: " + read.error : QLatin1String(kStationNotFound))
          << '\n';
    return 1;
  }
  // Without --uom the report is printed three times, in U, F and M units in that order.
  const QStringList uoms =
      args.has(QStringLiteral("uom")) ? QStringList{args.text(QStringLiteral("uom"))} : QStringList{"U", "F", "M"};
  for (const QString& uom : uoms)
    d.out << "UOM=" << uom << '\n'
          << build_report_text(read.row, read.elevation, ReportUnits::from_uom(uom), *unlimited,
                               wordings[wording_name], read.empty_fields);
  return 0;
}

int drive_ticker(Driven& d, const DriverArgs& args) {
  Context& ctx = d.program.ctx();
  if (args.positional.size() != 1) return wrong_command_line(d, "ticker: name one station");
  ctx.state.parms = read_parms(ctx.folder);
  // The ticker reports use the station named in Text3, so it is set before the report call.
  ctx.zaz.set_text(Zaz::Text3, args.positional[0]);
  WeatherTickers& tickers = d.program.weather_tickers();
  const Ticker which = args.has(QStringLiteral("panel")) ? Ticker::Panel : Ticker::Special;
  PrintedLine line(d.out, d.clock);
  tickers.attach(which, &line);
  // The panel ticker runs Efis2_Report and the special ticker runs Efis1_Report.
  which == Ticker::Panel ? tickers.Efis2_Report() : tickers.Efis1_Report();
  // A timer left stopped means the station was not found. The line is detached before returning,
  // because it lives on this stack frame.
  if (!tickers.timer(which).running()) {
    d.out << kStationNotFound << '\n';
    tickers.attach(which, nullptr);
    return 1;
  }
  // At most ten ticks are run, each one kTickMs of clock advance, and the loop stops early once
  // the timer stops.
  for (int ticks = 0; ticks < 10 && tickers.timer(which).running(); ++ticks) d.clock.advance(WeatherTickers::kTickMs);
  tickers.attach(which, nullptr);
  return 0;
}

// With no arguments the countries are listed, with one the states of that country, and with two
// the stations of that country and state.
int drive_report_lists(Driven& d, const DriverArgs& args) {
  const QStringList& p = args.positional;
  if (p.size() > 2) return wrong_command_line(d, "report-lists: at most a country and a state code");
  Database db(d.program.ctx().folder);
  QString error;
  const std::optional<QStringList> list = p.isEmpty()     ? unique_countries(db, &error)
                                          : p.size() == 1 ? unique_states(db, p[0], &error)
                                                          : unique_stations(db, p[0], p[1], &error);
  if (!list) {
    d.out << "report-lists: " << error << '\n';
    return 1;
  }
  for (const QString& entry : *list) d.out << entry << '\n';
  return 0;
}

}  // namespace sv
