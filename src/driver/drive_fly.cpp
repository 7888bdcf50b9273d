// svdrive fly: a flight of a plan or a route list on the simulated aircraft, on
// simulated time, printing every navigation tick and every waypoint switch;
// with a report file, its weather is imported first and the closest-station
// changes, the transitions and the variations are printed too. A report file
// given with --import-at is imported during the flight as "Load METAR" and
// "Update Weather" would.
#include "driver/command_steps.h"
#include "driver/console_box.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "driver/flight_setup.h"
#include "driver/gauge_flight.h"
#include "driver/weather_log.h"
#include "mainwin/nav_loop.h"
#include "mainwin/program.h"
#include "mainwin/route_commands.h"
#include "mainwin/switch_toggles.h"
#include "platform/file_dialog.h"
#include "platform/manual_clock.h"
#include "shared/num.h"
#include "weather/import_commands.h"

#include <chrono>
#include <climits>
#include <thread>

namespace sv {

namespace {

constexpr qint64 kMaxFlightMs = 24LL * 3600 * 1000;  // without --minutes: until arrival, at most a day

QString targets_text(const TickReport& r) {
  QStringList sent;
  if (r.heading) sent.append(QStringLiteral("hdg=") + num::str(*r.heading));
  if (r.altitude) sent.append(QStringLiteral("alt=") + num::str(*r.altitude));
  if (r.airspeed) sent.append(QStringLiteral("kt=") + num::str(*r.airspeed));
  if (r.mach) sent.append(QStringLiteral("mach=") + num::str(*r.mach));
  return sent.isEmpty() ? QStringLiteral("-") : sent.join(u' ');
}

// --import-at SECONDS FILE: a report file to import that long after the start.
struct LaterImport {
  qint64 at_ms = 0;
  QString file;
};

// Nothing without the option; false in `ok` when its two values are not there.
std::optional<LaterImport> later_import(const DriverArgs& args, bool& ok) {
  ok = true;
  const qsizetype at = args.raw.indexOf(QStringLiteral("--import-at"));
  if (at < 0) return std::nullopt;
  const QString file = args.raw.value(at + 2);
  const auto seconds = num::parse(args.raw.value(at + 1));
  ok = seconds && *seconds >= 0 && *seconds * 1000 < kLongestRunMs && !file.isEmpty() &&
       !file.startsWith(QLatin1String("--"));
  if (!ok) return std::nullopt;
  return LaterImport{static_cast<qint64>(*seconds * 1000), file};
}

// The route is used up and the active point, its last one, is less than a mile away.
bool arrived(const Context& ctx) {
  return ctx.state.route.RouteCount == 0 && !ctx.zaz.text(Zaz::FWAYP).isEmpty() &&
         ctx.zaz.text(Zaz::Dist) == QLatin1String("0");
}

}  // namespace

int drive_fly(Driven& d, const DriverArgs& args) {
  QTextStream& out = d.out;
  const auto minutes = args.number(QStringLiteral("minutes"));
  const auto speedup = args.number(QStringLiteral("speedup"));
  if (!args.above_zero_if_given(QStringLiteral("minutes")) || !args.above_zero_if_given(QStringLiteral("speedup")))
    return wrong_command_line(d, "svdrive fly: --minutes and --speedup take numbers above 0");
  bool import_ok = true;
  const std::optional<LaterImport> later = later_import(args, import_ok);
  if (!import_ok) return wrong_command_line(d, "svdrive fly: --import-at takes SECONDS and FILE");
  FlightSetup flight;
  if (!flight.read(d, args, QStringLiteral("fly"))) return 2;
  const bool plan = flight.plan();

  Context& ctx = d.program.ctx();
  const qint64 start = d.clock.now_ms();
  const auto elapsed = flight_elapsed(d);
  // A plan may bring its own weather: its stations are followed as a report file's are.
  std::unique_ptr<WeatherLog> weather_log;
  const auto log_weather = [&] {
    if (plan || args.has(QStringLiteral("weather")) || later)
      weather_log = std::make_unique<WeatherLog>(d.program, out, elapsed);
  };
  if (!flight.load(d, args, log_weather)) return flight.status();
  // Quick Send and the career mask send the plan as it loads.
  const Parms& parms = ctx.state.parms;
  const bool sent = plan && (parms.QSend == u"True" || (parms.ATCon == -1 && parms.ATC_Mask == 1));

  d.program.nav().on_tick = [&](const TickReport& r) {
    if (!r.connected) {
      out << elapsed() << ' ' << ctx.zaz.text(Zaz::Status) << '\n';
      return;
    }
    if (!r.switched_to.isEmpty()) out << elapsed() << " switch to " << r.switched_to << '\n';
    out << elapsed() << ' ' << ctx.zaz.text(Zaz::FWAYP) << " pos=" << ctx.zaz.text(Zaz::Text1) << ','
        << ctx.zaz.text(Zaz::Text2) << " hdg=" << ctx.zaz.text(Zaz::Hdg) << " dist=" << ctx.zaz.text(Zaz::Dist)
        << " gs=" << ctx.zaz.text(Zaz::TAS) << " sent " << targets_text(r) << '\n';
  };

  if (!sent) send_route(ctx);
  if (ctx.zaz.check(Zaz::UPDHDG) == 0) toggle_ap_update(ctx);
  out << elapsed() << " send " << ctx.zaz.text(Zaz::FWAYP) << ", " << ctx.state.route.RouteCount
      << " points to follow\n";
  std::unique_ptr<GaugeFlight> gauge;
  if (args.has(QStringLiteral("gauge"))) {
    gauge = std::make_unique<GaugeFlight>(d.program, out, elapsed);
    if (!gauge->start()) {
      out << "svdrive fly: the gauge feed's area could not be made\n";
      return 1;
    }
  }
  const qint64 step = gauge ? GaugeFlight::kStepMs : kNavTickMs;

  // The user chooses the file with "Load METAR", presses "Update Weather" and answers Yes.
  const std::unique_ptr<Timer> import_timer = ctx.clock.make_timer();
  bool import_failed = false;
  const auto import_now = [&] {
    import_timer->stop();
    out << elapsed() << " import " << later->file << '\n';
    d.files.answers = {resolve_file(ctx, later->file)};
    load_metar(ctx);
    d.box.answer_next_yes();
    const std::optional<ImportOutcome> outcome = update_weather(ctx);
    d.box.withdraw_next_yes();
    // A file that cannot be read, holds no report or no known station, or
    // that the database refused: the import told why and loaded nothing.
    if (!outcome || outcome->end != ImportEnd::Loaded) {
      out << "svdrive fly: " << later->file << " was not imported\n";
      import_failed = true;
    }
  };
  if (later) {
    import_timer->on_timeout = import_now;
    const qint64 due = later->at_ms - (d.clock.now_ms() - start);
    if (due > 0) import_timer->start(static_cast<int>(std::min<qint64>(due, INT_MAX)));
    else import_now();
  }

  const qint64 limit = minutes ? static_cast<qint64>(std::min(*minutes * 60000, kLongestRunMs)) : kMaxFlightMs;
  const auto wall_start = std::chrono::steady_clock::now();
  while (!arrived(ctx) && d.clock.now_ms() - start < limit) {
    d.clock.advance(std::min<qint64>(step, limit - (d.clock.now_ms() - start)));
    if (gauge) gauge->after_step();
    if (speedup) {
      out.flush();  // a program reading along sees each line as it happens
      const auto simulated = std::chrono::milliseconds(d.clock.now_ms() - start);
      std::this_thread::sleep_until(wall_start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                     simulated / *speedup));
    }
  }
  d.program.nav().on_tick = nullptr;
  if (arrived(ctx)) out << elapsed() << " arrived at " << ctx.zaz.text(Zaz::FWAYP) << '\n';
  else out << elapsed() << " stopped before " << ctx.zaz.text(Zaz::FWAYP) << '\n';
  if (import_timer->running()) {
    out << "svdrive fly: " << later->file << " was not imported: the flight ended first\n";
    import_failed = true;
  }
  return import_failed ? 1 : 0;
}

}  // namespace sv
