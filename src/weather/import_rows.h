#pragma once
// The rows an import writes, one per station: a later row of a station
// replaces the earlier one (the duplicate-key rule), so the last report of a
// station wins and the count counts each station once.
#include "weather/weather_row.h"

#include <QHash>
#include <QList>

namespace sv {

class ImportRows {
 public:
  // Adds the row (replacing the station's earlier row) and returns the row count.
  int put(WeatherRow row);
  int count() const { return static_cast<int>(where_.size()); }
  // The rows in the order they were stored.
  QList<WeatherRow> take();

 private:
  QList<WeatherRow> rows_;  // replaced rows stay as empty-ID gaps until take()
  QHash<QString, qsizetype> where_;
};

}  // namespace sv
