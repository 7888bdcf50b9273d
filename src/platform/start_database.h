#pragma once
// The database a new program folder starts with: the build makes it from the
// shipped files (the navigation table, the station table, the empty weather
// table), so a first start copies one file instead of filling tables row by row.
#include <QString>

namespace sv {

class ProgramFolder;

inline constexpr auto kStartDatabaseResource = ":/start/rwxdb.mdb";

// Copies the built database into a folder that has no database yet. False
// when nothing was placed: a database is there (perhaps another program's,
// placed a moment ago), the folder cannot be written, or this program carries
// no built database (the tool that makes it); the tables are then made on
// first use as before.
bool place_start_database(const ProgramFolder& folder);

}  // namespace sv
