/*
 * Makes the region views and their index on demand, and answers the country, state and station
 * lists from them. Every public query goes through rows. rows checks the database, calls
 * ensure_region_queries, binds the values in order and maps each result row to text through a
 * small lambda. ensure_region_queries first ensures the weather schema, then creates each item of
 * kItems that sqlite_master lacks. A failure gives no list, and the reason is copied into error
 * when a pointer is given.
 */
#include "wxfetch/region_queries.h"

#include <QSqlError>

#include "platform/database.h"
#include "weather/weather_schema.h"

namespace sv {

namespace {

// The shared FROM clause lists only stations whose ID appears in Weather, so a station with no
// weather row is never offered.
const QString kWithWeather = QStringLiteral("FROM Stations WHERE ID IN (SELECT ID FROM Weather)");

struct SchemaItem {
  const char* name;
  QString sql;
};

// Items are created in this order, the index first. An item is skipped when an object of its name
// already exists, so a changed definition here never replaces one already in a database.
const SchemaItem kItems[] = {
    {"StationsByRegion", QStringLiteral("CREATE INDEX StationsByRegion ON Stations (Country, \"State Code\", Name)")},
    {"UniqueCountries",
     QStringLiteral("CREATE VIEW UniqueCountries AS SELECT DISTINCT Country %1 ORDER BY Country").arg(kWithWeather)},
    {"UniqueStates", QStringLiteral("CREATE VIEW UniqueStates AS SELECT DISTINCT Country, \"State Code\" %1 "
                                    "ORDER BY Country, \"State Code\"")
                         .arg(kWithWeather)},
    {"UniqueStations", QStringLiteral("CREATE VIEW UniqueStations AS SELECT Country, \"State Code\", Name, ID %1 "
                                      "ORDER BY Country, \"State Code\", Name, ID")
                           .arg(kWithWeather)},
};

bool has_item(Database& db, const char* name) {
  // The name is matched without regard to letter case. A lookup that cannot run counts as missing,
  // and the CREATE that follows then reports the database's error.
  QSqlQuery q = db.query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE"));
  q.addBindValue(QLatin1String(name));
  return q.exec() && q.next();
}

// Runs a query of the window and reads its rows through `entry`.
template <typename Entry>
std::optional<QStringList> rows(Database& db, const QString& sql, const QStringList& values, QString* error,
                                Entry entry) {
  const auto fail = [&](const QString& why) -> std::optional<QStringList> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!db.ok()) return fail(db.error());
  // Runs on every query, so a database without the views gains them on its first read.
  if (!ensure_region_queries(db, error)) return std::nullopt;
  QSqlQuery q = db.query(sql);
  // Values are bound in the order of the placeholders: unique_stations passes country before state
  // to match its WHERE clause.
  for (const QString& v : values) q.addBindValue(v);
  if (!q.exec()) return fail(q.lastError().text());
  QStringList out;
  while (q.next()) out.append(entry(q));
  // A row that cannot be read ends the rows as the last one does: its error tells them apart.
  if (q.lastError().isValid()) return fail(q.lastError().text());
  return out;
}

QString text_of(const QSqlQuery& q, int column) { return q.value(column).toString(); }

}  // namespace

bool ensure_region_queries(Database& db, QString* error) {
  QString why;
  if (!ensure_weather_schema(db, &why)) {
    if (error) *error = why;
    return false;
  }
  for (const SchemaItem& item : kItems) {
    if (has_item(db, item.name)) continue;
    if (!db.exec(item.sql)) {
      if (error) *error = db.error();
      return false;
    }
  }
  return true;
}

std::optional<QStringList> unique_countries(Database& db, QString* error) {
  return rows(db, QStringLiteral("SELECT Country FROM UniqueCountries"), {}, error,
              [](const QSqlQuery& q) { return text_of(q, 0); });
}

std::optional<QStringList> unique_states(Database& db, const QString& country, QString* error) {
  return rows(db, QStringLiteral("SELECT \"State Code\" FROM UniqueStates WHERE Country = ?"), {country}, error,
              [](const QSqlQuery& q) { return text_of(q, 0); });
}

std::optional<QStringList> unique_stations(Database& db, const QString& country, const QString& state, QString* error) {
  // Each entry joins name and identifier with a hyphen, e.g. "Seattle" and "KSEA" give
  // "Seattle-KSEA", which station_box_id splits again.
  return rows(db, QStringLiteral("SELECT Name, ID FROM UniqueStations WHERE Country = ? AND \"State Code\" = ?"),
              {country, state}, error, [](const QSqlQuery& q) { return text_of(q, 0) + u'-' + text_of(q, 1); });
}

// Only the last hyphen counts, so a name that holds hyphens still yields its identifier:
// "Wilkes-Barre-KAVP" gives "KAVP".
QString station_box_id(const QString& text) { return text.section(u'-', -1); }

}  // namespace sv
