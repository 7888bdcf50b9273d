/*
 * Loads the whole WPS table once, ordered by name without case and then by rowid, and keeps a
 * current index into that copy; the index is -1 when the table is empty or failed to load. Moves
 * and searches work only on the copy. delete_current() opens the database again and removes the
 * row from the table and from the copy.
 */
#include "planning/wps_browser.h"

#include "planning/name_pattern.h"
#include "planning/wps_table.h"
#include "platform/database.h"

#include <QSqlError>

namespace sv {

WpsBrowser::WpsBrowser(const ProgramFolder& folder) : folder_(folder) {
  Database db(folder_);
  if (!db.ok()) {
    error_ = db.error();
    return;
  }
  QSqlQuery q = db.query(
      QStringLiteral("SELECT %1 FROM WPS ORDER BY Name COLLATE NOCASE, rowid").arg(QLatin1String(kWpsColumns)));
  if (!q.exec()) {
    error_ = q.lastError().text();
    return;
  }
  while (q.next()) rows_.append(wps_row_from(q));
  if (!rows_.isEmpty()) current_ = 0;
}

std::optional<QString> WpsBrowser::caption() const {
  if (current_ < 0) return std::nullopt;
  // The caption counts from 1, so index 0 shows "Record: 1".
  return QStringLiteral("Record: %1").arg(current_ + 1);
}

void WpsBrowser::first() {
  if (!rows_.isEmpty()) current_ = 0;
}

void WpsBrowser::previous() {
  if (current_ > 0) --current_;
}

void WpsBrowser::next() {
  if (current_ >= 0 && current_ + 1 < count()) ++current_;
}

void WpsBrowser::last() {
  if (!rows_.isEmpty()) current_ = count() - 1;
}

bool WpsBrowser::find_from(int start) {
  const NamePattern pattern(pattern_);
  // The search starts at start and never wraps around; when nothing matches, the current row is
  // left unchanged.
  for (int i = std::max(start, 0); i < count(); ++i)
    if (pattern.matches(rows_[i].Name)) {
      current_ = i;
      return true;
    }
  return false;
}

bool WpsBrowser::find(const QString& text) {
  // The text is wrapped in stars so it can match anywhere in the name; for example, "AB" becomes
  // "*AB*".
  pattern_ = u'*' + text + u'*';
  return find_from(0);
}

bool WpsBrowser::find_next() { return !pattern_.isEmpty() && current_ >= 0 && find_from(current_ + 1); }

bool WpsBrowser::delete_current(QString* error) {
  if (current_ < 0) {
    if (error) error->clear();
    return false;
  }
  Database db(folder_);
  if (!db.ok()) {
    if (error) *error = db.error();
    return false;
  }
  QSqlQuery q = db.query(QStringLiteral("DELETE FROM WPS WHERE rowid = ?"));
  q.addBindValue(rows_[current_].rowid);
  if (!q.exec()) {
    if (error) *error = q.lastError().text();
    return false;
  }
  // A row deleted elsewhere meanwhile leaves the set too, with a word about it.
  const bool deleted = q.numRowsAffected() > 0;
  rows_.removeAt(current_);
  // Deleting the last row moves to the new last one, and deleting the only row gives -1, since
  // count() - 1 is then -1.
  current_ = std::min(current_, count() - 1);
  if (!deleted && error) *error = QStringLiteral("This waypoint is no longer in the table.");
  return deleted;
}

}  // namespace sv
