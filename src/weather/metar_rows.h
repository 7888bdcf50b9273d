#pragma once
// The Weather row of one METAR report, as the METAR import writes it.
#include "weather/metar_line.h"
#include "weather/weather_row.h"

#include <QDateTime>

namespace sv {

WeatherRow metar_row(const MetarReport& report, const QDateTime& now);

}  // namespace sv
