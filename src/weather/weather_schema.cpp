/*
 * Builds the weather part of the schema on demand. The Weather table's CREATE statement is
 * generated from weather_fields(), so its column order and types follow that list, while Stations
 * and the SelectStations view are fixed SQL. ensure_weather_schema checks for all three without a
 * lock, then again inside an immediate transaction, and creates only what is still absent. A newly
 * created Stations table is filled from the shipped station list before the commit, so a
 * successful call never leaves it empty.
 */
#include "weather/weather_schema.h"

#include "platform/bound_statement.h"
#include "platform/database.h"
#include "shared/text_file.h"
#include "weather/stations_file.h"
#include "weather/weather_row.h"

#include <QSqlError>

namespace sv {

namespace {

// Each column is "name type". ID also gets NOT NULL PRIMARY KEY COLLATE NOCASE, and every non-TEXT
// column except Precip gets DEFAULT 0, so TEXT columns and Precip default to NULL.
QString weather_table_sql() {
  QStringList columns;
  for (const WeatherField& f : weather_fields()) {
    QString column = QStringLiteral("\"%1\" %2").arg(QLatin1String(f.name), QLatin1String(f.column_type));
    // Precip has no default so that a row without a code keeps NULL there, which WeatherField::set
    // reads back as an empty optional.
    if (QLatin1String(f.name) == QLatin1String("ID")) column += QStringLiteral(" NOT NULL PRIMARY KEY COLLATE NOCASE");
    else if (QLatin1String(f.column_type) != QLatin1String("TEXT") && QLatin1String(f.name) != QLatin1String("Precip"))
      column += QStringLiteral(" DEFAULT 0");
    columns.append(column);
  }
  return QStringLiteral("CREATE TABLE Weather (%1)").arg(columns.join(QStringLiteral(", ")));
}

const QString kStationsTable = QStringLiteral(
    "CREATE TABLE Stations (ID TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, Latitude TEXT, Longitude TEXT, "
    "Name TEXT, \"State Code\" TEXT, Country TEXT, Altitude REAL DEFAULT 0, Celcius INTEGER DEFAULT 0)");

// One row for every Weather row whose station is known, in the order of Weather.
const QString kSelectStations = QStringLiteral(
    "CREATE VIEW SelectStations AS SELECT Stations.ID AS ID, Stations.Latitude AS Latitude, "
    "Stations.Longitude AS Longitude, Stations.Name AS Name, Stations.\"State Code\" AS \"State Code\", "
    "Stations.Country AS Country FROM Weather JOIN Stations ON Stations.ID = Weather.ID ORDER BY Weather.rowid");

// Reads and parses the shipped list, then inserts each station. INSERT OR IGNORE keeps the first
// of two IDs that are equal without regard to case instead of failing. Celcius is stored as -1 or
// 0, like the other yes/no values. The first refused insert returns false with its reason, before
// the caller commits.
bool fill_stations(Database& db, QString* error) {
  const std::optional<QByteArray> bytes = text::read_file(QString::fromLatin1(kStationsResource), nullptr, text::kLargeLimit);
  if (!bytes) {
    if (error) *error = QStringLiteral("The shipped station list cannot be read.");
    return false;
  }
  const StationsFile stations = parse_stations_file(*bytes);
  BoundStatement insert(db, QStringLiteral(
      "INSERT OR IGNORE INTO Stations (ID, Latitude, Longitude, Name, \"State Code\", Country, Altitude, Celcius) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  for (const StationRow& s : stations.rows) {
    insert.bind(1, s.ID);
    insert.bind(2, s.Latitude);
    insert.bind(3, s.Longitude);
    insert.bind(4, s.Name);
    insert.bind(5, s.StateCode);
    insert.bind(6, s.Country);
    insert.bind(7, s.Altitude);
    insert.bind(8, s.Celcius ? -1 : 0);
    if (!insert.run()) {
      if (error) *error = insert.error();
      return false;
    }
  }
  return true;
}

}  // namespace

bool ensure_weather_schema(Database& db, QString* error) {
  const auto complete = [&] {
    return db.has_table(QStringLiteral("Weather")) && db.has_table(QStringLiteral("Stations")) &&
           db.has_table(QStringLiteral("SelectStations"));
  };
  // This check without the lock lets the usual case of a complete schema return without waiting
  // for the write lock.
  if (complete()) return true;

  const auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  // Taken with the write lock, so two programs starting at once make the tables once.
  Transaction transaction(db, Transaction::Lock::Immediate);
  // Checked again under the lock, because another program may have finished the tables while this
  // one waited.
  if (complete()) return true;
  // Each piece is created only when absent, so a schema left half made is completed rather than
  // rebuilt.
  if (!db.has_table(QStringLiteral("Weather")) && !db.exec(weather_table_sql())) return fail(db.error());
  if (!db.has_table(QStringLiteral("Stations"))) {
    if (!db.exec(kStationsTable)) return fail(db.error());
    // fill_stations has already set the reason, so plain false is returned here.
    if (!fill_stations(db, error)) return false;
  }
  if (!db.has_table(QStringLiteral("SelectStations")) && !db.exec(kSelectStations)) return fail(db.error());
  if (!transaction.commit()) return fail(db.sql().lastError().text());
  // The filled tables move from the write-ahead log into the file now, not
  // during the first import's commit.
  db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  return true;
}

}  // namespace sv
