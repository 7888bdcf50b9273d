#pragma once
// The one search cursor on the navigation table WPS, shared by every window
// that searches it: a search start opens it anew, the Next buttons of all
// windows continue on it, and its current row is the found point that the
// route editing and the radio tuning read.
#include <QString>
#include <cstdint>
#include <limits>
#include <optional>

namespace sv {

// One row of WPS as the callers read it.
struct WpsRow {
  qint64 rowid = 0;  // the row's place in the table's own order
  QString Name;
  QString Group;
  int16_t NS = -1;   // -1 north, 0 south
  QString Lat;       // DDMMSS
  int16_t WE = -1;   // -1 west, 0 east
  QString Lon;       // DDDMMSS
  QString Type;      // V, N, W, A
  std::optional<double> Frequency;  // MHz for a VOR, kHz for an NDB, 0 for an airport; none when unset
};

struct WpsCursor {
  static constexpr qint64 kBeforeFirst = 0;
  static constexpr qint64 kPastEnd = std::numeric_limits<qint64>::max();

  bool opened = false;        // some operation has opened it
  QString WpsCriteria;        // the last search's filter: [Name] Like "*text*"
  QString pattern;            // the pattern inside it: *text*
  qint64 position = kBeforeFirst;  // rowid of the cursor row, or before the first / past the end
  std::optional<WpsRow> current;   // the cursor row; none before a match or after a miss
};

}  // namespace sv
