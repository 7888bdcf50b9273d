#pragma once
// The navigation table WPS of rwxdb.mdb: one row per VOR, NDB, waypoint or
// airport, in the table's own (insertion) order.
#include "shared/wps_cursor.h"

#include <QSqlQuery>

namespace sv {

class Database;

inline constexpr auto kWpsTable = "WPS";

// Creates the table when the database lacks it; false when that fails.
bool create_wps_table(Database& db);

// Appends a row; false when the database refuses it.
bool insert_wps_row(QSqlQuery& insert, const WpsRow& row);
// The prepared statement insert_wps_row runs.
QSqlQuery prepare_wps_insert(Database& db);

// The columns every WPS reader selects, in the order wps_row_from reads them.
inline constexpr auto kWpsColumns = "rowid, Name, \"Group\", NS, Lat, WE, Lon, Type, Frequency";
WpsRow wps_row_from(const QSqlQuery& q);

}  // namespace sv
