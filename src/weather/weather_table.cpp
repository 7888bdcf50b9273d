#include "weather/weather_table.h"

#include "platform/database.h"

#include <QSqlError>

namespace sv {

namespace {

// Named placeholders (":ID", ...): binding by name costs Qt far less than
// binding by position, which formats a key for every value.
const QStringList& placeholders() {
  static const QStringList names = [] {
    QStringList out;
    for (const WeatherField& f : weather_fields()) out.append(u':' + QLatin1String(f.name));
    return out;
  }();
  return names;
}

QString column_list() {
  QStringList names;
  for (const WeatherField& f : weather_fields()) names.append(u'"' + QLatin1String(f.name) + u'"');
  return names.join(QStringLiteral(", "));
}

// Deletes every row and adds these in order; false at the first refusal.
bool replace_weather_rows(WeatherTable& table, const QList<WeatherRow>& rows, const std::function<void()>& yield) {
  if (!table.clear()) return false;
  int written = 0;
  for (const WeatherRow& row : rows) {
    if (table.add(row) != Stored::Ok) return false;
    if (++written % 100 == 0) yield();
  }
  return true;
}

}  // namespace

WeatherTable::WeatherTable(Database& db) : db_(db) {}

bool WeatherTable::clear() {
  if (db_.exec(QStringLiteral("DELETE FROM Weather"))) return true;
  error_ = db_.error();
  return false;
}

Stored WeatherTable::add(const WeatherRow& row) {
  if (insert_.lastQuery().isEmpty())  // prepared at the first add: a look-up needs none
    insert_ = db_.query(QStringLiteral("INSERT INTO Weather (%1) VALUES (%2)")
                            .arg(column_list(), placeholders().join(QStringLiteral(", "))));
  const QStringList& names = placeholders();
  int i = 0;
  for (const WeatherField& f : weather_fields()) insert_.bindValue(names[i++], f.get(row));
  if (insert_.exec()) return Stored::Ok;
  const QString why = insert_.lastError().text();
  const bool duplicate = find(row.ID).has_value();
  error_ = why;
  return duplicate ? Stored::DuplicateKey : Stored::Failed;
}

std::optional<WeatherRow> WeatherTable::find(const QString& id) {
  QSqlQuery q = db_.query(QStringLiteral("SELECT %1 FROM Weather WHERE ID = ?").arg(column_list()));
  q.addBindValue(id);
  error_.clear();
  if (!q.exec()) {
    error_ = q.lastError().text();
    return std::nullopt;
  }
  if (!q.next()) return std::nullopt;
  WeatherRow row;
  int i = 0;
  for (const WeatherField& f : weather_fields()) f.set(row, q.value(i++));
  return row;
}

bool WeatherTable::remove(const QString& id) {
  QSqlQuery q = db_.query(QStringLiteral("DELETE FROM Weather WHERE ID = ?"));
  q.addBindValue(id);
  return q.exec();
}

bool WeatherTable::update(const WeatherRow& row) {
  QStringList sets;
  for (const WeatherField& f : weather_fields()) sets.append(u'"' + QLatin1String(f.name) + QStringLiteral("\" = ?"));
  QSqlQuery q = db_.query(QStringLiteral("UPDATE Weather SET %1 WHERE ID = ?").arg(sets.join(QStringLiteral(", "))));
  for (const WeatherField& f : weather_fields()) q.addBindValue(f.get(row));
  q.addBindValue(row.ID);
  if (q.exec()) return true;
  error_ = q.lastError().text();
  return false;
}

Replaced replace_weather(Database& db, const QList<WeatherRow>& rows, const std::function<void()>& yield,
                         QString* error, const std::function<bool()>& accept) {
  Transaction transaction(db);
  WeatherTable table(db);
  const auto failed = [&](const QString& why) {
    if (error) *error = why;
    return Replaced::Failed;
  };
  if (!transaction.active()) return failed(db.sql().lastError().text());
  if (!replace_weather_rows(table, rows, yield)) return failed(table.error());
  if (accept && !accept()) return Replaced::NotAccepted;
  if (!transaction.commit()) return failed(db.sql().lastError().text());
  return Replaced::Done;
}

int WeatherTable::count() {
  QSqlQuery q = db_.query(QStringLiteral("SELECT COUNT(*) FROM Weather"));
  return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

}  // namespace sv
