#pragma once
// The table "Weather" on an open database: whole-table replacement for the
// importers and look-ups by station for everyone else. A station is found as
// the criterion [ID] = "..." found it, as a bound value, without regard to case.
#include "weather/weather_row.h"

#include <QList>
#include <QSqlQuery>
#include <functional>
#include <optional>

namespace sv {

class Database;

enum class Stored { Ok, DuplicateKey, Failed };  // DuplicateKey: the engine's 3022

class WeatherTable {
 public:
  explicit WeatherTable(Database& db);

  // Deletes every row.
  bool clear();
  // Adds one row; a second row for a station already there is refused.
  Stored add(const WeatherRow& row);
  // The station's row; nothing when there is none (no current record, 3021)
  // or when the table cannot be read (then error() says why, else it is empty).
  std::optional<WeatherRow> find(const QString& id);
  bool remove(const QString& id);
  // Writes every field of the row over the stored row of its station.
  bool update(const WeatherRow& row);
  int count();
  // The reason the last refused statement gave.
  const QString& error() const { return error_; }

 private:
  Database& db_;
  QSqlQuery insert_;
  QString error_;
};

// Replaces every row with these in one transaction (yielding after every
// hundredth row), so that a refusal keeps the previous rows whole. `accept` (when given) looks at the new rows before
// the commit and may still keep the old ones.
enum class Replaced { Done, NotAccepted, Failed };
Replaced replace_weather(Database& db, const QList<WeatherRow>& rows, const std::function<void()>& yield,
                         QString* error, const std::function<bool()>& accept = {});

}  // namespace sv
