#pragma once
// Procedures that one subsystem calls in another, and the main window's hidden
// command buttons that other windows press. Each subsystem fills in its own
// when the program is put together; until then they do nothing.
#include <functional>

namespace sv {

// The intervals of the main window's navigation tick (Timer1) and
// closest-station check (Closest) once a waypoint store load or a send arms them.
inline constexpr int kNavTickMs = 5000;
inline constexpr int kClosestMs = 60000;

struct Hooks {
  // Looks for the outside flight planner; false ends the program.
  std::function<bool()> ProFlight_Detect = [] { return true; };
  // Reads the custom region file named by CustomDB into the load region.
  std::function<void()> Load_Region_File = [] {};
  // Rebuilds the waypoint store (does nothing while the main window's Text8 is "1").
  std::function<void()> Load_Waypoints = [] {};
  // The main window: enabled or not (it takes no input during a waypoint load),
  // and the busy mouse pointer shown or the default one restored.
  std::function<void(bool)> set_main_enabled = [](bool) {};
  std::function<void(bool)> hourglass = [](bool) {};
  // The main window's navigation tick (Timer1) and closest-station check
  // (Closest): a new interval starts the timer or restarts its count.
  std::function<void(int)> set_Timer1_interval = [](int) {};
  std::function<void(int)> set_Closest_interval = [](int) {};
  // Sets the interval of the main window's Random_Timer; 60000 ms arms the
  // random weather variation after an import.
  std::function<void(int ms)> set_Random_Timer_interval = [](int) {};
  // Closes the Get METAR window with its own close handling.
  std::function<void()> close_getmet = [] {};
  // Runs the closest-station check (the minute tick) at once; the navigation
  // loop calls it on the first good position after a waypoint store load.
  std::function<void()> closest_check = [] {};
  // Opens the "Customize Weather" window and waits until it is closed.
  std::function<void()> show_CustomWx = [] {};
  // Spreads the career screen mask over the whole main window and shows it.
  std::function<void()> show_career_mask = [] {};
  std::function<void()> hide_career_mask = [] {};
  // The windows and instruments that the main window's picture buttons open;
  // each does nothing until its window is built.
  std::function<void()> Command26 = [] {};        // "Internet Download": the Get METAR window
  std::function<void()> Command28 = [] {};        // "GPS": the GPS window, the gauge feed or a career flight
  std::function<void()> open_efis = [] {};        // the EFIS picture after its waypoint-store check
  std::function<void()> show_MapSelect = [] {};   // the map chooser, modal
  std::function<void()> show_SidStar = [] {};     // the SID/STAR window, modal
  std::function<void()> show_ZAZReport = [] {};   // the weather report window
  std::function<void()> show_RORAZIERATE = [] {}; // the flight planner
  std::function<void()> Image1_Click = [] {};     // the jet of the career screen mask
  // The plan editor's Career button: the Pilot window in career mode, or the
  // Pilot Log-in when there is no career yet.
  std::function<void()> show_career = [] {};
  // The gauge feed: whether it runs (Timer10 enabled), and stopping it.
  std::function<bool()> Timer10_enabled = [] { return false; };
  std::function<void()> stop_gauge_feed = [] {};
  // The main window's hidden buttons.
  std::function<void()> Command3 = [] {};  // "Update Weather"
  std::function<void()> Command5 = [] {};  // "Use Last Weather"
  std::function<void()> Command30 = [] {};  // "Rept": the closest station's report into the report box
  // The GPS window's weather line: whether its scroller (ZAZ.Timer3) runs, and
  // starting it on the current report text (the GPS window then hides its line 4).
  std::function<bool()> Timer3_enabled = [] { return false; };
  std::function<void()> scroll_gps_weather = [] {};
  // Writes the settings file; false (after telling the user) when it could not be written.
  std::function<bool()> write_parms = [] { return true; };
  // The end of a career ATC flight: the ratings are in FlightRatings and the
  // legs in AtcDialogue::FlightSegments; shows the Pilot window in its flight
  // mode, modally, which folds them into the career record and ends the ATC
  // flight (AtcActive and FlightSegments 0).
  std::function<void()> show_Pilot_flight = [] {};
  // The current station's report in the message box "Current Station Report"
  // (the EFIS and map windows' "C" item, right button).
  std::function<void()> Show_Station_Report = [] {};
  // The gauge marquee: rebuilds the closest station's weather sentence, and
  // sets the interval of the main window's Timer12 that scrolls it.
  std::function<void()> BuildGaugeReport = [] {};
  std::function<void(int ms)> set_Timer12_interval = [](int) {};
  // The main window's instrument commands, also pressed by the GPS window's
  // menu: "EFIS" (floating), "Efis1" (Special), "Efis2" (Panel) and "M Map".
  std::function<void()> Command4 = [] {};
  std::function<void()> Command29 = [] {};
  std::function<void()> Command31 = [] {};
  std::function<void()> Command6 = [] {};
  // The program's one radio tuner: NAV1 (radio 1) or NAV2 (2) with a course,
  // or the ADF (3). The automatic tuning and the displays' radio buttons use it.
  std::function<void(double frequency, int radio, double course)> tune_radio = [](double, int, double) {};

