/*
 * Reads the Stations table into a hash keyed by the identifier with ASCII letters made capital, so
 * look-ups ignore case. Single elevation look-ups instead query by identifier each time. A
 * separate query collects the Weather identifiers that the Stations table does not hold.
 */
#include "weather/stations_table.h"

#include "platform/bound_statement.h"
#include "platform/database.h"
#include "shared/num.h"
#include "weather/weather_schema.h"

#include <algorithm>

namespace sv {

QString station_key(const QString& id) {
  // Most identifiers are capitals already: the same text, no copy.
  if (std::none_of(id.begin(), id.end(), [](QChar c) { return c >= u'a' && c <= u'z'; })) return id;
  // Only ASCII a to z are folded; other characters, accented letters included, stay as they are.
  QString key = id;
  // Subtracting 32 moves 'a' (97) to 'A' (65), and likewise for the rest of the lowercase range.
  for (QChar& c : key)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return key;
}

StationInfoTable StationInfoTable::load(Database& db) {
  StationInfoTable table;
  BoundStatement q(db, QStringLiteral("SELECT ID, Altitude, Celcius FROM Stations"));
  // Celcius is read as a number, and any nonzero value is true; identifiers that differ only in
  // case share one key, so the later row replaces the earlier.
  table.by_id_.reserve(16384);
  while (q.next_row()) table.add(q.text(0), {q.real(1), q.real(2) != 0});
  return table;
}

void StationInfoTable::add(const QString& id, const StationInfo& info) { by_id_.insert(station_key(id), info); }

const StationInfo* StationInfoTable::find(const QString& id) const {
  const auto it = by_id_.constFind(station_key(id));
  return it == by_id_.constEnd() ? nullptr : &it.value();
}

int get_stn_elev(Database& db, const QString& id) {
  if (!ensure_weather_schema(db)) return 0;
  QSqlQuery q = db.query(QStringLiteral("SELECT Altitude FROM Stations WHERE ID = ?"));
  q.addBindValue(id);
  // A failed query and an identifier with no row both give 0, the same as a real elevation of
  // zero.
  if (!q.exec() || !q.next()) return 0;
  // Metres become feet and are rounded down: 100 m gives 328.1, which becomes 328.
  return num::int_floor(q.value(0).toDouble() * 3.281);
}

int get_stn_elev(const ProgramFolder& folder, const QString& id) {
  Database db(folder);
  return db.ok() ? get_stn_elev(db, id) : 0;
}

UnlistedWeather weather_without_station(Database& db) {
  BoundStatement q(db, QStringLiteral("SELECT ID FROM Weather WHERE ID NOT IN (SELECT ID FROM Stations) ORDER BY rowid"));
  UnlistedWeather unlisted;
  BoundStatement::TextBuffer id;
  while (q.next_row()) {
    // The post-increment tests the old count, so a space goes only before the second and later
    // identifiers.
    if (unlisted.count++) unlisted.ids += u' ';
    unlisted.ids += q.text(0, id);
  }
  // Rows read before the failure stay in `count` and `ids`.
  if (!q.error().isEmpty()) unlisted.error = QStringLiteral("%1 cannot be read: %2").arg(db.path(), q.error());
  return unlisted;
}

}  // namespace sv
