/*
 * Prints the fly command's weather trace. The constructor watches the Zaz report box and station
 * field through station_. It also installs push and variation callbacks on the program's weather
 * timers, each line stamped by elapsed(). The destructor clears those two timer callbacks, which
 * capture the output stream by reference.
 */
#include "driver/weather_log.h"

#include "mainwin/program.h"
#include "mainwin/weather_timers.h"
#include "shared/num.h"

#include <QRegularExpression>

namespace sv {

QString weather_text(const WeatherState& s) {
  const auto wind = [](int32_t spd, int32_t dir) { return QStringLiteral("%1@%2").arg(spd).arg(dir); };
  // The first six args fill %1 to %6. The six-string arg call fills %7 to %12 at once, and the
  // last fills %13. E.g. w0Spd 12 and w0Dir 270 print w0=12@270.
  return QStringLiteral("cl1=%1-%2/%3 cl2=%4-%5/%6 vis=%7 mb=%8 w0=%9 w1=%10 w2=%11 w3=%12 t0=%13")
      .arg(s.cl1Base)
      .arg(s.cl1Top)
      .arg(s.Cl1Coverage)
      .arg(s.cl2Base)
      .arg(s.cl2Top)
      .arg(s.Cl2Coverage)
      .arg(num::str(s.Visibility), num::str(s.Pressure), wind(s.w0Spd, s.w0Dir), wind(s.w1Spd, s.w1Dir),
           wind(s.w2Spd, s.w2Dir), wind(s.w3Spd, s.w3Dir))
      .arg(s.t0Deg);
}

WeatherLog::WeatherLog(Program& program, QTextStream& out, std::function<QString()> elapsed)
    : program_(program), station_(program.ctx().zaz, [this, &zaz = program.ctx().zaz, &out, elapsed](Zaz::Field f) {
        if (f == Zaz::Label23) {
          // Each line break with its surrounding blanks becomes " / ", e.g. "A \n B" prints as "A
          // / B".
          static const QRegularExpression line_break(QStringLiteral("\\s*\\n\\s*"));
          QString box = zaz.text(Zaz::Label23).trimmed();
          out << elapsed() << " report " << box.replace(line_break, QStringLiteral(" / ")) << '\n';
          return;
        }
        if (f != Zaz::Text3) return;
        const QString station = zaz.text(Zaz::Text3);
        // Only a change in the first four characters is logged, so a station text whose first four
        // characters are the same is not printed again.
        if (station.left(4) == last_station_.left(4)) return;
        last_station_ = station;
        out << elapsed() << " closest " << (station.isEmpty() ? QStringLiteral("(none)") : station) << '\n';
      }) {
  WeatherTimers& timers = program.weather_timers();
  timers.transition().on_push = [&timers, &out, elapsed](int period, int periods, const WeatherState& sent) {
    out << elapsed() << " weather " << timers.transition().target() << ' ';
    if (period == 0) out << "push";
    else out << period << '/' << periods;
    out << ' ' << weather_text(sent) << '\n';
  };
  timers.on_variation = [&out, elapsed](const Variation& v) {
    out << elapsed() << " vary " << v.id << " w2=" << v.w2Spd << '@' << v.w2Dir << " turb " << num::str(v.w2Turb)
        << " w3=" << v.w3Spd << '@' << v.w3Dir << " turb " << num::str(v.w3Turb)
        << (v.winds_sent ? "" : " (winds not sent)") << " vis override " << num::str(v.VisOverride) << '\n';
  };
}

// Only the timer callbacks need clearing here; the station watch ends with the log itself.
WeatherLog::~WeatherLog() {
  WeatherTimers& timers = program_.weather_timers();
  timers.transition().on_push = nullptr;
  timers.on_variation = nullptr;
}

}  // namespace sv
