/*
 * Keeps rows in arrival order, with a hash from station key to index. A duplicate blanks the
 * earlier row's ID, and take() skips blanked rows and then empties both containers.
 */
#include "weather/import_rows.h"

#include "weather/stations_table.h"

namespace sv {

int ImportRows::put(WeatherRow row) {
  const QString key = station_key(row.ID);
  const auto old = where_.constFind(key);
  if (old != where_.constEnd()) rows_[*old].ID.clear();
  where_.insert(key, rows_.size());
  rows_.append(std::move(row));
  return count();
}

QList<WeatherRow> ImportRows::take() {
  QList<WeatherRow> out;
  out.reserve(count());
  for (WeatherRow& row : rows_)
    if (!row.ID.isEmpty()) out.append(std::move(row));
  rows_.clear();
  where_.clear();
  return out;
}

}  // namespace sv
