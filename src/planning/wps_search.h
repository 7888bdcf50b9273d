#pragma once
// The name search on the shared WPS cursor. A search start opens the cursor
// anew and finds the first row whose Name matches "*text*" by the engine's
// pattern rules; Next continues after the cursor row with the last filter set
// by any window; neither wraps around.
#include "shared/wps_cursor.h"

#include <QString>

namespace sv {

class ProgramFolder;

enum class WpsFind { Found, NotFound, Failed };

// Replaces whatever the cursor held: no filter row, standing before the first row.
void wps_open(WpsCursor& cursor);
// Sets the filter from the text (taken as typed) and moves to the first match.
WpsFind wps_find_first(const ProgramFolder& folder, WpsCursor& cursor, const QString& text, QString* error = nullptr);
// Moves to the next match after the cursor row.
WpsFind wps_find_next(const ProgramFolder& folder, WpsCursor& cursor, QString* error = nullptr);
// "Name-Type", the way a found row is shown (ABC-V).
QString wps_match_text(const WpsRow& row);

}  // namespace sv
