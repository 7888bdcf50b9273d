// The pilot's controls on the GPS window: the menu from the title strip, line
// 1 stepping through the route (GPS mode) or repeating the last instruction
// (ATC mode), the landing request, the reply label and the request selector.
// Most clicks hand the keyboard back to the simulator afterwards.
#include "gpsatc/atc_scroll.h"
#include "gpsatc/gps2.h"
#include "gpsatc/gps_weather_sentence.h"
#include "platform/message_box.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/zaz.h"
#include "weather/wx_transition.h"

namespace sv {

namespace {

// Delay handed to the main window's Timer4 when "Main Screen" is clicked.
constexpr int kMainScreenMs = 500;
constexpr double kSlowLandingRequest = 45;  // knots: asking for landing slower than this is an error
// Shown by "A/P Update" when the main window has no active waypoint (FWAYP is empty).
constexpr auto kApNeedsPlan = "Must load and send flight plan first!";

// The request selector's four captions; next_request cycles through them and request() turns each
// into an AtcRequest code.
const QString kWeatherReport = QStringLiteral("Weather Report");
const QString kLevelWinds = QStringLiteral("Current Level Winds");
const QString kDistance = QStringLiteral("Distance to Waypoint");
const QString kHeadingVector = QStringLiteral("Request Heading Vector");

// The request selector's next caption on a right click; empty for none.
QString next_request(const QString& now, bool vector_offered) {
  // The cycle runs Weather Report, Current Level Winds, Distance to Waypoint, then Request Heading
  // Vector only while the vector is offered. For example, with no offer, Distance goes straight
  // back to Weather Report.
  if (now == kWeatherReport) return kLevelWinds;
  if (now == kLevelWinds) return kDistance;
  if (now == kDistance) return vector_offered ? kHeadingVector : kWeatherReport;
  if (now == kHeadingVector && vector_offered) return kWeatherReport;
  // Any other caption, including the vector line once the offer has lapsed, gives empty, and
  // Label4_MouseUp then sends the shown request instead of cycling.
  return {};
}

}  // namespace

// The background counts as the window's edge strips, so it passes special=true.
void Gps2::Background_MouseUp() { refocus_sim(true); }

void Gps2::Image1_MouseUp() { refocus_sim(false); }

// Only a right click toggles the menu panel, but every button hands the keyboard back afterwards.
void Gps2::Picture1_MouseUp(int button) {
  if (button == kGpsRight) {
    // The menu neither opens nor closes while ATC is paused.
    if (labels_.paused()) return;
    labels_.set_visible(GpsLabels::Frame1, !labels_.visible(GpsLabels::Frame1));
  }
  refocus_sim(true);
}

void Gps2::Label1_MouseDown(int button) {
  if (ctx_.state.parms.ATCon == -1) return;
  timer1_->stop();
  timer1_->set_enabled(true);
  // GpsListIndex is shared program state, so the browse position outlives the window. -1 stands
  // for the active waypoint.
  int16_t& index = ctx_.state.atc.GpsListIndex;
  const QStringList& route = ctx_.zaz.WaypLst();
  // Stepping past the last filled entry steps back, so the index rests on that entry. For example,
  // with three entries, index 2 goes to 3 and then back to 2. With an empty route, index -1 goes
  // to 0, back to -1, and nothing changes.
  if (button == kGpsRight) {
    ++index;
    if (index >= route.size() || route[index].isEmpty()) --index;
    if (index < 0) return;
    labels_.set_caption(GpsLabels::Label1, route[index]);
    return;
  }
  // Stepping back stops at -1, which shows FWAYP. That text also covers an index left beyond a
  // route that has since shrunk.
  if (index > -1) --index;
  if (index == -1 || index >= route.size()) labels_.set_caption(GpsLabels::Label1, ctx_.zaz.text(Zaz::FWAYP));
  else labels_.set_caption(GpsLabels::Label1, route[index]);
}

void Gps2::Label1_MouseUp(int button) {
  AtcDialogue& a = ctx_.state.atc;
  // The repeat only works during an ATC flight (AtcActive -1). Otherwise the click just returns
  // the keyboard.
  if (ctx_.state.windows.AtcActive != -1) {
    refocus_sim(false);
    return;
  }
  if (labels_.caption(GpsLabels::Label3) == QLatin1String(kContactTower)) return;
  // A right click repeats without the voice.
  if (button == kGpsRight) a.AtcSpoken = 1;
  // A message already scrolling is not restarted. Note that a right click has already set
  // AtcSpoken by this point.
  if (scrolling()) return;
  labels_.set_caption(GpsLabels::Label1, a.AtcLastMessage);
  scroll_.start(AtcScroll::kScrollMs);
}

void Gps2::Label2_MouseUp() {
  ProgramState& s = ctx_.state;
  if (s.parms.ATCon != -1) {
    refocus_sim(false);
    return;
  }
  // In ATC mode the label hides on any click, before its caption is checked.
  labels_.set_visible(GpsLabels::Label2, false);
  if (labels_.caption(GpsLabels::Label2) != u"Request Landing Clearance") return;
  // A ground speed that cannot be read is no slow request.
  const auto ground = num::parse(ctx_.zaz.text(Zaz::TAS));
  // For example, a TAS text of "40" parses to 40, which is below 45, so MiscRating rises by one.
  if (ground && *ground < kSlowLandingRequest) ++s.ratings.MiscRating;
  s.atc.AtcLandingAsked = 1;
  // The engine continues from AtcState 11 on its next tick, with AtcLandingAsked marking that the
  // pilot asked.
  s.atc.AtcState = 11;
}

void Gps2::Label3_MouseUp() {
  if (ctx_.state.parms.ATCon == -1) {
    labels_.set_visible(GpsLabels::Label3, false);
    // Hiding the reply label also resets AtcCycle to 0, as the non-weather requests do.
    ctx_.state.atc.AtcCycle = 0;
  }
  refocus_sim(false);
}

void Gps2::Label4_MouseUp(int button) {
  // Unlike the other labels, this one returns the keyboard first, whichever branch follows.
  refocus_sim(false);
  const ProgramState& s = ctx_.state;
  if (s.parms.ATCon == 0) {
    const QString& report = ctx_.zaz.text(Zaz::Label23);
    if (report == u"No weather loaded..." || report == u"Todays Weather...") return;
    labels_.set_visible(GpsLabels::Label5, true);
    labels_.set_visible(GpsLabels::Label4, false);
    // The GPS weather line reads WxReportText, the same field that an ATC weather request
    // overwrites.
    labels_.set_caption(GpsLabels::Label5, scroll_line(s.WxReportText));
    wx_after_update(ctx_);
    return;
  }
  if (s.parms.ATCon != -1) return;
  if (button == kGpsRight) {
    const QString next = next_request(labels_.caption(GpsLabels::Label4), s.atc.AtcVectorOffered == -1);
    if (!next.isEmpty()) {
      labels_.set_caption(GpsLabels::Label4, next);
      return;
    }
  }
  if (scrolling() || labels_.visible(GpsLabels::Label3)) return;
  labels_.set_visible(GpsLabels::Label4, false);
  request(labels_.caption(GpsLabels::Label4));
}

void Gps2::request(const QString& caption) {
  ProgramState& s = ctx_.state;
  AtcDialogue& a = s.atc;
  // Each caption maps to an AtcRequest code: 1 for vector (also raising MiscRating), 5 for winds,
  // 6 for distance and 4 for weather. Only weather leaves AtcCycle alone. Any other caption sets
  // nothing.
  if (caption == kHeadingVector) {
    ++s.ratings.MiscRating;
    a.AtcRequest = 1;
    a.AtcCycle = 0;
  } else if (caption == kLevelWinds) {
    a.AtcRequest = 5;
    a.AtcCycle = 0;
  } else if (caption == kDistance) {
    a.AtcRequest = 6;
    a.AtcCycle = 0;
  } else if (caption == kWeatherReport) {
    weather_request();
    a.AtcRequest = 4;
  }
}

// The ATC weather report goes into the message line; the engine presents it at its next tick.
void Gps2::weather_request() {
  ProgramState& s = ctx_.state;
  const QString& station = ctx_.zaz.text(Zaz::Text3);
  // An empty station and a station without a Weather row both leave WxReportText empty. Here the
  // folder overload opens the database for this one request.
  s.WxReportText = station.isEmpty() ? QString()
                                     : station_sentence(ctx_.folder, station, s.parms.UOM, s.parms.UnlimitedVis,
                                                        SentenceForm::Atc);
  // The line is the call sign, then ". " and the ATC-form sentence (or the not-available text),
  // behind the scroll lead and cut to 1000 characters.
  const QString text = s.WxReportText.isEmpty() ? QLatin1String(kWeatherNotAvailable) : QStringLiteral(". ") + s.WxReportText;
  labels_.set_caption(GpsLabels::Label1, scroll_line(s.atc.CallSign + text));
}

void Gps2::Label5_MouseUp() {
  // A Spec_GPS that parses to 1 keeps the keyboard on the window; an unreadable value counts as
  // not 1.
  if (num::parse(ctx_.state.parms.Spec_GPS) == 1.0) return;
  refocus_sim(false);
}

void Gps2::menu_MouseDown(GpsLabels::Id id) {
  // AtcActive other than -1 means no ATC flight is running. EFIS and Map only get the pressed look
  // then, and only while nothing scrolls.
  const bool gps_mode = ctx_.state.windows.AtcActive != -1;
  if ((id == GpsLabels::Label11 || id == GpsLabels::Label7) && (!gps_mode || scrolling())) return;
  // Pause ATC never gets the pressed look here, because its dark background is the pause state
  // itself (paused()).
  if (id == GpsLabels::Label6) return;
  labels_.set_back(id, kGpsDark);
}

void Gps2::menu_MouseUp(GpsLabels::Id id) {
  if (id == GpsLabels::Label6) {
    refocus_sim(false);
    return;
  }
  // The release restores the black background; Pause ATC returned above, so its colour stays for
  // menu_Click to set.
  if ((id == GpsLabels::Label11 || id == GpsLabels::Label7) && scrolling()) return;
  labels_.set_back(id, kGpsBlack);
  if (id == GpsLabels::Label12) {
    // In "A/P Update" form the label switches the coupling instead of raising the window, and the
    // keyboard stays on the window.
    if (labels_.caption(GpsLabels::Label12) == u"A/P Update") {
      ap_update();
      return;
    }
    make_topmost();
  }
  // Main Screen skips the refocus, since its click arms Timer4 to bring up the main screen.
  if (id != GpsLabels::Label8) refocus_sim(false);
}

void Gps2::menu_Click(GpsLabels::Id id) {
  ProgramState& s = ctx_.state;
  Hooks& hooks = ctx_.hooks;
  Zaz& zaz = ctx_.zaz;
  switch (id) {
    case GpsLabels::Label6:
      // The click toggles pause by swapping Label6's background: a dark one (paused) becomes
      // black, and a black one becomes dark.
      labels_.set_back(id, labels_.paused() ? kGpsBlack : kGpsDark);
      return;
    case GpsLabels::Label8:
      hooks.arm_Timer4(kMainScreenMs);
      return;
    case GpsLabels::Label13:
      // Clearing AtcActive ends the ATC flight before the window closes. close runs GpsAtc::close,
      // which keeps the window alive in closed_ because this handler is still running in it.
      s.windows.AtcActive = 0;
      close();
      return;
    case GpsLabels::Label11:
      if (s.windows.AtcActive == -1 || scrolling()) return;
      // An open map is unloaded before the EFIS replaces it, and Label14 records which view the
      // main window shows.
      if (zaz.text(Zaz::Label14) == u"map") hooks.unload_Map();
      zaz.set_text(Zaz::Label14, QStringLiteral("efis"));
      // Spec_Efis 0, 1 or 2 picks the EFIS command. Any other value only sets the "efis" marker.
      if (s.parms.Spec_Efis == 0) hooks.Command4();
      else if (s.parms.Spec_Efis == 1) hooks.Command29();
      else if (s.parms.Spec_Efis == 2) hooks.Command31();
      return;
    case GpsLabels::Label7:
      // Map is also refused with a Spec_GPS that parses to 1.
      if (s.windows.AtcActive == -1 || scrolling() || num::parse(s.parms.Spec_GPS) == 1.0) return;
      if (zaz.text(Zaz::Label14) == u"efis") hooks.unload_EFIS();
      zaz.set_text(Zaz::Label14, QStringLiteral("map"));
      hooks.Command6();
      return;
    default:
      return;
  }
}

// "A/P Update" switches the main window's autopilot coupling; the label is lit while it is on.
void Gps2::ap_update() {
  Zaz& zaz = ctx_.zaz;
  if (zaz.text(Zaz::FWAYP).isEmpty()) {
    ctx_.box.show(QLatin1String(kApNeedsPlan), QLatin1String(kAppTitle), Buttons::Ok);
    return;
  }
  // Any Label16 text other than "No" counts as on and is switched off. Switching off leaves
  // AutSwitch as it is, while switching on also turns AutSwitch on.
  if (zaz.text(Zaz::Label16) != u"No") {
    zaz.set_check(Zaz::UPDHDG, 0);
    zaz.set_text(Zaz::Label16, QStringLiteral("No"));
  } else {
    zaz.set_check(Zaz::UPDHDG, 1);
    zaz.set_text(Zaz::Label16, QStringLiteral("Yes"));
    zaz.set_check(Zaz::AutSwitch, 1);
    zaz.set_text(Zaz::Label17, QStringLiteral("Yes"));
  }
  // The label's colour is read back from the UPDHDG check: bright when it is set, dark when it is
  // not.
  labels_.set_fore(GpsLabels::Label12, zaz.check(Zaz::UPDHDG) ? kGpsBright : kGpsDark);
}

}  // namespace sv
