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
// has no row (no current record) or cannot be read, and then `error` (when
// given) says why it could not be read, or stays empty for no row: a database
// that fails is never taken for one without weather. Long reads yield now and then.
std::optional<QList<StationRec>> read_select_stations(Database& db, QString* error = nullptr,
                                                      const std::function<void()>& yield = [] {});

// "DDMMH" and "DDDMMH" in signed degrees (south and west negative). A text
// that does not read as a number keeps the previous working value.
struct PositionReader {
  double lat(QStringView text);
  double lon(QStringView text);

 private:
  double read(QStringView text, int degree_digits, QChar negative, double& degrees, double& minutes);
  double lat_degrees_ = 0, lat_minutes_ = 0, lon_degrees_ = 0, lon_minutes_ = 0;
};

// Where an import says it is done: the METAR import on the status line (not
// in a last-weather run or an automatic import); the SA and plan-weather
// imports in a box of their own.
enum class DoneNotice { StatusLine, OwnBox };

// Puts the stations in place of the list and finishes the import: arms the
// random variation when the import is a last-weather run or went through
// `rows` rows, and says "Done Processing N stations." where `notice` says.
void fill_station_list(Context& ctx, QList<StationRec> stations, int rows,
                       DoneNotice notice = DoneNotice::StatusLine);

// "Done Processing N stations."
QString done_processing(int rows);

}  // namespace sv
