#pragma once
// Steps that several driver commands share.
#include "weather/import_commands.h"

#include <QString>
#include <QTextStream>
#include <optional>

namespace sv {

struct Context;
struct ProgramState;

// The automatic import of a report file, as a file named on the command line
// starts it; nothing when no import ran.
std::optional<ImportOutcome> import_report_file(Context& ctx, const QString& path);

// The plan weather entries, a line each: two blanks, the key, the 15 values.
void print_plan_weather(QTextStream& out, const ProgramState& s);

}  // namespace sv
