#pragma once
// The table "Weather" on an open database: whole-table replacement for the
// importers and look-ups by station for everyone else. A station is found as
// the criterion [ID] = "..." found it, as a bound value, without regard to case.
#include "weather/weather_row.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace sv {

class BoundStatement;
class Database;

enum class Stored { Ok, DuplicateKey, Failed };  // DuplicateKey: the engine's 3022

class WeatherTable {
 public:
  explicit WeatherTable(Database& db);
  ~WeatherTable();

  // Deletes every row.
  bool clear();
  // Adds one row; a second row for a station already there is refused.
  Stored add(const WeatherRow& row);
  // The station's row; nothing when there is none (no current record, 3021)
  // or when the table cannot be read (then error() says why, else it is empty).
  // `empty_fields`, when given, gets the names of the fields that hold no value.
  std::optional<WeatherRow> find(const QString& id, QStringList* empty_fields = nullptr);
  bool remove(const QString& id);
  // Writes every field of the row over the stored row of its station.
  bool update(const WeatherRow& row);
  int count();
  // The reason the last refused statement gave.
  const QString& error() const { return error_; }

 private:
  Database& db_;
  std::unique_ptr<BoundStatement> insert_;  // prepared at the first add: a look-up needs none
  QDateTime stamp_;                         // the last time written, and its text
  QString stamp_text_;
  QString error_;
};

// Replaces every row with these in one transaction (yielding after every
// hundredth row), so that a refusal keeps the previous rows whole. `accept`
// (when given) looks at the new rows before the commit and may still keep the old ones.
enum class Replaced { Done, NotAccepted, Failed };
Replaced replace_weather(Database& db, const QList<WeatherRow>& rows, const std::function<void()>& yield,
                         QString* error, const std::function<bool()>& accept = {});

// The same with rows made one at a time: `next` gives the next row, or null
// after the last (an import that streams its file never holds every row).
using RowSource = std::function<const WeatherRow*()>;
// The rows of a list, in order.
RowSource rows_of(const QList<WeatherRow>& rows);
Replaced replace_weather(Database& db, const RowSource& next, const std::function<void()>& yield, QString* error,
                         const std::function<bool()>& accept = {});

}  // namespace sv
