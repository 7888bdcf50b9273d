#pragma once
// The flight plan file (.fpl, and .sid and .str routes in the same form), one
// reader and one writer for every caller. Text in the system's code page,
// CR LF lines, in this order:
//   plan lines          name|lat|lon|altitude text|speed text, one per point;
//   "Weather"           then H (the highest entry index) and H+1 blocks of
//                       16 lines: the key, then 15 numbers;
//   "ATC"               then K and K+1 records of three comma-separated
//                       fields (name, distance, message; quotes allowed);
//   "Alternate Section" then "lat|lon" lines of a converted outside plan.
// Every section is optional. Numbers of the Weather and ATC sections are in
// the plain print form (" 3 ", "-5 "); readers accept blanks around numbers.
#include "shared/plan_records.h"
#include "shared/route.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

// The file dialog's filter where a plan, a SID or a STAR is saved.
inline constexpr auto kPlanSaveFilter = "Flight Plan (*.fpl)|*.fpl|SID File (*.sid)|*.sid|STAR File (*.str)|*.str";
// Where the plan editor and the region window open a plan.
inline constexpr auto kPlanLoadFilter = "Flight Plan(*.fpl)|*.fpl";

// One point as the route lists show it: the altitude and speed hold texts,
// and their values as the route rows hold them.
struct PlanPoint {
  QString name;
  double lat = 0, lon = 0;  // signed degrees, north and east positive
  QString alt, spd;         // the list texts, written unchanged
  double alt_value = 0;     // the altitude text as a whole number
  double spd_value = 0;     // knots; below 1 a Mach number
};

struct PlanAtcRecord {
  QString name;
  int16_t distance = 0;
  QString message;
};

struct PlanFile {
  QList<PlanPoint> points;
  QList<PlanWxEntry> weather;             // no Weather section when empty
  QList<PlanAtcRecord> atc;               // no ATC section when empty
  std::optional<QList<LatLon>> alternates;  // the Alternate Section, when there is one
};

// What a reader found: the plan, or the first fault with its line (1-based).
struct PlanRead {
  PlanFile plan;
  QString error;
  int line = 0;
  bool ok() const { return error.isEmpty(); }
  // "line N: what" (or the fault alone when it has no line).
  QString message() const;
};

// Reads the whole text before anything is used, so a fault leaves the caller
// with nothing half read. Blank lines among the plan lines are skipped, marker
// lines may carry blanks around them, and a later Weather section replaces an
// earlier one. Lines after "Alternate Section" that are no position are passed over.
PlanRead parse_plan_lines(const QStringList& lines);
// One plan line; nothing, with the reason in `why`, when it is not one.
std::optional<PlanPoint> parse_plan_line(const QString& line, QString* why = nullptr);
PlanRead read_plan_file(const QString& path);

// The file's lines; nothing is checked (see plan_file_fault).
QStringList plan_file_lines(const PlanFile& plan);
// Why the plan cannot be written so that it reads back the same: a name with
// "|" or a line break, a text value with a line break, an ATC text with a
// double quote. Empty when it can.
QString plan_file_fault(const PlanFile& plan);
// Writes through a temporary file renamed into place: a failure keeps the old
// file whole. False with the reason in `error`.
bool write_plan_file(const QString& path, const PlanFile& plan, QString* error = nullptr);

// Puts each field of the records into the first slot whose same field is
// free (empty text, distance 0); a field with no free place left is dropped.
void fill_atc_slots(std::array<PlanAtcSlot, kPlanAtcSlots>& places, const QList<PlanAtcRecord>& records);

// The speed text a reader puts in the list: the number's shortest form (".8" gives "0.8").
QString plan_speed_text(double speed);

}  // namespace sv
