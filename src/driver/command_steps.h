#pragma once
// Steps that several driver commands share.
#include "planning/auto_generate.h"
#include "weather/import_commands.h"

#include <QString>
#include <QTextStream>
#include <optional>
#include <span>

#include "shared/plan_records.h"

namespace sv {

class PlanEditor;
struct Context;
struct ProgramState;

// A FILE argument: the path as the shell gives it when something is there; a
// bare name that is not there is looked up in the program folder.
QString resolve_file(const Context& ctx, const QString& arg);

// The automatic import of a report file, as a file named on the command line
// starts it; nothing when no import ran.
std::optional<ImportOutcome> import_report_file(Context& ctx, const QString& path);

// That import, then the station closest to (lat, lon) in the closest-station
// label, as the first check there would show it; false when nothing was loaded.
bool import_weather_near(Context& ctx, const QString& path, double lat, double lon);

// Plan weather entries, a line each: two blanks, the key, the 15 values.
void print_plan_weather(QTextStream& out, std::span<const PlanWxEntry> entries);

// The plan editor's rows ("name | lat | lon | alt | speed") and its plan weather.
void print_editor_plan(QTextStream& out, const PlanEditor& editor, const ProgramState& s);

// The plan editor's Print Plan into a PDF file; true when printed.
bool print_editor_pdf(QTextStream& out, Context& ctx, PlanEditor& editor, const QString& pdf);

// The station list of the weather the database holds, as the last import
// left it; why the database could not be read, or nothing.
QString read_station_list(Context& ctx);

// "VNW": the letters of the types Auto-Generate may choose (V VOR, N NDB, W waypoint).
RouteTypes route_types_from(const QString& letters);

}  // namespace sv
