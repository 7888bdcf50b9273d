/*
 * Prepares a flying command's route in two calls, read before load. read checks that exactly one
 * of --plan and --route is given and parses a route list at once. load then starts the program,
 * runs the caller's hook and imports any --weather file. It finally either puts the route points
 * or loads the plan through a queued file-dialog answer. load relies on the command_, plan_ and
 * list_ that read stored.
 */
#include "driver/flight_setup.h"

#include "driver/command_steps.h"
#include "driver/driver.h"
#include "mainwin/plan_commands.h"
#include "mainwin/program.h"
#include "mainwin/route_commands.h"
#include "mainwin/startup.h"
#include "platform/file_dialog.h"
#include "platform/manual_clock.h"

namespace sv {

bool FlightSetup::read(Driven& d, const DriverArgs& args, const QString& command) {
  command_ = command;
  plan_ = args.has(QStringLiteral("plan"));
  // Equal means both or neither were given, and either is an error.
  if (plan_ == args.has(QStringLiteral("route"))) {
    d.out << "svdrive " << command << ": --plan FILE or --route FILE is required\n";
    return false;
  }
  if (plan_) return true;
  list_ = read_route_list(resolve_file(d.program.ctx(), args.text(QStringLiteral("route"))));
  if (list_.error.isEmpty()) return true;
  d.out << "svdrive " << command << ": " << list_.error << '\n';
  return false;
}

bool FlightSetup::load(Driven& d, const DriverArgs& args, const std::function<void()>& before_load) {
  Context& ctx = d.program.ctx();
  read_blue_marker(ctx);
  startup_after_show(ctx, QString());
  if (before_load) before_load();
  if (args.has(QStringLiteral("weather"))) {
    const auto outcome = import_report_file(ctx, resolve_file(ctx, args.text(QStringLiteral("weather"))));
    if (!outcome || outcome->end != ImportEnd::Loaded) {
      d.out << "svdrive " << command_ << ": the weather file was not imported\n";
      status_ = 1;
      return false;
    }
  }
  if (!plan_) {
    put_route(ctx, list_.points);
    return true;
  }
  // The plan is loaded as the window's Load does, so the file dialog it opens is answered from
  // this queue.
  d.files.answers = {resolve_file(ctx, args.text(QStringLiteral("plan")))};
  status_ = 1;  // a plan that cannot be flown, not a wrong command line
  return load_plan(ctx);
}

// E.g. 3909000 ms is 3909 s: 1 hour, 5 minutes and 9 seconds, giving 1:05:09. Hours are not padded
// and go past 23.
QString flight_clock(qint64 ms) {
  const qint64 s = ms / 1000;
  return QStringLiteral("%1:%2:%3")
      .arg(s / 3600)
      .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The start is read when this is called, not when the returned function first runs.
std::function<QString()> flight_elapsed(Driven& d) {
  ManualClock* clock = &d.clock;
  const qint64 start = clock->now_ms();
  return [clock, start] { return flight_clock(clock->now_ms() - start); };
}

}  // namespace sv
