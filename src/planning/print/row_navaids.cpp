#include "planning/print/row_navaids.h"

#include "planning/wps_search.h"
#include "planning/wps_table.h"
#include "platform/database.h"
#include "shared/wps_cursor.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QVariant>

namespace sv {

namespace {

RowNavaid navaid_of(const WpsRow& row) { return RowNavaid{row.Type, row.Frequency}; }

// The first row (in the table's order) of each name the table holds exactly.
std::optional<QHash<QString, RowNavaid>> exact_rows(const ProgramFolder& folder, const QStringList& names,
                                                    QString* error) {
  QHash<QString, RowNavaid> found;
  // A set drops duplicate names so that each one is bound only once. Its order does not matter
  // because the results go into a hash.
  const QStringList wanted(QSet<QString>(names.cbegin(), names.cend()).values());
  if (wanted.isEmpty()) return found;
  Database db(folder);
  if (!db.ok()) {
    if (error) *error = db.error();
    return std::nullopt;
  }
  // A missing table is not an error. The empty hash sends every name on to the contains search.
  if (!db.has_table(QLatin1String(kWpsTable))) return found;  // no table: no name is known
  QStringList marks;
  // There is one placeholder per distinct name, so three names make "IN (?,?,?)". They are bound
  // in the same order below.
  for (qsizetype i = 0; i < wanted.size(); ++i) marks.append(QStringLiteral("?"));
  QSqlQuery q = db.query(QStringLiteral("SELECT Name, Type, Frequency FROM WPS WHERE Name IN (%1) ORDER BY rowid")
                             .arg(marks.join(u',')));
  for (const QString& name : wanted) q.addBindValue(name);
  if (!q.exec()) {
    if (error) *error = q.lastError().text();
    return std::nullopt;
  }
  while (q.next()) {
    const QString name = q.value(0).toString();
    // Together with ORDER BY rowid, this skip keeps the earliest row when the table holds a name
    // more than once.
    if (found.contains(name)) continue;
    RowNavaid n{q.value(1).toString(), std::nullopt};
    // A NULL frequency stays empty and is printed as a blank column.
    if (!q.value(2).isNull()) n.frequency = q.value(2).toDouble();
    found.insert(name, n);
  }
  return found;
}

}  // namespace

std::optional<QList<RowNavaid>> row_navaids(const ProgramFolder& folder, WpsCursor& cursor, const QStringList& names,
                                            QString* error) {
  auto exact = exact_rows(folder, names, error);
  if (!exact) return std::nullopt;
  QList<RowNavaid> out;
  // A private cursor runs the per-name searches, so the caller's cursor is moved only once, at the
  // end.
  WpsCursor search;
  for (const QString& name : names) {
    if (exact->contains(name)) {
      out.append(exact->value(name));
      continue;
    }
    wps_open(search);
    const WpsFind found = wps_find_first(folder, search, name, error);
    if (found == WpsFind::Failed) return std::nullopt;
    // A name that neither lookup finds gets the default "U" with no frequency.
    out.append(found == WpsFind::Found ? navaid_of(*search.current) : RowNavaid{});
    exact->insert(name, out.last());  // a name that comes again is not searched twice
  }
  // This final search only repositions the caller's cursor. Its result is not checked, and no
  // error is passed to it.
  if (!names.isEmpty()) {
    wps_open(cursor);
    wps_find_first(folder, cursor, names.last());
  }
  return out;
}

}  // namespace sv
