#pragma once
// The current station's identifier in the main window's "Closest Stn." text
// ("KATL-Atlanta, GA"): the text before its first "-", at most four
// characters, so a three-letter station ("SEA-Seattle, WA") gives "SEA".
#include <QString>

namespace sv {

inline QString current_station_id(const QString& closest_text) { return closest_text.section(u'-', 0, 0).left(4); }

}  // namespace sv
