#pragma once
// The custom layer files "temps.txt" (six numbers: degrees and altitude of
// layers 2, 3 and 4) and "winds.txt" (seven numbers: layer 1 maximum speed,
// then speed and direction of layers 2, 3 and 4), one number a line as the
// user typed it; a file that exists means its group is in use.
#include "shared/wx_flags.h"

#include <QString>
#include <QStringList>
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

// Writes a layer file anew with these lines (the texts the user typed, in
// the file's line order); the old file stays whole when the write fails.
bool write_layer_file(const ProgramFolder& folder, const char* name, const QStringList& lines,
                      QString* error = nullptr);
// Deletes a layer file; a file that is missing or cannot go is no error.
void delete_layer_file(const ProgramFolder& folder, const char* name);

}  // namespace sv
