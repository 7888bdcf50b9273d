#pragma once
// The navigation table a program folder starts with: when its database has no
// WPS table yet, the shipped navaid and airport files are imported into a new
// one, in one transaction (a failure leaves no table, and the next start tries again).
#include <QString>

namespace sv {

class ProgramFolder;

inline constexpr auto kShippedNavaids = ":/data/reference/navaids-ourairports.nav";
inline constexpr auto kShippedAirports = ":/data/reference/airports-ourairports.apt";

// False with a reason when the table is missing and could not be made.
bool ensure_navigation_table(const ProgramFolder& folder, QString* error = nullptr);

}  // namespace sv
