/*
 * Places the simulated aircraft from command-line numbers, optionally gives its autopilot a
 * heading and an altitude target, then advances the manual clock by the asked number of seconds
 * and prints where the aircraft ended up. The aircraft moves only through the clock advance, so
 * the printed position, heading, altitude and airspeed are its state after that simulated time.
 */
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "shared/num.h"

namespace sv {

int drive_sim(Driven& d, const DriverArgs& args) {
  SimAircraft& aircraft = d.program.aircraft();
  QTextStream& out = d.out;
  const auto value = [&args](const char* name, double fallback) {
    return args.number(QLatin1String(name)).value_or(fallback);
  };
  aircraft.place(value("lat", 0), value("lon", 0), value("hdg", 0), value("alt", 0), value("tas", 0));
  if (args.has(QStringLiteral("target-hdg"))) aircraft.upd_APHead(value("target-hdg", 0));
  if (args.has(QStringLiteral("target-alt"))) aircraft.upd_APAlt(value("target-alt", 0));
  const auto seconds = args.number(QStringLiteral("seconds"));
  if (!seconds || *seconds < 0) return wrong_command_line(d, "svdrive sim: --seconds N is required");
  d.clock.advance(static_cast<qint64>(std::min(*seconds * 1000, kLongestRunMs)));
  out << "lat=" << num::fmt4(aircraft.lat()) << " lon=" << num::fmt4(aircraft.lon())
      << " hdg=" << QString::number(aircraft.hdg(), 'f', 1) << " alt=" << QString::number(aircraft.alt(), 'f', 0)
      << " tas=" << QString::number(aircraft.tas(), 'f', 0) << '\n';
  return 0;
}

}  // namespace sv
