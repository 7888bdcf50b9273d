#pragma once
// The navaid and airport import: text files of one object per line in fixed
// columns become rows of WPS and entries of the waypoint store. A line whose
// position (or, for a VOR or NDB, frequency) cannot be read is skipped and
// counted; the rows of one file land together or not at all.
#include "shared/wps_cursor.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

class Database;
struct WaypointStore;

enum class ImportKind { Navaids, Airports };

struct ImportCounts {
  int read = 0;
  int stored = 0;
  int skipped = 0;
};

struct ImportResult {
  bool ok = false;
  QString error;  // why nothing was stored, when not ok
  ImportCounts counts;
};

// The row for one line; nothing when it cannot be stored.
std::optional<WpsRow> parse_import_line(const QString& line, ImportKind kind);

// The store entry for a stored row: type, name, frequency text for V and N,
// the decoded position.
void append_wps_entry(WaypointStore& store, const WpsRow& row);

// Adds the rows of the lines to WPS inside the caller's transaction.
ImportResult import_wps_lines(Database& db, const QStringList& lines, ImportKind kind, QList<WpsRow>* stored);

// Imports a file into the program folder's database in one transaction and,
// when `store` is given, appends the stored rows to it (as far as it has room).
ImportResult import_wps_file(Database& db, const QString& path, ImportKind kind, WaypointStore* store);

// The closing message: "152 NAV aids loaded." / "5 airports loaded.", with the
// skipped lines when there were any.
QString import_message(ImportKind kind, const ImportCounts& counts);

}  // namespace sv
