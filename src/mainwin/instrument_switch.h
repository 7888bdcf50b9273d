#pragma once
// The main window's instrument commands: opening the floating, Special and
// Panel EFIS, the moving map and the GPS window (or the gauge feed or a career
// flight), attaching the floating EFIS or the map to the simulator window and
// back, and its two one-shot timers: Timer2 hands the focus back to the
// simulator, Timer4 swaps between the main window and the instrument window.
// Windows not built by the main window are reached through Hooks; the window
// calls go through a SimWindowHost.
#include "shared/clock.h"

#include <memory>

namespace sv {

struct Context;
struct Parms;
class SimWindowHost;

inline constexpr auto kGaugeFeedRuns =
    "Data for the GPS Gauge is currently activated. Please close GPS gauge processing by pressing the GPS button. "
    "You can then restart the Map or EFIS instruments.";
inline constexpr auto kNoActiveWaypoint =
    "There is no waypoint currently active. There needs to be a current waypoint active in the main status window "
    "to start ATC or the GPS. If a flight plan is loaded press the Send button next to the flight plan display box.";
inline constexpr auto kCloseGpsQuestion = "GPS is currently open. Would you like to close the GPS?";
inline constexpr auto kSimNotDetected = "FS98 not detected! Please load FS98 and try again. ";
inline constexpr auto kPlanTooSmall =
    "Flight plan not yet loaded! Your flight plan is either not loaded or it is too small for use with career "
    "mode. ";
inline constexpr auto kJetCaption = "Click Jet to Begin";

// Each saved window position above 30000 twips becomes 0 (30000 stays); the
// Panel EFIS's own positions are left alone.
void fix_positions(Parms& parms);

class InstrumentSwitch {
 public:
  InstrumentSwitch(Context& ctx, SimWindowHost& host);
  ~InstrumentSwitch();

  void set_host(SimWindowHost& host) { host_ = &host; }

  void Command4_Click();   // "EFIS": the floating EFIS
  void Command29_Click();  // "Efis1": the Special EFIS
  void Command31_Click();  // "Efis2": the Panel EFIS
  void Command6_Click();   // "M Map": the moving map
  void Command28_Click();  // "GPS"
  void Image1_Click();     // the jet of the career screen mask
  // The EFIS picture after its waypoint-store check: the kind the settings choose.
  void open_efis();
  // Attaches the map (while Label14 reads "map") or the floating EFIS, or
  // detaches it; a window that is not open is left alone.
  void toggle_attach();

  Timer& Timer2() { return *timer2_; }
  Timer& Timer4() { return *timer4_; }

 private:
  void open_inside(int kind);
  void ask_close_gps();
  void career_flight();
  bool gps_may_open();
  void Timer2_Timer();
  void Timer4_Timer();

  Context& ctx_;
  SimWindowHost* host_;
  std::unique_ptr<Timer> timer2_;
  std::unique_ptr<Timer> timer4_;
};

}  // namespace sv
