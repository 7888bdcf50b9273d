#pragma once
// The "New Navaid" group of the plan editor: a point typed by hand (name,
// kind, degrees, minutes and seconds with their hemispheres, frequency).
// Add to Database stores it for good, as a WPS row and a store entry; the
// plan editor's two plan buttons put it into the plan as a temporary
// waypoint (a store entry and a plan row, never a table row).
#include "shared/route.h"
#include "shared/wps_cursor.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

struct Context;

inline constexpr auto kModifyDatabaseQuestion = "Are you sure you want to modify the Database?";
inline constexpr auto kWaypointOnly =
    "You may only send a Waypoint directly to the flight plan. Select Waypoint from the list. This will only be a "
    "temporary waypoint that will be unique to your plan.";
// The kinds of the "What" list: "VOR", "NDB", "Waypoint", "Airport".
const QStringList& navaid_kinds();

// The boxes of the group, with the texts they start with.
struct NewNavaid {
  QString NNName;
  QString NNType;  // one of navaid_kinds(); empty while none is chosen
  QString NNL1 = QStringLiteral("00"), NNL2 = QStringLiteral("00"), NNL3 = QStringLiteral("00");
  QString NNLP = QStringLiteral("N");
  QString NNO1 = QStringLiteral("000"), NNo2 = QStringLiteral("00"), nno3 = QStringLiteral("00");
  QString nnop = QStringLiteral("W");
  QString NNfreq = QStringLiteral("000.00");
};

// The table row of the boxes: the coordinate texts (each part padded with
// zeros on the left to its width), the hemispheres, "UA", the kind's first
// letter and the frequency (none when the box holds no number).
WpsRow navaid_row(const NewNavaid& n);
// The position of the boxes; nothing when a part is not a number or is
// longer than its box.
std::optional<LatLon> navaid_position(const NewNavaid& n);

// Add to Database: asks first, then writes the row and appends its store
// entry; every check runs before the table or the store changes. True when added.
bool add_navaid_to_database(Context& ctx, const NewNavaid& n);

// The message for a store that has no room left for a new point.
QString store_full_message();

}  // namespace sv
