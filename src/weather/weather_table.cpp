/*
 * Reads and writes the Weather table through weather_fields(). Every statement lists the columns
 * in that order and binds or reads values by position, so that list alone decides the column
 * order. WeatherTable prepares one insert and reuses it for repeated adds, caches the text of the
 * last timestamp, and keeps the last refusal's reason. replace_weather runs clear and the adds
 * inside one immediate transaction, with an optional accept check before the commit.
 */
#include "weather/weather_table.h"

#include "platform/bound_statement.h"
#include "platform/database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <type_traits>

namespace sv {

namespace {

QString column_list() {
  QStringList names;
  // Each name is double-quoted so that it is taken as an identifier.
  for (const WeatherField& f : weather_fields()) names.append(u'"' + QLatin1String(f.name) + u'"');
  return names.join(QStringLiteral(", "));
}

// Deletes every row and adds the source's rows in order; false at the first refusal.
bool replace_weather_rows(WeatherTable& table, const RowSource& next, const std::function<void()>& yield) {
  // The delete and the inserts run in the caller's transaction with no commit between them.
  if (!table.clear()) return false;
  int written = 0;
  while (const WeatherRow* row = next()) {
    // Any result other than Ok, DuplicateKey included, stops the replacement.
    if (table.add(*row) != Stored::Ok) return false;
    // With 250 rows, yield runs twice: after rows 100 and 200.
    if (++written % 100 == 0) yield();
  }
  return true;
}

}  // namespace

WeatherTable::WeatherTable(Database& db) : db_(db) {}

WeatherTable::~WeatherTable() = default;

bool WeatherTable::clear() {
  if (db_.exec(QStringLiteral("DELETE FROM Weather"))) return true;
  error_ = db_.error();
  return false;
}

Stored WeatherTable::add(const WeatherRow& row) {
  // The insert is prepared once per WeatherTable and reused for every later add.
  if (!insert_) {
    QStringList marks;
    for (size_t i = 0; i < weather_fields().size(); ++i) marks.append(QStringLiteral("?"));
    insert_ = std::make_unique<BoundStatement>(
        db_, QStringLiteral("INSERT INTO Weather (%1) VALUES (%2)").arg(column_list(), marks.join(u',')));
  }
  // A statement that failed to prepare reports the same reason on every add.
  if (!insert_->ok()) {
    error_ = insert_->error();
    return Stored::Failed;
  }
  // Every value stored as WeatherField::get gives it.
  int pos = 0;
  // pos runs from 1, the first bind position, in field order, matching the column list.
  for (const WeatherField& f : weather_fields()) {
    ++pos;
    std::visit(
        [&](auto m) {
          using T = std::decay_t<decltype(row.*m)>;
          const T& v = row.*m;
          // Yes/no values are bound as -1 and 0.
          if constexpr (std::is_same_v<T, bool>) insert_->bind(pos, v ? -1 : 0);
          else if constexpr (std::is_same_v<T, std::optional<int32_t>>) v ? insert_->bind(pos, *v) : insert_->bind_null(pos);
          else if constexpr (std::is_same_v<T, QDateTime>) {
            // An invalid date and time is stored as NULL.
            if (!v.isValid()) return insert_->bind_null(pos);
            if (v != stamp_ || stamp_text_.isNull()) {  // an import stamps its rows alike: formatted once
              stamp_ = v;
              stamp_text_ = v.toString(QLatin1String(kWeatherTimeFormat));
            }
            insert_->bind(pos, stamp_text_);
          } else insert_->bind(pos, v);
        },
        f.member);
  }
  if (insert_->run()) return Stored::Ok;
  const QString why = insert_->error();
  // After a refusal, a look-up of the ID separates a duplicate from any other failure. find clears
  // error_, so the reason is saved first and written back after the look-up.
  const bool duplicate = find(row.ID).has_value();
  error_ = why;
  return duplicate ? Stored::DuplicateKey : Stored::Failed;
}

std::optional<WeatherRow> WeatherTable::find(const QString& id, QStringList* empty_fields) {
  // The bound ID is compared under the column's NOCASE collation, so "kabc" finds the row "KABC".
  QSqlQuery q = db_.query(QStringLiteral("SELECT %1 FROM Weather WHERE ID = ?").arg(column_list()));
  q.addBindValue(id);
  error_.clear();
  if (!q.exec()) {
    error_ = q.lastError().text();
    return std::nullopt;
  }
  // No row gives nullopt with error_ empty, which is how callers tell it from a read failure
  // (error_ set).
  if (!q.next()) return std::nullopt;
  WeatherRow row;
  int i = 0;
  for (const WeatherField& f : weather_fields()) {
    const QVariant value = q.value(i++);
    // A NULL column is recorded by name before set leaves that member at its default.
    if (empty_fields && value.isNull()) empty_fields->append(QLatin1String(f.name));
    f.set(row, value);
  }
  return row;
}

bool WeatherTable::remove(const QString& id) {
  QSqlQuery q = db_.query(QStringLiteral("DELETE FROM Weather WHERE ID = ?"));
  q.addBindValue(id);
  // Deleting zero rows still succeeds, so true does not mean a row existed.
  return q.exec();
}

bool WeatherTable::update(const WeatherRow& row) {
  QStringList sets;
  for (const WeatherField& f : weather_fields()) sets.append(u'"' + QLatin1String(f.name) + QStringLiteral("\" = ?"));
  QSqlQuery q = db_.query(QStringLiteral("UPDATE Weather SET %1 WHERE ID = ?").arg(sets.join(QStringLiteral(", "))));
  // All the fields, ID included, are bound in SET order, and ID is bound once more for the WHERE
  // clause.
  for (const WeatherField& f : weather_fields()) q.addBindValue(f.get(row));
  q.addBindValue(row.ID);
  if (q.exec()) return true;
  error_ = q.lastError().text();
  return false;
}

Replaced replace_weather(Database& db, const QList<WeatherRow>& rows, const std::function<void()>& yield,
                         QString* error, const std::function<bool()>& accept) {
  return replace_weather(db, rows_of(rows), yield, error, accept);
}

RowSource rows_of(const QList<WeatherRow>& rows) {
  // The source holds the list by reference, so the list must outlive it. Each call gives the next
  // row, then null once all are given.
  return [&rows, i = qsizetype(0)]() mutable -> const WeatherRow* { return i < rows.size() ? &rows[i++] : nullptr; };
}

Replaced replace_weather(Database& db, const RowSource& next, const std::function<void()>& yield, QString* error,
                         const std::function<bool()>& accept) {
  // The write lock from the start: another program's import in progress is
  // waited for, where a lock asked for at the first write would give up
  // after the usual moment.
  Transaction transaction(db, Transaction::Lock::Immediate);
  WeatherTable table(db);
  const auto failed = [&](const QString& why) {
    if (error) *error = why;
    return Replaced::Failed;
  };
  // A transaction that never began fails with the database's reason.
  if (!transaction.active()) return failed(db.error());
  if (!replace_weather_rows(table, next, yield)) return failed(table.error());
  // A refusal by accept returns before the commit, so the new rows are not kept. error is not set
  // in that case.
  if (accept && !accept()) return Replaced::NotAccepted;
  if (!transaction.commit()) return failed(db.sql().lastError().text());
  return Replaced::Done;
}

int WeatherTable::count() {
  QSqlQuery q = db_.query(QStringLiteral("SELECT COUNT(*) FROM Weather"));
  // 0 is returned both for an empty table and for a failed count.
  return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

}  // namespace sv
