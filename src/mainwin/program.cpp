#include "mainwin/program.h"

#include "gauge/sender/feed_port.h"
#include "gauge/sender/gauge_feed.h"
#include "gpsatc/atc_scroll.h"
#include "gpsatc/gps_atc.h"
#include "gpsatc/voice_sequence.h"
#include "mainwin/auto_radio.h"
#include "mainwin/change_handlers.h"
#include "mainwin/instrument_switch.h"
#include "mainwin/panel_install.h"
#include "mainwin/settings_form.h"
#include "mainwin/waypoint_search.h"
#include "mainwin/weather_timers.h"
#include "planning/proflight/proflight_detect.h"
#include "planning/region_file.h"
#include "planning/shipped_navdb.h"
#include "planning/waypoint_load.h"
#include "platform/audio/sound_player.h"
#include "platform/audio/speech.h"
#include "platform/background_checkpoint.h"
#include "platform/database.h"
#include "platform/sim_window_host.h"
#include "weather/import_commands.h"
#include "wxfetch/station_report.h"
#include "wxfetch/weather_tickers.h"

#include <QCoreApplication>
#include <system_error>
#include <thread>

namespace sv {

Program::Program(const QString& home, std::unique_ptr<Clock> clock, std::unique_ptr<MessageBox> box,
                 std::function<void()> yield, std::unique_ptr<FileDialog> files,
                 std::unique_ptr<ProcessStarter> programs)
    : folder_(home),
      clock_(std::move(clock)),
      random_(static_cast<uint64_t>(clock_->now().toMSecsSinceEpoch())),
      aircraft_(*clock_),
      box_(std::move(box)),
      files_(files ? std::move(files) : std::make_unique<ScriptedFileDialog>()),
      programs_(programs ? std::move(programs) : std::make_unique<RecordingProcessStarter>()),
      ctx_{state_, zaz_, folder_, slot_, *clock_, random_, aircraft_, *box_, hooks_, *files_, *programs_,
           std::move(yield)},
      tuner_(*clock_, aircraft_),
      nav_(ctx_) {
  // The simulated aircraft starts in the air over Atlanta, heading north-east.
  aircraft_.place(33.6367, -84.4281, 45.0, 10000.0, 250.0);

  waypoint_load_ = std::make_unique<WaypointLoad>(ctx_);
  hooks_.Load_Waypoints = [this] { waypoint_load_->run(); };
  hooks_.Load_Region_File = [this] { Load_Region_File(ctx_); };
  hooks_.ProFlight_Detect = [this] { return ProFlight_Detect(ctx_); };
  waypoint_search_ = std::make_unique<WaypointSearch>(ctx_);
  // A new active point resets the ATC vector and refreshes the position before its frequency is looked up.
  connect_change_handlers(ctx_);
  hooks_.tune_radio = [this](double frequency, int radio, double course) { tuner_.tune(frequency, radio, course); };
  auto_radio_ = std::make_unique<AutoRadio>(ctx_);
  hooks_.set_Timer1_interval = [this](int ms) { nav_.set_interval(ms); };
  hooks_.set_main_enabled = [this](bool on) { zaz_.enabled = on; };
  weather_timers_ = std::make_unique<WeatherTimers>(ctx_);
  hooks_.set_Closest_interval = [this](int ms) { weather_timers_->Closest().start(ms); };
  hooks_.set_Random_Timer_interval = [this](int ms) { weather_timers_->Random_Timer().start(ms); };
  hooks_.closest_check = [this] { weather_timers_->closest_tick(); };
  hooks_.Command3 = [this] { update_weather(ctx_); };
  hooks_.Command5 = [this] { use_last_weather(ctx_); };
  hooks_.write_parms = [this] { return write_parms_or_tell(ctx_); };
  host_ = std::make_unique<RecordingWindowHost>();
  gps_atc_ = std::make_unique<GpsAtc>(ctx_, *host_);
  set_voice(std::make_unique<RecordingSpeech>(), std::make_unique<SilentSoundPlayer>());
  weather_tickers_ = std::make_unique<WeatherTickers>(ctx_);
  hooks_.Command30 = [this] { Command30_Click(ctx_, *weather_tickers_); };
  hooks_.Show_Station_Report = [this] { Show_Station_Report(ctx_); };
  feed_port_ = std::make_unique<LibraryFeed>();
  gauge_feed_ = std::make_unique<GaugeFeed>(ctx_, *feed_port_);
  gauge_feed_->install_hooks();

  instruments_ = std::make_unique<InstrumentSwitch>(ctx_, *host_);
  hooks_.open_efis = [this] { instruments_->open_efis(); };
  hooks_.Command28 = [this] { instruments_->Command28_Click(); };
  hooks_.Image1_Click = [this] { instruments_->Image1_Click(); };
  hooks_.toggle_attach = [this] { instruments_->toggle_attach(); };
  hooks_.arm_Timer2 = [this](int ms) { instruments_->Timer2().start(ms); };
  hooks_.arm_Timer4 = [this](int ms) { instruments_->Timer4().start(ms); };
  hooks_.Command4 = [this] { instruments_->Command4_Click(); };
  hooks_.Command29 = [this] { instruments_->Command29_Click(); };
  hooks_.Command31 = [this] { instruments_->Command31_Click(); };
  hooks_.Command6 = [this] { instruments_->Command6_Click(); };
  // A reloaded waypoint store renumbers its entries: the last drawing's symbols no longer name them.
  QObject::connect(&zaz_, &Zaz::textChanged, &zaz_, [this](Zaz::Field f) {
    if (f == Zaz::Text8) state_.display.clear_hits();
  });
}

void Program::set_window_host(std::unique_ptr<SimWindowHost> host) {
  instruments_->set_host(*host);
  gps_atc_->set_host(*host);
  host_ = std::move(host);
}

void Program::set_voice(std::unique_ptr<SpeechEngine> speech, std::unique_ptr<SoundPlayer> sounds) {
  auto voice = std::make_unique<VoiceSequence>(*clock_, *speech, *sounds, folder_.path(QString()));
  // "Q" turns the simulator's own sound off while the controller speaks, and on again.
  voice->press_sound_key = [this] { aircraft_.key_down('Q'); };
  gps_atc_->scroll().set_speaker(*voice);
  voice_ = std::move(voice);
  speech_ = std::move(speech);
  sounds_ = std::move(sounds);
}

bool Program::prepare(QString* error) {
  if (!folder_.prepare(error)) return false;
  // The panel gauge comes with the program, not with the shipped data. It is
  // copied while the database is made ready: a new folder's two largest files
  // wait on the disk together.
  std::thread gauge;
  if (QCoreApplication::instance()) {
    const auto place = [this, beside = QCoreApplication::applicationDirPath()] { place_built_gauge(folder_, beside); };
    try {
      gauge = std::thread(place);
    } catch (const std::system_error&) {
      place();  // no thread to spare: copied here
    }
  }
  // A database that cannot take the navigation table yet is no reason not to start.
  ensure_navigation_table(folder_);
  if (gauge.joinable()) gauge.join();
  keeper_ = std::make_unique<Database>(folder_);
  if (!keeper_->ok()) keeper_.reset();
  return true;
}

// A folder given back to its owner (a test's temporary one among them) is no
// longer written to.
Program::~Program() { wait_for_background_checkpoint(); }

}  // namespace sv
