#pragma once
// The navigation table a program folder starts with. A folder without a
// database gets the one the build made (see place_start_database); a database
// without a WPS table gets the shipped navaid and airport files imported into a
// new one, in one transaction (a failure leaves no table, and the next start
// tries again).
#include <QString>

namespace sv {

class ProgramFolder;

inline constexpr auto kShippedNavaids = ":/data/reference/navaids-ourairports.nav";
inline constexpr auto kShippedAirports = ":/data/reference/airports-ourairports.apt";

// False with a reason when the table is missing and could not be made.
bool ensure_navigation_table(const ProgramFolder& folder, QString* error = nullptr);

}  // namespace sv
