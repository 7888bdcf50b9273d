/*
 * Makes sure the program folder's database holds the WPS navigation table. It checks once without
 * a lock. Then, under an immediate transaction, it checks again and imports the shipped navaid
 * file and then the airport file, committing once at the end.
 */
#include "planning/shipped_navdb.h"

#include "planning/navaid_import.h"
#include "planning/wps_table.h"
#include "platform/database.h"
#include "platform/start_database.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"

namespace sv {

bool ensure_navigation_table(const ProgramFolder& folder, QString* error) {
  // Placed before opening, so that a new folder opens the database the build made rather than an
  // empty one.
  place_start_database(folder);
  Database db(folder);
  // Wraps every reason in the same text and always returns false, so each failure path is a single
  // return.
  const auto failed = [error](const QString& why) {
    if (error) *error = QStringLiteral("The navigation table could not be made: %1").arg(why);
    return false;
  };
  if (!db.ok()) return failed(db.error());
  // Fast path: an existing table needs no write lock.
  if (db.has_table(QLatin1String(kWpsTable))) return true;
  if (db.read_only()) return failed(folder.read_only_text());
  // Two programs starting at once on a new folder: the one that takes the
  // write lock first fills the table, the other finds it there.
  Transaction tx(db, Transaction::Lock::Immediate);
  if (!tx.active()) return failed(db.error());
  // The second check, now under the lock, catches a table another program committed meanwhile.
  if (db.has_table(QLatin1String(kWpsTable))) return true;
  for (const auto& [path, kind] : {std::pair{kShippedNavaids, ImportKind::Navaids},
                                   std::pair{kShippedAirports, ImportKind::Airports}}) {
    // Read with the large limit; a resource that cannot be read ends the import.
    const auto lines = text::read_lines(QLatin1String(path), nullptr, text::kLargeLimit);
    if (!lines) return failed(QStringLiteral("%1 is missing").arg(QLatin1String(path)));
    const ImportResult result = import_wps_lines(db, *lines, kind, nullptr);
    // Returning here drops the transaction without committing it.
    if (!result.ok) return failed(result.error);
  }
  if (!tx.commit()) return failed(db.error());
  return true;
}

}  // namespace sv