  // The instrument windows the main window opens and closes, each filled by
  // its window's builder. "show" loads the window when it is not open; an
  // "unload" closes it when it is open and does nothing otherwise.
  std::function<void()> show_EFIS = [] {};     // the floating EFIS
  std::function<void()> unload_EFIS = [] {};
  std::function<void()> show_EFIS1 = [] {};    // the Special EFIS, inside the simulator window
  std::function<void()> unload_EFIS1 = [] {};
  std::function<void()> show_EFIS2 = [] {};    // the Panel EFIS, inside the simulator window
  std::function<void()> show_Map = [] {};      // the moving map
  std::function<void()> unload_Map = [] {};
  std::function<void()> show_Map1 = [] {};     // the map planner, modeless
  std::function<void()> unload_Map1 = [] {};   // the map planner
  std::function<void()> show_GPS2 = [] {};     // the GPS window
  std::function<void()> unload_GPS2 = [] {};
  std::function<void()> show_ATC_Set = [] {};  // the call-sign window of a career flight, modal
  std::function<void()> Command33 = [] {};     // starts the gauge feed
  std::function<void()> stop_Timer3 = [] {};   // stops the GPS window's line scroller and ATC speech
  // The hidden host of the windows inside the simulator window: hidden once
  // one is placed, closed at once, or closed 1000 ms after the last one closes.
  std::function<void()> hide_Blank1 = [] {};
  std::function<void()> unload_Blank1 = [] {};
  std::function<void()> arm_Blank1_close = [] {};
  // The main window's state: 0 normal, 1 minimised, 2 maximised; setting 0
  // restores it and 1 minimises it. Brought to the front.
  std::function<int()> main_window_state = [] { return 0; };
  std::function<void(int)> set_main_window_state = [](int) {};
  std::function<void()> main_to_front = [] {};
  // The label-bar items that the instrument switching colours, lit or not:
  // "T" (attach) and "M" (main window swap) of the floating EFIS and the
  // moving map; nothing while the window is closed.
  std::function<void(bool)> efis_T_lit = [](bool) {};
  std::function<void(bool)> efis_M_lit = [](bool) {};
  std::function<void(bool)> map_T_lit = [](bool) {};
  std::function<void(bool)> map_M_lit = [](bool) {};
  // What the instrument windows call in the main window: the attach item,
  // and arming Timer2 (focus back to the simulator) or Timer4 (window swap).
  std::function<void()> toggle_attach = [] {};
  std::function<void(int ms)> arm_Timer2 = [](int) {};
  std::function<void(int ms)> arm_Timer4 = [](int) {};
};

}  // namespace sv
