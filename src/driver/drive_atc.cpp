// svdrive atc: a career ATC flight on simulated time. The aircraft stands on
// the plan's first point; the flight begins (with the voice off unless asked) and a scripted
// pilot clicks each reply the controller shows (Auto Roger takes the plain
// ones), couples the autopilot once cleared for departure, asks for landing in
// the pattern, stops short of the destination once cleared to land and closes
// the flight for its rating. A career flight then ends with the flight update.
#include "driver/career_print.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "driver/driver_speech.h"
#include "driver/flight_setup.h"
#include "gpsatc/atc_engine.h"
#include "gpsatc/atc_scroll.h"
#include "gpsatc/atc_set.h"
#include "gpsatc/career_flight.h"
#include "gpsatc/gps2.h"
#include "gpsatc/gps_atc.h"
#include "gpsatc/line_speaker.h"
#include "gpsatc/voice_sequence.h"
#include "mainwin/program.h"
#include "mainwin/route_commands.h"
#include "mainwin/settings_form.h"
#include "mainwin/switch_toggles.h"
#include "platform/audio/sound_player.h"
#include "platform/manual_clock.h"
#include "shared/great_circle.h"
#include "shared/hooks.h"
#include "shared/num.h"

#include <QDir>
#include "shared/text_file.h"
#include <optional>

namespace sv {

namespace {

constexpr qint64 kPilotStepMs = AtcScroll::kScrollMs;
constexpr qint64 kLongestFlightMs = 12LL * 3600 * 1000;  // without --minutes
constexpr double kStopWithinNm = 3;

// The pilot of the flight: reads the GPS window after every step and answers.
class ScriptedPilot {
 public:
  ScriptedPilot(Driven& d, bool auto_roger, std::function<QString()> elapsed)
      : d_(d), ctx_(d.program.ctx()), auto_roger_(auto_roger), elapsed_(std::move(elapsed)) {}

  // One look at the window; false once the flight has closed it.
  bool step() {
    report_state();
    Gps2* w = d_.program.gps_atc().window();
    if (!w) return false;
    const GpsLabels& labels = w->labels();
    const int16_t state = ctx_.state.atc.AtcState;
    if (state >= 2 && !coupled_) {
      coupled_ = true;
      if (ctx_.zaz.check(Zaz::UPDHDG) == 0) toggle_ap_update(ctx_);
    }
    if (labels.visible(GpsLabels::Label2) && labels.caption(GpsLabels::Label2) == u"Request Landing Clearance") {
      click(labels.caption(GpsLabels::Label2));
      w->Label2_MouseUp();
    }
    const QString& reply = labels.caption(GpsLabels::Label3);
    if (labels.visible(GpsLabels::Label3) && !(auto_roger_ && reply == u"Roger")) {
      click(reply);
      w->Label3_MouseUp();
    }
    if (state >= 12 && !stopped_ && num::parse(ctx_.zaz.text(Zaz::Dist)).value_or(kStopWithinNm) < kStopWithinNm)
      stop();
    report_state();
    return true;
  }

 private:
  void click(const QString& caption) { d_.out << elapsed_() << " click " << caption << '\n'; }

  // The engine tells its own changes as it makes them; the main window's are seen here.
  void report_state() { state_changed(last_state_, ctx_.state.atc.AtcState); }

 public:
  void state_changed(int16_t from, int16_t to) {
    if (last_state_ != from) d_.out << elapsed_() << " state " << last_state_ << " -> " << from << '\n';
    if (from != to) d_.out << elapsed_() << " state " << from << " -> " << to << '\n';
    last_state_ = to;
  }

 private:

  // Off the autopilot and at rest where the aircraft is.
  void stop() {
    stopped_ = true;
    if (ctx_.zaz.check(Zaz::UPDHDG) == 1) toggle_ap_update(ctx_);
    SimAircraft& a = d_.program.aircraft();
    a.place(a.lat(), a.lon(), a.hdg(), 0, 0);
    d_.out << elapsed_() << " stop at " << ctx_.zaz.text(Zaz::Dist) << '\n';
  }

