#pragma once
// The rows a METAR import writes, one per station: a later line of a station
// replaces the earlier one's row (the duplicate-key rule), so the last report
// of a station wins and the row count counts each station once.
#include "weather/metar_line.h"
#include "weather/weather_row.h"

#include <QHash>
#include <QList>

namespace sv {

class MetarRows {
 public:
  // Adds the report's row (replacing the station's earlier row) and returns the row count.
  int write_wx_row(const MetarReport& report, const QDateTime& now);
  int count() const { return static_cast<int>(where_.size()); }
  // The rows in the order they were stored.
  QList<WeatherRow> take();

 private:
  QList<WeatherRow> rows_;  // replaced rows stay as empty-ID gaps until take()
  QHash<QString, qsizetype> where_;
};

}  // namespace sv
