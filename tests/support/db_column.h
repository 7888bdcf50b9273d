#pragma once
// The first column of a query's rows, as texts: what a test compares after a
// write to the database.
#include "platform/database.h"

#include <QStringList>

namespace sv::test {

inline QStringList column_texts(Database& db, const QString& select) {
  QSqlQuery q = db.query(select);
  QStringList out;
  if (q.exec())
    while (q.next()) out.append(q.value(0).toString());
  return out;
}

}  // namespace sv::test
