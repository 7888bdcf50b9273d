#pragma once
// The custom layer files "temps.txt" (six numbers: degrees and altitude of
// layers 2, 3 and 4) and "winds.txt" (seven numbers: layer 1 maximum speed,
// then speed and direction of layers 2, 3 and 4), one whole number a line.
#include "shared/wx_flags.h"

#include <QString>
#include <optional>

namespace sv {

class ProgramFolder;

inline constexpr auto kTempsFile = "temps.txt";
inline constexpr auto kWindsFile = "winds.txt";

enum class LayerFile { Missing, Read, Broken };

// Reads the file into the layers and sets the in-use flag. A file with too few
// lines or a line that is not a whole number of the member's size changes
// nothing and reports Broken.
LayerFile read_custom_temps(const ProgramFolder& folder, CustomTemps& temps);
LayerFile read_custom_winds(const ProgramFolder& folder, CustomWinds& winds);

bool write_custom_temps(const ProgramFolder& folder, const CustomTemps& temps, QString* error = nullptr);
bool write_custom_winds(const ProgramFolder& folder, const CustomWinds& winds, QString* error = nullptr);

}  // namespace sv
