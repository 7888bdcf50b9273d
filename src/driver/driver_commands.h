/*
 * Declares one entry point per driver command. Each has the signature of DriverCommand::run, so it
 * can be stored in the command table. Each takes the Driven context and the arguments after the
 * command name, and returns the process exit status.
 */
#pragma once
// The driver's commands, one function each (see commands.cpp for the table).
namespace sv {

// Forward declarations are enough because every function takes these only by reference; a caller
// needs driver.h for the full types.
struct Driven;
struct DriverArgs;

int drive_browse(Driven& d, const DriverArgs& args);
int drive_career(Driven& d, const DriverArgs& args);
int drive_fly(Driven& d, const DriverArgs& args);
int drive_atc(Driven& d, const DriverArgs& args);
int drive_gps(Driven& d, const DriverArgs& args);
int drive_gps_weather(Driven& d, const DriverArgs& args);
int drive_edit_plan(Driven& d, const DriverArgs& args);
int drive_efis_scene(Driven& d, const DriverArgs& args);
int drive_map(Driven& d, const DriverArgs& args);
int drive_planner(Driven& d, const DriverArgs& args);
int drive_find(Driven& d, const DriverArgs& args);
int drive_generate_plan(Driven& d, const DriverArgs& args);
int drive_get_metar(Driven& d, const DriverArgs& args);
int drive_print_plan(Driven& d, const DriverArgs& args);
int drive_proflight_detect(Driven& d, const DriverArgs& args);
int drive_convert_pfp(Driven& d, const DriverArgs& args);
int drive_import_airports(Driven& d, const DriverArgs& args);
int drive_import_metar(Driven& d, const DriverArgs& args);
int drive_import_navaids(Driven& d, const DriverArgs& args);
int drive_load_plan(Driven& d, const DriverArgs& args);
int drive_load_waypoints(Driven& d, const DriverArgs& args);
int drive_report(Driven& d, const DriverArgs& args);
int drive_report_lists(Driven& d, const DriverArgs& args);
int drive_metar_config(Driven& d, const DriverArgs& args);
int drive_settings(Driven& d, const DriverArgs& args);
int drive_sim(Driven& d, const DriverArgs& args);
int drive_stations(Driven& d, const DriverArgs& args);
int drive_ticker(Driven& d, const DriverArgs& args);
int drive_switch(Driven& d, const DriverArgs& args);
// Returns 2 unless exactly one station is named, and 1 when the database or schema cannot be
// opened or the station has no row. Otherwise it returns 0 after printing one name=value line per
// weather field in the table's order.
int drive_weather(Driven& d, const DriverArgs& args);
int drive_feed_show(Driven& d, const DriverArgs& args);
int drive_gauge_dump(Driven& d, const DriverArgs& args);
int drive_install_update(Driven& d, const DriverArgs& args);
int drive_say(Driven& d, const DriverArgs& args);
int drive_checklist(Driven& d, const DriverArgs& args);

}  // namespace sv
