/*
 * Creates, fills and reads the WPS table of a Database. Inserts go through one prepared statement
 * whose eight placeholders insert_wps_row binds by position, and wps_row_from reads a result whose
 * columns come in kWpsColumns order, rowid first.
 */
#include "planning/wps_table.h"

#include "platform/database.h"

#include <QVariant>

namespace sv {

bool create_wps_table(Database& db) {
  // Group is quoted because it is an SQL keyword; IF NOT EXISTS leaves an existing table and its
  // rows untouched.
  return db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS WPS (Name TEXT, \"Group\" TEXT, NS INTEGER, Lat TEXT, "
                                "WE INTEGER, Lon TEXT, Type TEXT, Frequency REAL)"));
}

QSqlQuery prepare_wps_insert(Database& db) {
  return db.query(QStringLiteral(
      "INSERT INTO WPS (Name, \"Group\", NS, Lat, WE, Lon, Type, Frequency) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
}

namespace {
// An empty text is stored as an empty text: a null one would be a field
// without a value, which no load could read back.
QString stored_text(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }
}  // namespace

bool insert_wps_row(QSqlQuery& insert, const WpsRow& row) {
  insert.bindValue(0, stored_text(row.Name));
  insert.bindValue(1, stored_text(row.Group));
  insert.bindValue(2, row.NS);
  insert.bindValue(3, stored_text(row.Lat));
  insert.bindValue(4, row.WE);
  insert.bindValue(5, stored_text(row.Lon));
  insert.bindValue(6, stored_text(row.Type));
  // A row without a frequency binds a null typed as a double, so the column holds no value rather
  // than zero.
  insert.bindValue(7, row.Frequency ? QVariant(*row.Frequency) : QVariant(QMetaType(QMetaType::Double)));
  return insert.exec();
}

WpsRow wps_row_from(const QSqlQuery& q) {
  WpsRow row;
  row.rowid = q.value(0).toLongLong();
  row.Name = q.value(1).toString();
  row.Group = q.value(2).toString();
  // Indices follow kWpsColumns: 0 is rowid, so Name is 1 and Frequency 8; NS and WE are cut to 16
  // bits.
  row.NS = static_cast<int16_t>(q.value(3).toInt());
  row.Lat = q.value(4).toString();
  row.WE = static_cast<int16_t>(q.value(5).toInt());
  row.Lon = q.value(6).toString();
  row.Type = q.value(7).toString();
  const QVariant f = q.value(8);
  if (!f.isNull()) row.Frequency = f.toDouble();
  return row;
}

}  // namespace sv
