#pragma once
// A plan of the outside planner (.pfp) read into one of ours. The file is a
// run of blocks, each ended by a line that is exactly "Controlled" or
// "Uncontrolled"; the lines at fixed places before that closing line hold the
// point: in the first block its name, latitude, longitude and altitude (4 to
// 1 lines before), in later blocks a comma list 6 lines before (name, -,
// latitude, longitude, altitude). Every block also gives a position (3 and 2
// lines before). The last block is only a position; the one before it is
// raised by 2000 feet and named after its own name line. Speeds come from the
// aircraft: climb until the point "TOC", cruise until "TOD", descent after.
#include "planning/plan_file.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

struct AircraftSpeeds {
  double climb = 0, cruise = 0, descent = 0;
};

// The most blocks a plan may hold.
inline constexpr int kMostPfpBlocks = 49;

// A coordinate text: a hemisphere letter ("S" for a latitude, "W" for a
// longitude makes it negative), a blank, whole degrees (a trailing "." is
// dropped), a blank and the minutes (up to five characters, decimals allowed,
// below 60). Nothing when the text is not one.
std::optional<double> pfp_coordinate(const QString& text, bool latitude);

// The plan lines and the alternate section of the flight plan file, or
// nothing with the reason in `error`; a position off the globe (a latitude
// beyond 90 degrees, a longitude beyond 180) converts nothing.
std::optional<PlanFile> convert_pfp_lines(const QStringList& lines, const AircraftSpeeds& speeds, QString* error);

// The file's bytes with its second line made "1"; every other byte stays.
// Nothing when the file has no second line.
std::optional<QByteArray> pfp_marked_converted(const QByteArray& bytes);

}  // namespace sv
