#pragma once
// The navigation table's type and frequency for every name of a plan. A name
// is taken exactly first (one pass over the table for the whole plan); only a
// name the table does not hold exactly is searched as the name search does,
// the first row whose name contains it. Afterwards the shared search cursor
// stands on the last row's search, as a printout has always left it.
#include "planning/print/plan_printout.h"

#include <QStringList>
#include <optional>

namespace sv {

class ProgramFolder;
struct WpsCursor;

// One entry per name; nothing with the reason in `error` when the table cannot be read.
std::optional<QList<RowNavaid>> row_navaids(const ProgramFolder& folder, WpsCursor& cursor, const QStringList& names,
                                            QString* error);

}  // namespace sv
