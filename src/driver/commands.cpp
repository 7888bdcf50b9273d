// The driver's command table.
#include "driver/driver.h"
#include "driver/driver_commands.h"

namespace sv {

// Each entry holds the command name, its usage text and its handler. In the usage text,
// continuation lines are indented by 22 spaces so the descriptions line up under one another.
const QList<DriverCommand>& driver_commands() {
  // The table is a function-local static, so it is built once, on the first call. C++ makes that
  // first initialisation thread-safe.
  static const QList<DriverCommand> commands = {
      {"fly", "--plan FILE.fpl | --route FILE [--weather METARFILE] [--import-at SECONDS FILE] [--gauge]\n"
              "                      [--minutes N] [--speedup K]\n"
              "                      load a flight plan as the main window's Load does (or take a route\n"
              "                      list: name, lat, lon, altitude, speed a line), send it and fly it on the\n"
              "                      simulated aircraft: N simulated minutes or until it arrives, at full\n"
              "                      speed or K times real time; with a report file, import its weather\n"
              "                      first and print the closest-station changes, transitions and variations;\n"
              "                      --import-at imports FILE that many simulated seconds after the start as\n"
              "                      \"Load METAR\" and \"Update Weather\" do (its question answered Yes);\n"
              "                      with --gauge, feed the panel gauge as the GPS button does with \"GPS Gauge\n"
              "                      On\", answer its clicks and print each line sent, each click answered and\n"
              "                      every 5 s the course, altitude and colour slots (the blue set while\n"
              "                      \"blue.txt\" is in the program folder)",
       drive_fly},
      {"atc", "--plan FILE.fpl | --route FILE [--weather METARFILE] [--callsign TEXT] [--non-career]\n"
              "                      [--uom U|M|F] [--auto-roger] [--minutes N] [--voice [--voice2] [--wav-dir DIR]]\n"
              "                      (--voice: each line is spoken with espeak-ng, its steps printed, its\n"
              "                      speech kept as DIR/NNNN-VOICE.wav)\n"
              "                      a career ATC flight: the aircraft starts at rest on the\n"
              "                      first point and a scripted pilot answers the controller; prints each\n"
              "                      state change, message, reply and click, then the rating and\n"
              "                      (in career mode) the pilot career's flight update",
       drive_atc},
      {"gps", "--plan FILE | --route FILE [--weather METARFILE] [--minutes N]\n"
              "                      fly the plan with the GPS window open and print its four lines at each\n"
              "                      of its ticks and its weather sentence at each rebuild",
       drive_gps},
      {"gps-weather", "ID [--uom U|M|F] [--atc]\n"
                      "                      print a station's weather sentence (with --atc: the ATC report)",
       drive_gps_weather},
      {"load-plan", "FILE\n"
                    "                      load a flight plan as the main window's Load does and print the route\n"
                    "                      rows, the plan weather entries and the ATC message slots",
       drive_load_plan},
      {"edit-plan", "STEP...\n"
                    "                      run the plan editor step by step as its buttons do, then print its\n"
                    "                      rows and plan weather. Steps: find=TEXT next alt=TEXT speed=TEXT add\n"
                    "                      insert rep delete clear select=ROW modify-alt modify-speed swap depart\n"
                    "                      arrival sid=FILE star=FILE load=FILE save=FILE\n"
                    "                      wx=BOX:TEXT,... (the weather builder's boxes, onto the selected row)\n"
                    "                      wdst=TEXT types=VNW auto (Auto-Generate) print=FILE.pdf (Print Plan)",
       drive_edit_plan},
      {"generate-plan", "FROM TO [--step N] [--types VNW] [--alt TEXT] [--speed TEXT]\n"
                        "                      find both ends as the plan editor's Find does (first match), set\n"
                        "                      them as departure and arrival and Auto-Generate the route (VORs,\n"
                        "                      NDBs, waypoints; VORs and a step of 50 miles by default); print the rows",
       drive_generate_plan},
      {"print-plan", "FILE.fpl --pdf OUT.pdf [--weather METARFILE]\n"
                     "                      the plan editor's Print Plan of a plan file into a PDF file (with\n"
                     "                      a report file imported first, the weather of both ends); print the text",
       drive_print_plan},
      {"proflight-detect", "[--answer ok|cancel]\n"
                           "                      the start-up's look for the outside planner ProFlight 98 (its\n"
                           "                      folder from the registry stand-in): the mode, the module written,\n"
                           "                      the question, and the program it would start or the marker file",
       drive_proflight_detect},
      {"convert-pfp", "FILE.pfp [--answer yes|no] [--weather METARFILE]\n"
                      "                      the main window's Load of a ProFlight plan: the plan file written,\n"
                      "                      the planner plan's line 2, with yes the module's values and the\n"
                      "                      compiler's arguments, then the route loaded; with a report file,\n"
                      "                      its weather is imported first, so yes compiles the adventure with it",
       drive_convert_pfp},
      {"import-metar", "FILE\n"
                       "                      import a METAR report file as the command line does (a relative\n"
                       "                      name lies in the program folder)",
       drive_import_metar},
      {"weather", "ID\n"
                  "                      print a station's Weather row, one field=value a line",
       drive_weather},
      {"stations", "                      print the station list of the weather in the database", drive_stations},
      {"report", "ID [--uom U|F|M|X] [--unlimited N] [--wording long|short|window]\n"
                 "                      print a station's weather report as the report box, the Panel EFIS\n"
                 "                      ticker or the Weather Report window words it, after a line UOM=U, for\n"
                 "                      each of U, F and M (or the unit given)",
       drive_report},
      {"ticker", "ID [--panel]\n"
                 "                      run the Special EFIS ticker (the Panel EFIS ticker) on a station's\n"
                 "                      report and print t=MS TEXT for every line it shows",
       drive_ticker},
      {"report-lists", "[COUNTRY [STATE]]\n"
                       "                      print the Weather Report window's regions, a region's state codes or\n"
                       "                      a state's station entries (Name-ID)",
       drive_report_lists},
      {"settings", "                      print the settings file as it would be written", drive_settings},
      {"sim", "--lat A --lon B --hdg H --alt FT --tas KT --seconds N [--target-hdg H] [--target-alt FT]\n"
              "                      fly the simulated aircraft for N simulated seconds",
       drive_sim},
      {"load-waypoints", "[--region N | --ptn FILE]\n"
                         "                      load the waypoint store (N: 0 Americas, 1 Europe-Other, 2 All, 3 None)\n"
                         "                      and print its entries by type letter",
       drive_load_waypoints},
      {"find", "TEXT [--next K]\n"
               "                      search the navigation table by name as Find does, then Next K times",
       drive_find},
      {"import-navaids", "FILE\n"
                         "                      import a fixed-column navaid file into the navigation table",
       drive_import_navaids},
      {"import-airports", "FILE\n"
                          "                      import a fixed-column airport file into the navigation table",
       drive_import_airports},
      {"feed-show", "                      print the gauge feed's shared area: its 12 slots and 4 text records",
       drive_feed_show},
      {"gauge-dump", "--gauge FILE [--frames N] [--click LINE@FRAME]...\n"
                     "                      host the panel gauge headless at the panel's pace and print each\n"
                     "                      frame's elements; a click presses text line LINE before frame FRAME",
       drive_gauge_dump},
      {"efis-scene", "--lat A --lon B --hdg H [--magvar V] [--tas KT] [--zoom Z] [--window floating|special|panel]\n"
                     "                      [--show A|V|N|W|C|P] [--fplan] [--plan FILE.fpl | --route FILE] [--wind DIR/SPD]\n"
                     "                      [--pick X,Y [--tune N1|N2|ADF]] [--png FILE]\n"
                     "                      [--station ID --seconds N [--send]]\n"
                     "                      load the waypoint store, place the simulated aircraft and draw one EFIS\n"
                     "                      display: heading, range figures, wind, time en route, one line per\n"
                     "                      symbol and route point; a pick prints the information panel, a tuning\n"
                     "                      each radio value with its simulated time (\"tune hidden\" and status 1\n"
                     "                      when the pick has no such button), --png paints it; --seconds runs\n"
                     "                      the Special or Panel EFIS that long (the closest station --station) and\n"
                     "                      prints each write of its line as t=MS TEXT, --send presses \"S\" after the pick",
       drive_efis_scene},
      {"map", "--lat A --lon B [--hdg H] [--magvar V] [--zoom Z] [--show A|V|N|W|C|P] [--plan FILE.fpl]\n"
              "                      [--pick X,Y | --pick @TEXT] [--send] [--tune N1|N2|ADF] [--png FILE [--size WxH]]\n"
              "                      load the waypoint store, place the simulated aircraft and draw the moving\n"
              "                      map once: heading, aircraft picture, one line per drawn object and route\n"
              "                      line; a pick prints the information panel, --send and --tune press its\n"
              "                      buttons (\"send hidden\", \"tune hidden\" and status 1 when it has none),\n"
              "                      --png paints it",
       drive_map},
      {"planner", "--lat A --lon B [--hdg H] [--magvar V] [--plan FILE.fpl | --route FILE] STEP...\n"
                  "                      open the map planner on the loaded waypoint store around the simulated\n"
                  "                      aircraft and run the steps as the controls do: show=A|V|N|W zoom-in\n"
                  "                      zoom-out names right=X,Y|@TEXT left=X,Y|@TEXT alt=TEXT speed=TEXT add\n"
                  "                      tune=N1|N2|ADF find=TEXT next goto[=TEXT] goto-add[=TEXT] objects\n"
                  "                      png=FILE; then print the centre, the frame, the go-to box, the route,\n"
                  "                      the active point, its origin and the radios; an add or a tuning the\n"
                  "                      frame does not offer is told (\"add hidden\", \"tune hidden\"), skipped\n"
                  "                      and gives status 1",
       drive_planner},
      {"switch", "STEP... [--active NAME] [--sim]\n"
                 "                      run the main window's instrument commands on a recording window host\n"
                 "                      (--sim: the simulator window is there) and print each window call,\n"
                 "                      message and flag. Steps: efis efis1 efis2 map gps attach timer2 timer4",
       drive_switch},
      {"install-update", "--from DIR [--to DIR] [--registry FILE]\n"
                         "                      run the update installer without windows: agree, take the program\n"
                         "                      folder the registry names (or DIR, as if chosen), install, decline\n"
                         "                      the notes; print every file, the gauge, the speech check and boxes",
       drive_install_update},
      {"get-metar", "URL [--no-import]\n"
                    "                      Auto-Download as Get METAR does, on the program folder's int.cfg:\n"
                    "                      print the status texts and progress, save zaz.txt and import it",
       drive_get_metar},
      {"metar-config", "(--entry NAME | --own) [--keys AC]\n"
                       "                      save the Get METAR configuration and print int.cfg",
       drive_metar_config},
      {"browse", "URL [--follow K] --save FILE\n"
                 "                      load the address in Get METAR's browser pane, follow its K-th link,\n"
                 "                      save the page's text to FILE and print the URL box",
       drive_browse},
      {"say", "TEXT [--voice jim|mike|alex] --wav FILE\n"
              "                      render the line with espeak-ng as the ATC would speak it and print the\n"
              "                      voice, the text spoken and the length in ms",
       drive_say},
      {"checklist", "STEP... [--voice]\n"
                    "                      work the GPS window's checklist row (steps open next previous repeat\n"
                    "                      close) and print the line each step shows (--voice: spoken by alex)",
       drive_checklist},
      {"career", "new NAME | show | review |\n"
                 "                      flight --ratings ALT,HDG,SPD,MISC --segments N [--callsign TEXT] [--dest NAME]\n"
                 "                      the pilot career: start one (the name confirmed), print the record and\n"
                 "                      the Pilot window's segments, fold a career flight in (the total rating\n"
                 "                      from the four) or run the Flight Review Board on simulated time",
       drive_career},
  };
  // The reference points at the static, so it stays valid for the rest of the program.
  return commands;
}

}  // namespace sv
