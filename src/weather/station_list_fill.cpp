/*
 * Turns the saved query's rows into station records, with each stored "DDMMH" or "DDDMMH" position
 * converted to signed decimal degrees through one PositionReader. That reader is shared by every
 * row, so its degree and minute values carry over from row to row. The finished list then replaces
 * the program's station list, and the import is closed by arming the random timer and, where
 * asked, posting the done message.
 */
#include "weather/station_list_fill.h"

#include "platform/bound_statement.h"
#include "platform/database.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

double PositionReader::read(QStringView text, int degree_digits, QChar negative, double& degrees, double& minutes) {
  if (const auto d = num::parse(text.left(degree_digits))) degrees = *d;
  if (const auto m = num::parse(text.mid(degree_digits, 2))) minutes = *m;
  // Dividing the minutes by 0.6 and then by 100 is the same as dividing by 60; for "4530N" the
  // reader parses "45" and "30", giving 45 + 50/100 = 45.5.
  const double value = degrees + (minutes / 0.6) / 100;
  // Only the last character sets the sign: "12215W" reads 122 and 15, giving 122.25, which is
  // returned as -122.25.
  return text.endsWith(negative) ? -value : value;
}

double PositionReader::lat(QStringView text) { return read(text, 2, u'S', lat_degrees_, lat_minutes_); }

double PositionReader::lon(QStringView text) { return read(text, 3, u'W', lon_degrees_, lon_minutes_); }

std::optional<QList<StationRec>> read_select_stations(Database& db, QString* error,
                                                      const std::function<void()>& yield) {
  if (error) error->clear();
  BoundStatement q(db, QStringLiteral(
      "SELECT ID, Latitude, Longitude, Name, \"State Code\", Country FROM SelectStations"));
  QList<StationRec> stations;
  // One reader serves the whole loop, so a field that does not parse takes the value last read for
  // that part from an earlier row, not zero.
  PositionReader position;
  BoundStatement::TextBuffer lat, lon;
  int read = 0;
  while (q.next_row()) {
    // Every 1000th row hands control to `yield` so a long read does not stall its caller.
    if (++read % 1000 == 0) yield();
    StationRec s;
    s.ID = q.text(0);
    s.Lat = position.lat(q.text(1, lat));
    s.Lon = position.lon(q.text(2, lon));
    s.Name = q.text(3);
    s.StateCode = q.text(4);
    s.Country = q.text(5);
    stations.append(std::move(s));
  }
  // The error is checked before emptiness, so a failed read reports why, while a query with no
  // rows returns nothing with `error` left cleared at the top.
  if (!q.error().isEmpty()) {
    if (error) *error = QStringLiteral("%1 cannot be read: %2").arg(db.path(), q.error());
    return std::nullopt;
  }
  if (stations.isEmpty()) return std::nullopt;
  return stations;
}

QString done_processing(int rows) { return QStringLiteral("Done Processing %1 stations.").arg(rows); }

void fill_station_list(Context& ctx, QList<StationRec> stations, int rows, DoneNotice notice) {
  WxImportFlags& wx = ctx.state.wx;
  ctx.state.stations.entries = std::move(stations);
  // The timer is armed with 60000 for a last-weather run, or whenever any row was processed.
  if (wx.UseLastWx == 1 || rows > 0) {
    ctx.hooks.set_Random_Timer_interval(60000);
    // The status text is only for the status-line notice, and even then it is not shown in a
    // last-weather run or when AutoWx is nonzero.
    if (notice == DoneNotice::StatusLine && wx.UseLastWx != 1 && wx.AutoWx == 0)
      ctx.zaz.set_text(Zaz::Status, done_processing(rows));
  }
}

}  // namespace sv
