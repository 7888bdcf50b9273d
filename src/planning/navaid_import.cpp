/*
 * Turns fixed-column navaid and airport lines into WPS rows, stores them, and copies them into the
 * waypoint store. import_wps_file reads the file, then runs import_wps_lines inside one
 * Transaction. Each line goes through parse_import_line: a line it rejects is only counted as
 * skipped, while a failed insert stops the whole run. The store is appended to only after the
 * commit succeeds, from the rows collected along the way, so it never receives rows of an import
 * that did not commit.
 */
#include "planning/navaid_import.h"

#include "planning/wps_table.h"
#include "platform/database.h"
#include "shared/num.h"
#include "shared/text_file.h"
#include "shared/waypoint_store.h"
#include "shared/wps_coords.h"

#include <QSqlError>

namespace sv {

namespace {

// Columns counted from 1; what lies beyond the end of the line reads as empty.
QString col(const QString& line, int first, int width) { return line.mid(first - 1, width); }

// Degrees and minutes as they stand, then the seconds rounded up by a tenths
// digit above 5 and written as two digits; nothing when a part is not a number.
std::optional<QString> coord_text(const QString& deg, const QString& min, const QString& sec, const QString& tenths) {
  const auto d = num::parse(deg);
  const auto m = num::parse(min);
  const auto s = num::parse(sec);
  // Negative parts are refused as well as non-numbers, because the hemisphere is kept in NS and WE
  // rather than in a sign.
  if (!d || !m || !s || *d < 0 || *m < 0 || *s < 0) return std::nullopt;
  int seconds = num::cint(*s);
  // Only a tenths digit of 6 to 9 rounds up; 5 or a blank keeps the seconds. Example: seconds "59"
  // with tenths "7" become 60, written "60" with no carry into the minutes.
  if (tenths.size() == 1 && tenths[0] > u'5' && tenths[0] <= u'9') ++seconds;
  return deg + min + QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
}

bool has_frequency_text(const QString& type) { return type == u"V" || type == u"N"; }

}  // namespace

std::optional<WpsRow> parse_import_line(const QString& line, ImportKind kind) {
  WpsRow row;
  row.Group = col(line, 44, 2);
  // "N" and "W" are stored as -1; any other text in the column counts as 0.
  row.NS = col(line, 48, 1) == u"N" ? -1 : 0;
  row.WE = col(line, 64, 1) == u"W" ? -1 : 0;
  const auto lat = coord_text(col(line, 50, 2), col(line, 53, 2), col(line, 56, 2), col(line, 59, 1));
  const auto lon = coord_text(col(line, 66, 3), col(line, 70, 2), col(line, 73, 2), col(line, 76, 1));
  if (!lat || !lon) return std::nullopt;
  row.Lat = *lat;
  row.Lon = *lon;
  // The texts are decoded once here as a check, so every stored row can also be decoded later by
  // append_wps_entry.
  if (!decode_wps_lat(row.Lat, row.NS) || !decode_wps_lon(row.Lon, row.WE)) return std::nullopt;

  if (kind == ImportKind::Airports) {
    row.Name = col(line, 7, 30);
    row.Type = QStringLiteral("A");
    row.Frequency = 0.0;
    return row;
  }
  row.Type = col(line, 117, 1);
  row.Name = col(line, 7, 17);
  // The name is the full 17-column text, trailing spaces included, followed by the identifier from
  // columns 1 to 3 in parentheses.
  if (row.Type == u"V") row.Name += u'(' + col(line, 1, 3) + u')';
  row.Frequency = num::parse(col(line, 109, 7));
  // A VOR or NDB without a frequency could never be loaded again.
  if (!row.Frequency && has_frequency_text(row.Type)) return std::nullopt;
  return row;
}

void append_wps_entry(WaypointStore& store, const WpsRow& row) {
  // Only V and N rows get frequency text; other types, and rows without a frequency, get an empty
  // string.
  const QString text2 = has_frequency_text(row.Type) && row.Frequency ? num::str(*row.Frequency) : QString();
  const double lat = decode_wps_lat(row.Lat, row.NS).value_or(0.0);
  const double lon = decode_wps_lon(row.Lon, row.WE).value_or(0.0);
  store.append(row.Type, row.Name, text2, lat, lon);
}

ImportResult import_wps_lines(Database& db, const QStringList& lines, ImportKind kind, QList<WpsRow>* stored) {
  ImportResult result;
  if (!create_wps_table(db)) {
    result.error = db.error();
    return result;
  }
  QSqlQuery insert = prepare_wps_insert(db);
  for (const QString& line : lines) {
    ++result.counts.read;
    const auto row = parse_import_line(line, kind);
    if (!row) {
      ++result.counts.skipped;
      continue;
    }
    // A failed insert ends the run at once with ok still false, unlike an unreadable line, so
    // import_wps_file does not commit.
    if (!insert_wps_row(insert, *row)) {
      result.error = insert.lastError().text();
      return result;
    }
    ++result.counts.stored;
    if (stored) stored->append(*row);
  }
  result.ok = true;
  return result;
}

ImportResult import_wps_file(Database& db, const QString& path, ImportKind kind, WaypointStore* store) {
  ImportResult result;
  if (!db.ok()) {
    result.error = QStringLiteral("The database %1 cannot be opened: %2").arg(QLatin1String(kDatabaseFile), db.error());
    return result;
  }
  // A navigation list may be as large as the world's: not a settings file.
  QString unread;
  const auto lines = text::read_lines(path, &unread, text::kLargeLimit);
  if (!lines) {
    result.error = QStringLiteral("The file cannot be read: %1.").arg(unread);
    return result;
  }
  QList<WpsRow> rows;
  Transaction tx(db);
  result = import_wps_lines(db, *lines, kind, &rows);
  // Commit only when every line was handled; a failed commit turns the result into a failure, so
  // the store is left alone.
  if (result.ok && !tx.commit()) {
    result.ok = false;
    result.error = db.sql().lastError().text();
  }
  if (!result.ok) {
    result.error = QStringLiteral("Nothing was imported: %1").arg(result.error);
    return result;
  }
  if (store)
    for (const WpsRow& row : rows) append_wps_entry(*store, row);
  return result;
}

QString import_message(ImportKind kind, const ImportCounts& counts) {
  QString text = QString::number(counts.stored) +
                 (kind == ImportKind::Navaids ? QStringLiteral(" NAV aids loaded.") : QStringLiteral(" airports loaded."));
  // With 10 lines read and 2 skipped, the second line reads "2 of the 10 lines read were skipped".
  if (counts.skipped > 0)
    text += QStringLiteral("\n%1 of the %2 lines read were skipped: their position or frequency could not be read.")
                .arg(counts.skipped)
                .arg(counts.read);
  return text;
}

}  // namespace sv
