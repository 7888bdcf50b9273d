// svdrive gps: a flight with the GPS window open in GPS mode, printing its
// four lines at each of its ticks and its weather sentence at each rebuild;
// svdrive gps-weather: one station's sentence.
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "driver/flight_setup.h"
#include "gpsatc/gps2.h"
#include "gpsatc/gps_atc.h"
#include "gpsatc/gps_weather_sentence.h"
#include "mainwin/parms_file.h"
#include "mainwin/program.h"
#include "mainwin/route_commands.h"
#include "mainwin/switch_toggles.h"
#include "platform/manual_clock.h"
#include "shared/clock.h"
#include "shared/hooks.h"

namespace sv {

namespace {
constexpr qint64 kLongestGpsFlightMs = 12LL * 3600 * 1000;  // without --minutes: until arrival
}  // namespace

int drive_gps(Driven& d, const DriverArgs& args) {
  QTextStream& out = d.out;
  const auto minutes = args.number(QStringLiteral("minutes"));
  if (!args.above_zero_if_given(QStringLiteral("minutes")))
    return wrong_command_line(d, "svdrive gps: --minutes takes a number above 0");
  FlightSetup flight;
  if (!flight.read(d, args, QStringLiteral("gps"))) return 2;
  if (!flight.load(d, args)) return flight.status();
  Context& ctx = d.program.ctx();
  ctx.state.parms.ATCon = 0;
  if (ctx.zaz.text(Zaz::FWAYP).isEmpty()) send_route(ctx);
  if (ctx.zaz.check(Zaz::UPDHDG) == 0) toggle_ap_update(ctx);
  // The window opens on the read-outs of the first navigation tick.
  d.clock.advance(kNavTickMs);

  const auto elapsed = flight_elapsed(d);
  GpsAtc& gps = d.program.gps_atc();
  Gps2& window = gps.open();
  const GpsLabels& labels = window.labels();
  const auto print_lines = [&] {
    for (auto id : {GpsLabels::Label1, GpsLabels::Label2, GpsLabels::Label3, GpsLabels::Label4})
      out << elapsed() << ' ' << labels.caption(id) << '\n';
  };
  print_lines();
  out << elapsed() << " weather " << ctx.state.WxReportText << '\n';
  window.Timer1().on_timeout = [&] {
    window.Timer1_Timer();
    print_lines();
  };
  // The sentence is built as line 4 changes: printed once it is there.
  QObject::connect(&labels, &GpsLabels::captionChanged, &window, [&](GpsLabels::Id id) {
    if (id == GpsLabels::Label4) out << elapsed() << " weather " << ctx.state.WxReportText << '\n';
  });

  const qint64 limit = minutes ? static_cast<qint64>(std::min(*minutes * 60000, kLongestRunMs)) : kLongestGpsFlightMs;
  const qint64 start = d.clock.now_ms();
  const auto arrived = [&] { return ctx.state.route.RouteCount == 0 && ctx.zaz.text(Zaz::Dist) == u"0"; };
  while (!arrived() && d.clock.now_ms() - start < limit) d.clock.advance(Gps2::kTimer1Ms);
  gps.close();
  return 0;
}

int drive_gps_weather(Driven& d, const DriverArgs& args) {
  const QString uom = args.text(QStringLiteral("uom"));
  if (args.positional.size() != 1 || (args.has(QStringLiteral("uom")) && !QStringList{"U", "M", "F"}.contains(uom)))
    return wrong_command_line(d, "svdrive gps-weather: name one station; --uom takes U, M or F");
  Context& ctx = d.program.ctx();
  ctx.state.parms = read_parms(ctx.folder);
  const Parms& p = ctx.state.parms;
  const bool atc = args.has(QStringLiteral("atc"));
  const QString text = station_sentence(ctx.folder, args.positional[0], uom.isEmpty() ? p.UOM : uom, p.UnlimitedVis,
                                        atc ? SentenceForm::Atc : SentenceForm::Gps);
  if (atc) d.out << (text.isEmpty() ? QLatin1String(kWeatherNotAvailable) : text) << '\n';
  else d.out << text << '\n';
  return text.isEmpty() ? 1 : 0;
}

}  // namespace sv
