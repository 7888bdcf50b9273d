#include "planning/wps_search.h"

#include "planning/name_pattern.h"
#include "planning/wps_table.h"
#include "platform/database.h"

#include <QSqlError>
#include <QVariant>

namespace sv {

namespace {
constexpr qsizetype kLikePatternLimit = 50000;  // bytes: the engine's longest LIKE pattern
}  // namespace

void wps_open(WpsCursor& cursor) {
  cursor.opened = true;
  cursor.position = WpsCursor::kBeforeFirst;
  cursor.current.reset();
}

WpsFind wps_find_first(const ProgramFolder& folder, WpsCursor& cursor, const QString& text, QString* error) {
  cursor.pattern = u'*' + text + u'*';
  cursor.WpsCriteria = QStringLiteral("[Name] Like \"%1\"").arg(cursor.pattern);
  cursor.position = WpsCursor::kBeforeFirst;
  cursor.current.reset();
  return wps_find_next(folder, cursor, error);
}

WpsFind wps_find_next(const ProgramFolder& folder, WpsCursor& cursor, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return WpsFind::Failed;
  };
  if (!cursor.opened) return fail(QStringLiteral("No search has been started."));
  if (cursor.position == WpsCursor::kPastEnd) return WpsFind::NotFound;
  Database db(folder);
  if (!db.ok()) return fail(db.error());
  // The database passes over the rows that cannot match; the pattern decides
  // on the rest by name, and the found row is read whole afterwards.
  const NamePattern pattern(cursor.pattern);
  QSqlQuery q = db.query(
      QStringLiteral("SELECT rowid, Name FROM WPS WHERE rowid > ? AND Name LIKE ? ESCAPE '\\' ORDER BY rowid"));
  q.addBindValue(cursor.position);
  // The engine refuses a longer LIKE pattern as too complex; the pattern then
  // decides on every row, so a very long text finds what any text would (nothing).
  const QString prefilter = pattern.like_prefilter();
  q.addBindValue(prefilter.toUtf8().size() < kLikePatternLimit ? prefilter : QStringLiteral("%"));
  if (!q.exec()) {
    const QString why = q.lastError().text();
    // A database without the table has nothing to find; any other failure is reported.
    QSqlQuery probe = db.query(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    if (!probe.exec() || db.has_table(QLatin1String(kWpsTable))) return fail(why);
    cursor.position = WpsCursor::kPastEnd;
    cursor.current.reset();
    return WpsFind::NotFound;
  }
  while (q.next()) {
    if (!pattern.matches(q.value(1).toString())) continue;
    const qint64 rowid = q.value(0).toLongLong();
    q.finish();
    QSqlQuery row = db.query(QStringLiteral("SELECT %1 FROM WPS WHERE rowid = ?").arg(QLatin1String(kWpsColumns)));
    row.addBindValue(rowid);
    if (!row.exec() || !row.next()) return fail(row.lastError().text());
    cursor.current = wps_row_from(row);
    cursor.position = rowid;
    return WpsFind::Found;
  }
  cursor.position = WpsCursor::kPastEnd;
  cursor.current.reset();
  return WpsFind::NotFound;
}

QString wps_match_text(const WpsRow& row) { return row.Name + u'-' + row.Type; }

}  // namespace sv
