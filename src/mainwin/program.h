#pragma once
// The program put together: the shared records, the main window's state, the
// services and the embedded simulated aircraft, with every subsystem wired to
// the others. The program window and the headless driver each make one; they
// differ in the clock (real or simulated), the message boxes and the yield.
#include "mainwin/nav_loop.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/process_starter.h"
#include "platform/sim_aircraft.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/file_slot.h"
#include "shared/hooks.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/radio_tuner.h"
#include "shared/random.h"
#include "shared/zaz.h"

#include <memory>

namespace sv {

class AutoRadio;
class GpsAtc;
class Database;
class InstrumentSwitch;
class SimWindowHost;
class FeedPort;
class GaugeFeed;
class SoundPlayer;
class SpeechEngine;
class VoiceSequence;
class WaypointLoad;
class WaypointSearch;
class WeatherTickers;
class WeatherTimers;

class Program {
 public:
  // Without a file dialog every file question is answered with Cancel;
  // without a process starter, starts are recorded and nothing is started.
  Program(const QString& home, std::unique_ptr<Clock> clock, std::unique_ptr<MessageBox> box,
          std::function<void()> yield = [] {}, std::unique_ptr<FileDialog> files = nullptr,
          std::unique_ptr<ProcessStarter> programs = nullptr);
  ~Program();

  // Makes the program folder when missing, with the files and tables a new
  // one starts with; false with a reason when the folder cannot be made.
  bool prepare(QString* error = nullptr);

  Context& ctx() { return ctx_; }
  WaypointSearch& waypoint_search() { return *waypoint_search_; }
  AutoRadio& auto_radio() { return *auto_radio_; }
  SimAircraft& aircraft() { return aircraft_; }
  Clock& clock() { return *clock_; }
  NavLoop& nav() { return nav_; }
  WeatherTimers& weather_timers() { return *weather_timers_; }
  GpsAtc& gps_atc() { return *gps_atc_; }
  // The EFIS weather tickers: the in-simulator EFIS windows attach their lines here.
  WeatherTickers& weather_tickers() { return *weather_tickers_; }
  InstrumentSwitch& instruments() { return *instruments_; }
  // The windowing calls of the instrument windows: a recording host (no
  // simulator window) until the program's windows put in their own.
  SimWindowHost& window_host() { return *host_; }
  void set_window_host(std::unique_ptr<SimWindowHost> host);
  GaugeFeed& gauge_feed() { return *gauge_feed_; }
  // The voice ATC's speech and sounds: recorded, nothing heard, until the
  // program window (espeak-ng, Qt Multimedia) or the driver puts in its own.
  void set_voice(std::unique_ptr<SpeechEngine> speech, std::unique_ptr<SoundPlayer> sounds);
  SpeechEngine& speech() { return *speech_; }
  VoiceSequence& voice() { return *voice_; }

 private:
  ProgramState state_;
  Zaz zaz_;
  ProgramFolder folder_;
  FileSlot slot_;
  std::unique_ptr<Clock> clock_;
  SystemRandom random_;
  SimAircraft aircraft_;
  std::unique_ptr<MessageBox> box_;
  std::unique_ptr<FileDialog> files_;
  std::unique_ptr<ProcessStarter> programs_;
  Hooks hooks_;
  Context ctx_;
  RadioTuner tuner_;
  std::unique_ptr<WaypointLoad> waypoint_load_;
  std::unique_ptr<WaypointSearch> waypoint_search_;
  std::unique_ptr<AutoRadio> auto_radio_;
  NavLoop nav_;
  std::unique_ptr<WeatherTimers> weather_timers_;
  // Before the GPS window, which hands the focus back through it.
  std::unique_ptr<SimWindowHost> host_;
  // Before the GPS window, whose unload lets the voices go.
  std::unique_ptr<SpeechEngine> speech_;
  std::unique_ptr<SoundPlayer> sounds_;
  std::unique_ptr<VoiceSequence> voice_;
  std::unique_ptr<GpsAtc> gps_atc_;
  std::unique_ptr<WeatherTickers> weather_tickers_;
  // One connection held for the program's life: SQLite then keeps its
  // write-ahead log between operations instead of checkpointing and removing
  // it each time the last connection closes (about half a millisecond an operation).
  std::unique_ptr<Database> keeper_;
  std::unique_ptr<InstrumentSwitch> instruments_;
  std::unique_ptr<FeedPort> feed_port_;
  std::unique_ptr<GaugeFeed> gauge_feed_;
};

}  // namespace sv
