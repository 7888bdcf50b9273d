#pragma once
// The quick-help text: the file "update.rtf" of the program folder, which
// each update brings, as HTML for the help window.
#include <QString>

namespace sv {

class ProgramFolder;

inline constexpr auto kHelpFile = "update.rtf";
inline constexpr auto kVersionText = "Skyvane 98\nVersion 1.1";

// The help text, or a note that the file is missing.
QString help_html(const ProgramFolder& folder);

}  // namespace sv
