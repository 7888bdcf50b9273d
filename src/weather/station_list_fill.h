#pragma once
// The station list: the reporting stations that have weather, with their
// places in signed decimal degrees, rebuilt from the saved query
// "SelectStations" at the end of an import.
#include "shared/station_list.h"

#include <QList>
#include <functional>
#include <optional>

namespace sv {

struct Context;
class Database;

// The query's rows as station records, in the query's order; nothing when it
// has no row (no current record) or cannot be read. Long reads yield now and then.
std::optional<QList<StationRec>> read_select_stations(Database& db, const std::function<void()>& yield = [] {});

// "DDMMH" and "DDDMMH" in signed degrees (south and west negative). A text
// that does not read as a number keeps the previous working value.
struct PositionReader {
  double lat(const QString& text);
  double lon(const QString& text);

 private:
  double read(const QString& text, int degree_digits, QChar negative, double& degrees, double& minutes);
  double lat_degrees_ = 0, lat_minutes_ = 0, lon_degrees_ = 0, lon_minutes_ = 0;
};

// Puts the stations in place of the list and finishes the METAR import:
// arms the random variation when the import is a last-weather run or went
// through `rows` rows, and outside those and automatic imports shows
// "Done Processing N stations." on the status line.
void fill_station_list(Context& ctx, QList<StationRec> stations, int rows);

}  // namespace sv
