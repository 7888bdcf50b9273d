#pragma once
// The career file "pilot.dat": the 11-line career record, scrambled byte by
// byte. The career windows work on the plain copy "pilot.tmp" and scramble it
// back; others only test whether the career file exists.
#include <QString>
#include <QStringList>

namespace sv {

class ProgramFolder;

inline constexpr auto kCareerFile = "pilot.dat";
inline constexpr auto kCareerWork = "pilot.tmp";

// Scrambles or unscrambles (the step is its own inverse): byte i of `out`
// becomes byte i of `in` combined with the file constant. `out` is written
// over from its first byte and never shortened. False when a file cannot be
// read or written; `out` is then as it was.
bool scramble_file(const QString& in, const QString& out);

// The record of a new career for the pilot.
QStringList new_career_record(const QString& pilot_name);

// "Start Career": writes the new record to the work copy, scrambles it into
// the career file and deletes the work copy. False when a file cannot be written.
bool start_career(const ProgramFolder& folder, const QString& pilot_name);

}  // namespace sv
