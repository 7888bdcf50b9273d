#pragma once
// Region pattern files (".ptn"): the 16 values of the load region, one whole
// number a line, flags as 1 and 0.
#include "shared/load_region.h"

#include <QStringList>

namespace sv {

struct Context;

inline constexpr auto kRegionFileError =
    "There was an error loading your Custom Database file. Go into settings and check the selected database "
    "setting and make the specified file exists.  Turn off the Custom Database option in to clear the file entry "
    "and this error message.";

// Converts the first 16 lines into the region, member by member (blanks
// around a number allowed, fractions rounded half to even). False at the first
// line that is missing or not a whole number in range; the members before it
// keep their new values. Fewer than 16 lines change nothing.
bool read_region_lines(const QStringList& lines, LoadRegion& region);

// The 16 lines of a pattern file.
QStringList region_lines(const LoadRegion& region);

// Reads the pattern file named by CustomDB (a bare file name in the program
// folder) into the shared region; on failure shows the error message.
void Load_Region_File(Context& ctx);

}  // namespace sv
