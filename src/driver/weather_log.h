#pragma once
// The weather lines of `svdrive fly --weather`: every change of the closest
// station, every push of a station transition with the values sent, every
// random variation and every write of the report box (its lines joined by
// " / "), each stamped with the flight's simulated time.
#include "shared/zaz.h"

#include <QString>
#include <QTextStream>
#include <functional>

namespace sv {

class Program;
struct WeatherState;

// One line of the values a push sent: clouds, visibility, pressure, winds, surface temperature.
QString weather_text(const WeatherState& s);

class WeatherLog {
 public:
  WeatherLog(Program& program, QTextStream& out, std::function<QString()> elapsed);
  ~WeatherLog();

 private:
  Program& program_;
  QString last_station_;
  ZazWatch station_;
};

}  // namespace sv