  Driven& d_;
  Context& ctx_;
  bool auto_roger_;
  std::function<QString()> elapsed_;
  int16_t last_state_ = 0;
  bool coupled_ = false;
  bool stopped_ = false;
};

// The aircraft at rest on the route's first point (the active one once sent), facing the next.
void park_on_first_point(Program& program) {
  const Context& ctx = program.ctx();
  const Route& route = ctx.state.route;
  const bool sent = !ctx.zaz.text(Zaz::FWAYP).isEmpty();
  const LatLon first = sent ? LatLon{ctx.state.leg.ActiveLat, ctx.state.leg.ActiveLon}
                            : LatLon{route.RouteLat[0], route.RouteLon[0]};
  const int next = sent ? 0 : 1;
  double heading = 0;
  if (route.RouteCount > next)
    heading = great_circle(first.lat, first.lon, route.RouteLat[next], route.RouteLon[next]).course;
  program.aircraft().place(first.lat, first.lon, heading, 0, 0);
}

// Begin Flight with the voice on: the three characters through espeak-ng, each
// step told, each spoken line kept in `wav_dir`. False (and told) when speech
// cannot start: the flight goes on silent.
bool voice_on(Driven& d, const DriverArgs& args, std::function<QString()> elapsed) {
  QTextStream& out = d.out;
  Program& program = d.program;
  program.set_voice(std::make_unique<DriverSpeech>(program.ctx().folder), std::make_unique<SilentSoundPlayer>());
  if (const QString error = load_characters(program.speech(), kVoiceCharacters); !error.isEmpty()) {
    out << "no voice: " << error << '\n';
    return false;
  }
  VoiceSequence& voice = program.voice();
  voice.on_step = [&out, elapsed](const QString& step) { out << elapsed() << ' ' << step << '\n'; };
  const QString dir = args.text(QStringLiteral("wav-dir"));
  if (!dir.isEmpty()) QDir().mkpath(dir);
  voice.on_spoken = [&out, dir, count = 0](const QString& character, const SpokenLine& line) mutable {
    if (!line.ok) {
      out << "not spoken: " << line.error << '\n';
      return;
    }
    ++count;
    if (dir.isEmpty()) return;
    const QString name = QDir(dir).filePath(QStringLiteral("%1-%2.wav").arg(count, 4, 10, QChar(u'0')).arg(character));
    if (!text::copy_file(line.wav, name)) out << "not saved: " << name << '\n';
  };
  return true;
}

// The settings this command sets for its run alone.
void take_run_values(Parms& into, const Parms& from) {
  into.AutoR = from.AutoR;
  into.UOM = from.UOM;
  into.ATCon = from.ATCon;
}

}  // namespace

int drive_atc(Driven& d, const DriverArgs& args) {
  QTextStream& out = d.out;
  const auto minutes = args.number(QStringLiteral("minutes"));
  const QString uom = args.text(QStringLiteral("uom"));
  if (!args.above_zero_if_given(QStringLiteral("minutes")) ||
      (args.has(QStringLiteral("uom")) && !QStringList{"U", "M", "F"}.contains(uom)))
    return wrong_command_line(d, "svdrive atc: --minutes takes a number above 0, --uom one of U, M, F");
  FlightSetup flight;
  if (!flight.read(d, args, QStringLiteral("atc"))) return 2;
  Context& ctx = d.program.ctx();
  ProgramState& s = ctx.state;
  Parms users;  // the settings as read
  if (!flight.load(d, args, [&] {
        users = s.parms;
        if (!uom.isEmpty()) s.parms.UOM = uom;
        s.parms.AutoR = args.has(QStringLiteral("auto-roger")) ? 1 : 0;
      }))
    return flight.status();
  // Auto Roger, the units and career mode are this run's: the GPS window's
  // save as it closes keeps the user's own, as only Settings changes them.
  ctx.hooks.write_parms = [&ctx, users] {
    Parms& p = ctx.state.parms;
    Parms run;
    take_run_values(run, p);
    take_run_values(p, users);
    const bool written = write_parms_or_tell(ctx);
    take_run_values(p, run);
    return written;
  };
  park_on_first_point(d.program);
  if (ctx.zaz.text(Zaz::FWAYP).isEmpty()) send_route(ctx);
  if (ctx.zaz.WaypLst().size() < 2)
    return wrong_command_line(d, "svdrive atc: the route is too small for a career flight");
  // The first navigation tick moves on from the point the aircraft stands on,
  // before the flight begins.
  d.clock.advance(kNavTickMs);
  s.parms.ATCon = -1;

  // Begin Flight, with the voice off.
  s.atc.CallSign = args.text(QStringLiteral("callsign"), QStringLiteral("Skyvane 98"));
  s.atc.NonCareer = args.has(QStringLiteral("non-career")) ? 1 : 0;
  set_auto_switch(ctx.zaz, true);
  GpsAtc& gps = d.program.gps_atc();
  const auto elapsed = flight_elapsed(d);
  s.atc.VoiceOn = args.has(QStringLiteral("voice")) && voice_on(d, args, elapsed) ? 1 : 0;
  s.atc.AtcVoice = args.has(QStringLiteral("voice2")) ? 1 : 2;
  gps.scroll().on_start = [&] {
    const QString text = gps.window()->labels().caption(GpsLabels::Label1).mid(kScrollLead);
    if (!text.trimmed().isEmpty()) out << elapsed() << " message " << text << '\n';
  };
  gps.scroll().on_reply_shown = [&] {
    out << elapsed() << " reply " << gps.window()->labels().caption(GpsLabels::Label3) << '\n';
  };
  gps.open();

  // The Pilot window's place: the flight update is printed after the rating.
  std::optional<CareerFlight> handed_over;
  ctx.hooks.show_Pilot_flight = [&] { handed_over = career_flight_of(s); };
  ScriptedPilot pilot(d, s.parms.AutoR == 1, elapsed);
  gps.engine().on_state = [&](int16_t from, int16_t to) { pilot.state_changed(from, to); };
  const qint64 limit = minutes ? static_cast<qint64>(std::min(*minutes * 60000, kLongestRunMs)) : kLongestFlightMs;
  const qint64 start = d.clock.now_ms();
  bool flying = true;
  while (flying && d.clock.now_ms() - start < limit) {
    d.clock.advance(kPilotStepMs);
    flying = pilot.step();
  }
  gps.scroll().on_start = gps.scroll().on_reply_shown = [] {};
  gps.engine().on_state = [](int16_t, int16_t) {};
  ctx.hooks.show_Pilot_flight = [] {};
  if (flying || s.atc.AtcState != 14) {
    out << elapsed() << " stopped in state " << s.atc.AtcState << '\n';
    gps.close();
    return 1;
  }
  const FlightRatings& r = s.ratings;
  out << elapsed() << " rating altitude=" << r.AltRating << " heading=" << r.HdgRating << " speed=" << r.SpdRating
      << " misc=" << r.MiscRating << " total=" << r.TotalRating << " segments=" << s.atc.FlightSegments << '\n';
  if (!handed_over) return 0;
  return print_flight_update(d, *handed_over) == FlightUpdate::Failed ? 1 : 0;
}

}  // namespace sv
