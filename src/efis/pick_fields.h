#pragma once
// The information panels' type table: what a picked store entry shows by
// its type letter, as the EFIS and map panels both show it.
#include <QString>
#include <array>
#include <optional>

namespace sv {

inline constexpr auto kNotAvailable = "N/A";

struct PickFields {
  QString type_word;                // "VOR", "WAYPOINT", "NDB", "AIRPORT", "WX STATION"
  QString frequency;                // the entry's frequency, or "N/A"
  std::array<bool, 4> buttons{};    // Send To GPS Lock, N1, N2, ADF shown
};

// Nothing for a type letter outside the table.
std::optional<PickFields> pick_fields(const std::array<QString, 3>& entry_text);

}  // namespace sv
