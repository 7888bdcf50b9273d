/*
 * Runs the GPS window in one of two modes, chosen when the window loads from the ATCon setting. In
 * ATC mode timer 1 drives the ATC engine's tick. Otherwise timer 1 refreshes the read-out lines
 * from the Zaz values. Outside ATC mode, every caption change of Label4 reloads the station's
 * weather sentence, and timer 3 fires once to replace Label4 with the scrolling weather line.
 * Form_Unload clears the window flags, saves the position, writes the settings and stops both
 * timers.
 */
#include "gpsatc/gps2.h"

#include "gpsatc/atc_engine.h"
#include "gpsatc/atc_scroll.h"
#include "gpsatc/gps_weather_sentence.h"
#include "gpsatc/line_speaker.h"
#include "platform/database.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"

namespace sv {

namespace {

// These are placeholder captions. Timer 3 is armed only when Label23 holds real report text rather
// than either of them.
constexpr auto kNoWeather = "No weather loaded...";
constexpr auto kTodaysWeather = "Todays Weather...";

// A read-out shown with at least two digits ("7" gives "07"); an empty text stays empty.
QString two_digits(const QString& text) {
  // Text that does not parse as a number comes back unchanged, so an empty read-out stays empty.
  const auto value = num::parse(text);
  if (!value) return text;
  return QStringLiteral("%1").arg(num::cint(*value), 2, 10, QLatin1Char('0'));
}

// A position beyond 16 bits is stored as 0, so the window never opens far off screen.
int32_t stored_position(int twips) { return twips < -32768 || twips > 32767 ? 0 : twips; }

}  // namespace

// Every caption change of Label4 is routed to Label4_Change, including those made by gps_lines and
// load_atc.
Gps2::Gps2(Context& ctx, AtcEngine& engine, AtcScroll& scroll)
    : ctx_(ctx),
      engine_(engine),
      scroll_(scroll),
      timer1_(ctx.clock.make_timer_for([this] { Timer1_Timer(); })),
      timer3_(ctx.clock.make_timer_for([this] { Timer3_Timer(); })) {
  connect(&labels_, &GpsLabels::captionChanged, this, [this](GpsLabels::Id id) {
    if (id == GpsLabels::Label4) Label4_Change();
  });
}

Gps2::~Gps2() = default;

bool Gps2::scrolling() const { return scroll_.running(); }

void Gps2::Form_Load() {
  ProgramState& s = ctx_.state;
  // An ATCon of -1 selects ATC mode; any other value gives the plain GPS read-out.
  atc_mode_ = s.parms.ATCon == -1;
  labels_.set_caption(GpsLabels::Label1, QString());
  // The checklist row stays only in ATC mode with a checklist file to read whole.
  if (!atc_mode_ || !text::read_file(ctx_.folder.path(QLatin1String(kChecklistFile)))) {
    for (auto id : {GpsLabels::Label9, GpsLabels::Label10, GpsLabels::Label14, GpsLabels::Label15})
      labels_.set_visible(id, false);
  }
  position = QPoint(s.parms.GLFT, s.parms.GTOP);
  // A Spec_GPS of 1 relabels Label12 here. In ATC mode load_atc sets the same caption anyway.
  if (num::parse(s.parms.Spec_GPS) == 1.0) labels_.set_caption(GpsLabels::Label12, QStringLiteral("A/P Update"));
  if (atc_mode_) {
    load_atc();
  } else {
    s.atc.GpsListIndex = -1;
    gps_lines();
    timer1_->start(kTimer1Ms);
    const QString& report = ctx_.zaz.text(Zaz::Label23);
    if (report != QLatin1String(kTodaysWeather) && report != QLatin1String(kNoWeather)) timer3_->start(kWeatherDelayMs);
    else timer3_->stop();
  }
  loaded_ = true;
  make_topmost();
}

// An ATC flight starts: every count, flag and target of the dialogue afresh.
void Gps2::load_atc() {
  ProgramState& s = ctx_.state;
  ChecklistItems = {};
  ChecklistIndex = 0;
  labels_.set_caption(GpsLabels::Label12, QStringLiteral("A/P Update"));
  AtcDialogue& a = s.atc;
  // An AtcActive of -1 sends each timer 1 tick to the ATC engine. Form_Unload clears the flag only
  // while it still holds -1.
  s.windows.AtcActive = -1;
  a.AtcRequest = 0;
  a.AtcCycle = 0;
  a.AtcReplyWait = 0;
  a.FlightSegments = 0;
  s.ratings = FlightRatings{};
  a.AtcDestName.clear();
  a.AtcVectorOffered = 0;
  a.AtcLandingAsked = 0;
  a.AtcDepartureCount = 10;
  a.AtcArrivalCount = 10;
  labels_.set_caption(GpsLabels::Label3, QLatin1String(kContactTower));
  labels_.set_visible(GpsLabels::Label3, true);
  labels_.set_visible(GpsLabels::Label5, false);
  // This caption change triggers Label4_Change. That call returns at once because ATCon is -1
  // here, so no weather lookup happens.
  labels_.set_caption(GpsLabels::Label4, QStringLiteral("Weather Report"));
  labels_.set_caption(GpsLabels::Label1, QStringLiteral(" "));
  a.AtcState = 0;
  a.AtcAltTarget = 0;
  a.AtcHdgTarget = 0;
  a.AtcTurn = QStringLiteral("0");
  a.AtcCurHdg = 0;
  a.AtcCurAlt = 0;
  a.AtcEstablished = 0;
  a.AtcTakeoffTicks = 0;
  a.AtcVectorTicks = 11;
  timer1_->start(kTimer1Ms);
  labels_.set_visible(GpsLabels::Label2, false);
  // Stopping timer 3 keeps the weather line from replacing the ATC captions.
  timer3_->stop();
}

void Gps2::Form_Unload() {
  ProgramState& s = ctx_.state;
  if (s.windows.AtcActive == -1) s.windows.AtcActive = 0;
  // The ATC voices are released only while VoiceOn is 1, and the flag is cleared first.
  if (s.atc.VoiceOn == 1) {
    s.atc.VoiceOn = 0;
    scroll_.speaker().release_atc_voices();
  }
  scroll_.Timer3().stop();
  s.windows.GpsOpen = 0;
  ctx_.hooks.hide_career_mask();
  // For example, an x of 40000 is stored as 0, and the window then opens at the left edge.
  s.parms.GLFT = stored_position(position.x());
  s.parms.GTOP = stored_position(position.y());
  // A settings file that cannot be written is told; the window closes all the same.
  ctx_.hooks.write_parms();
  // The host window goes a second later, unless a panel EFIS still lives in it.
  if (s.windows.EfisOpen != 2 && s.windows.EfisOpen != 3) ctx_.hooks.arm_Blank1_close();
  timer1_->stop();
  timer3_->stop();
  // Dropping the database here makes the next Label4_Change open it afresh.
  weather_db_.reset();
  loaded_ = false;
  emit unloaded();
}

void Gps2::Timer1_Timer() {
  if (ctx_.state.windows.AtcActive == -1) {
    // While ATC is active the read-out lines are not refreshed at all; the engine owns the labels.
    engine_.AtcTick(labels_);
    return;
  }
  gps_lines();
}

void Gps2::gps_lines() {
  const Zaz& zaz = ctx_.zaz;
  labels_.set_caption(GpsLabels::Label1, zaz.text(Zaz::FWAYP));
  labels_.set_caption(GpsLabels::Label2, QStringLiteral("Heading: ") + zaz.text(Zaz::Hdg) +
                                             QStringLiteral("   Distance: ") + zaz.text(Zaz::Dist) +
                                             QStringLiteral("   ETA: ") + two_digits(zaz.text(Zaz::HRS)) +
                                             QStringLiteral(":") + two_digits(zaz.text(Zaz::MIN)));
  labels_.set_caption(GpsLabels::Label3, QStringLiteral("Winds: ") + zaz.text(Zaz::WindSpd) +
                                             QStringLiteral(" Ks.  at ") + zaz.text(Zaz::WindDir) +
                                             QStringLiteral("   GndSpd: ") + zaz.text(Zaz::TAS) +
                                             QStringLiteral(" Ks."));
  // Setting this caption triggers Label4_Change, so each refresh reloads the weather for the
  // station shown.
  labels_.set_caption(GpsLabels::Label4, QStringLiteral("Station: ") + zaz.text(Zaz::Text3));
  ctx_.state.atc.GpsListIndex = -1;
}

void Gps2::Timer3_Timer() {
  show_weather_line(AtcScroll::kScrollMs);
  // Stopping the timer right after its first tick makes it a one-shot delay before the weather
  // starts scrolling.
  timer3_->stop();
}

void Gps2::show_weather_line(int scroll_ms) {
  // Label5 takes Label4's place, and the scroll then moves Label5's weather text.
  labels_.set_visible(GpsLabels::Label5, true);
  labels_.set_visible(GpsLabels::Label4, false);
  labels_.set_caption(GpsLabels::Label5, scroll_line(ctx_.state.WxReportText));
  scroll_.start(scroll_ms);
}

void Gps2::Label4_Change() {
  const ProgramState& s = ctx_.state;
  if (s.parms.ATCon == -1) return;
  // The database opens lazily and is reopened while the last attempt failed. If it still fails,
  // the weather text is cleared rather than left stale.
  if (!weather_db_ || !weather_db_->ok()) weather_db_ = std::make_unique<Database>(ctx_.folder);
  ctx_.state.WxReportText = weather_db_->ok() ? station_sentence(*weather_db_, ctx_.zaz.text(Zaz::Text3), s.parms.UOM,
                                                                 s.parms.UnlimitedVis, SentenceForm::Gps)
                                              : QString();
}

}  // namespace sv
