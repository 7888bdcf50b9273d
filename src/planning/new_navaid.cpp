/*
 * Builds a WPS row from the hand-typed New Navaid boxes and, on Add to Database, writes it to the
 * table and the waypoint store. navaid_row pads each coordinate box with leading zeros,
 * navaid_position checks the box widths before decoding, and row_fault collects the remaining
 * checks. add_navaid_to_database runs the store-full test, the user's confirmation and every row
 * check before it opens the database, and appends to the store only after the insert succeeds.
 */
#include "planning/new_navaid.h"

#include "planning/navaid_import.h"
#include "planning/wps_table.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/wps_coords.h"

#include <QSqlError>

namespace sv {

namespace {

constexpr int kNameLength = 80;  // the Name field's size

// This only widens a text: "5" becomes "05" for width 2, but a text already at or over the width
// is kept whole, so fits() must catch boxes that are too long.
QString padded(const QString& text, int width) { return text.size() >= width ? text : text.rightJustified(width, u'0'); }

QString lat_text(const NewNavaid& n) { return padded(n.NNL1, 2) + padded(n.NNL2, 2) + padded(n.NNL3, 2); }
QString lon_text(const NewNavaid& n) { return padded(n.NNO1, 3) + padded(n.NNo2, 2) + padded(n.nno3, 2); }

bool fits(const NewNavaid& n) {
  return n.NNL1.size() <= 2 && n.NNL2.size() <= 2 && n.NNL3.size() <= 2 && n.NNO1.size() <= 3 &&
         n.NNo2.size() <= 2 && n.nno3.size() <= 2;
}

// Why the row cannot be stored; empty when it can.
QString row_fault(const NewNavaid& n, const WpsRow& row) {
  if (row.Name.isEmpty()) return QStringLiteral("the navaid has no name.");
  if (row.Name.size() > kNameLength) return QStringLiteral("the name is longer than %1 characters.").arg(kNameLength);
  // navaid_position is called on the boxes rather than on the row because it also checks the box
  // widths.
  if (!navaid_position(n)) return QStringLiteral("the latitude or longitude boxes do not hold numbers.");
  // A frequency is required for every kind here, Waypoint and Airport included. The default box
  // text "000.00" parses, so it passes.
  if (!row.Frequency) return QStringLiteral("the frequency is not a number.");
  return {};
}

void show(Context& ctx, const QString& text) { ctx.box.show(text, QLatin1String(kAppTitle), Buttons::Ok); }

}  // namespace

const QStringList& navaid_kinds() {
  static const QStringList kinds{"VOR", "NDB", "Waypoint", "Airport"};
  return kinds;
}

WpsRow navaid_row(const NewNavaid& n) {
  WpsRow row;
  row.Name = n.NNName;
  row.Group = QStringLiteral("UA");
  // Any hemisphere text other than "N" counts as 0, and any other than "W" likewise.
  row.NS = n.NNLP == u"N" ? -1 : 0;
  row.WE = n.nnop == u"W" ? -1 : 0;
  row.Lat = lat_text(n);
  row.Lon = lon_text(n);
  row.Type = n.NNType.left(1);
  row.Frequency = num::parse(n.NNfreq);
  return row;
}

std::optional<LatLon> navaid_position(const NewNavaid& n) {
  if (!fits(n)) return std::nullopt;
  const WpsRow row = navaid_row(n);
  return wps_position(row);
}

QString store_full_message() {
  return QStringLiteral("The waypoint store is full at %1 entries: no point can be added to it. Load the waypoints "
                        "again with a smaller region first.")
      .arg(kWaypCapacity);
}

bool add_navaid_to_database(Context& ctx, const NewNavaid& n) {
  ProgramState& s = ctx.state;
  // A full store refuses before the question is asked, so the user never confirms a point that the
  // store could not take.
  if (s.waypoints.full()) {
    show(ctx, store_full_message());
    return false;
  }
  s.wx.MsgAnswer = static_cast<int16_t>(
      ctx.box.show(QLatin1String(kModifyDatabaseQuestion), QLatin1String(kAppTitle), Buttons::YesNo));
  // Any answer other than No goes on to the checks.
  if (s.wx.MsgAnswer == kNo) return false;

  const auto failed = [&ctx](const QString& why) {
    show(ctx, QStringLiteral("An error occured adding to the database. The error is ") + why);
    return false;
  };
  const WpsRow row = navaid_row(n);
  if (const QString fault = row_fault(n, row); !fault.isEmpty()) return failed(fault);
  Database db(ctx.folder);
  if (!db.ok()) return failed(db.error());
  if (!create_wps_table(db)) return failed(db.error());
  QSqlQuery insert = prepare_wps_insert(db);
  if (!insert_wps_row(insert, row)) return failed(insert.lastError().text());
  // The store takes the point once the table holds it.
  append_wps_entry(s.waypoints, row);
  show(ctx, n.NNName + QStringLiteral(" added to database."));
  return true;
}

}  // namespace sv
