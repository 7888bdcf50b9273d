#pragma once
// The weather part of the database "rwxdb.mdb": the table "Weather" (one row
// per reporting station, unique on ID), the reference table "Stations" and the
// saved query "SelectStations" (the Weather rows' stations with their places).
// Station identifiers compare without regard to case, as table and field
// names do.
#include <QString>

namespace sv {

class Database;

// Creates whatever of the three is missing; a new Stations table is filled
// from the shipped station list in the same step. Existing tables and rows
// are never touched, so any subsystem may call this before it reads them
// (outside a transaction of its own: the creation is one transaction).
// False with a reason when the database refuses.
bool ensure_weather_schema(Database& db, QString* error = nullptr);

}  // namespace sv
