/*
 * Runs one step of the GPS ATC dialogue on each AtcTick. gates() holds the tick while the GPS is
 * paused, while an arrival or departure vector is being confirmed, until six vector ticks have
 * passed, while the scroll line is busy and while a Roger waits. main_part then gives at most one
 * of three things: a planned message, a request reply or the step for the current AtcState. Each
 * part returns a Next, which finish uses to record the message and start the scroll. The state
 * lives in the program state's AtcDialogue and in the dest fields, and captions go to the
 * GpsLabels passed in for the tick.
 */
#include "gpsatc/atc_engine.h"

#include "gpsatc/atc_rules.h"
#include "gpsatc/atc_scroll.h"
#include "gpsatc/gps_labels.h"
#include "shared/context.h"
#include "shared/great_circle.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

namespace sv {

namespace {
// On the first tick inside 120 nm of the destination, the airspace handoff starts.
constexpr double kAirspaceNm = 120;
// In state 2, each tick above 60 knots counts toward take-off. After more than 12 such ticks,
// vectoring starts.
constexpr double kRotateKnots = 60;
constexpr int kTakeoffTicks = 12;
// Below 26 knots true airspeed, the aircraft counts as landed.
constexpr double kLandedKnots = 26;
// Under 5 nm, with the landing request offered and the voice on, landing clearance is requested
// without a click.
constexpr double kAutoLandingRequest = 5;
constexpr double kKmPerNm = 1.852;
const QString kRequestLanding = QStringLiteral("Request Landing Clearance");
}  // namespace

AtcEngine::AtcEngine(Context& ctx, AtcScroll& scroll) : ctx_(ctx), scroll_(scroll) {}

AtcDialogue& AtcEngine::atc() { return ctx_.state.atc; }

bool AtcEngine::metric() const { return ctx_.state.parms.UOM == u"M"; }

// The result is nullopt when the field's text does not parse.
std::optional<double> AtcEngine::number(int field) const { return num::parse(ctx_.zaz.text(Zaz::Field(field))); }

QString AtcEngine::distance_text() const {
  const QString& dist = ctx_.zaz.text(Zaz::Dist);
  // Only "U" gives miles. Every other unit is converted from nautical miles; a text that does not
  // parse is kept as it is, still labelled Kilometres.
  if (ctx_.state.parms.UOM == u"U") return dist + QStringLiteral(" miles.");
  // The read-out is in nautical miles: a text that says kilometres says them.
  const auto nm = num::parse(dist);
  return (nm ? num::str(num::cint(*nm * kKmPerNm)) : dist) + QStringLiteral(" Kilometres.");
}

QString AtcEngine::speed_text() const {
  const QString& hold = ctx_.zaz.text(Zaz::SpdHold);
  const auto value = num::parse(hold);
  // A value strictly between 0 and 1 reads as Mach, so "0.82" becomes "Mach 0.82". A value of 1 or
  // more reads as knots.
  if (value && *value > 0 && *value < 1) return QStringLiteral("Mach ") + hold.trimmed();
  return hold + QStringLiteral(" knots");
}

// The new state is stored before on_state runs, and on_state gets both the old and the new state.
void AtcEngine::set_state(int16_t state) {
  const int16_t was = atc().AtcState;
  atc().AtcState = state;
  on_state(was, state);
}

void AtcEngine::say(const QString& text) {
  // Each message starts with the call sign and goes through scroll_line into Label1.
  gps_->set_caption(GpsLabels::Label1, scroll_line(atc().CallSign + text));
}

void AtcEngine::roger() {
  // The reply caption becomes Roger and is left hidden.
  gps_->set_visible(GpsLabels::Label3, false);
  gps_->set_caption(GpsLabels::Label3, QStringLiteral("Roger"));
}

// End does nothing. Finish also stores Label1 as the last message, and any other value starts the
// scroll without storing it.
void AtcEngine::finish(Next how) {
  if (how == Next::End) return;
  if (how == Next::Finish) atc().AtcLastMessage = gps_->caption(GpsLabels::Label1);
  scroll_.start(AtcScroll::kScrollMs);
}

void AtcEngine::AtcTick(GpsLabels& gps) {
  // gps_ is valid only for this tick. The turn amount and the vertical text are cleared at the
  // start of every tick.
  gps_ = &gps;
  turn_amount_ = 0;
  vertical_.clear();
  if (gates()) finish(main_part());
}

// The gates before the dialogue: true when the main part is to run.
bool AtcEngine::gates() {
  AtcDialogue& a = atc();
  if (gps_->paused()) return false;
  ++a.AtcTicksSinceVector;
  // A vector held for three ticks is confirmed, arrival first.
  const std::pair<int16_t*, const char*> counters[] = {
      {&a.AtcArrivalCount, ". Please maintain current altitude and heading."},
      {&a.AtcDepartureCount, ". Please hold current altitude and heading."}};
  // The arrival counter is checked first. Whichever counter is below the limit is raised, and the
  // tick ends. The departure counter therefore moves only once the arrival counter is at or past
  // the limit. On reaching the limit a counter becomes 10, which later ticks skip as long as the
  // limit does not exceed 10.
  for (const auto& [count, text] : counters) {
    if (*count >= a.AtcCountLimit) continue;
    if (++*count == a.AtcCountLimit) {
      *count = 10;
      say(QLatin1String(text));
      roger();
      finish(Next::Finish);
    }
    return false;
  }
  if (a.AtcVectorTicks < 6) {
    ++a.AtcVectorTicks;
    return false;
  }
  // A checklist line being heard or scrolled keeps the message line too.
  if (scroll_.line_busy()) return false;
  if (gps_->visible(GpsLabels::Label3)) {
    // An unanswered "Roger" costs a misc error every third tick.
    if (a.AtcReplyWait == 0) {
      a.AtcReplyWait = 1;
    } else if (a.AtcReplyWait == 1) {
      a.AtcReplyWait = 2;
    } else {
      a.AtcReplyWait = 0;
      if (gps_->caption(GpsLabels::Label3) == u"Roger") ++ctx_.state.ratings.MiscRating;
    }
    return false;
  }
  return true;
}

AtcEngine::Next AtcEngine::main_part() {
  AtcDialogue& a = atc();
  const auto dist = number(Zaz::Dist);
  if (!dist) return Next::End;
  const QString& active = ctx_.zaz.text(Zaz::FWAYP);
  // A planned slot speaks when its waypoint is the active one and the remaining distance has
  // fallen below the slot's distance. Each slot speaks once, and only the first such slot in a
  // tick.
  for (int i = 0; i < kPlanAtcSlots; ++i) {
    const PlanAtcSlot& slot = ctx_.state.PlanAtc[i];
    if (slot.name.isEmpty() || slot.name != active || slot.distance <= *dist || a.PlanAtcDone[i] != 0) continue;
    say(QStringLiteral(". ") + slot.message);
    roger();
    a.PlanAtcDone[i] = 1;
    return Next::Finish;
  }
  // AtcCycle runs 1 to 4.
  if (a.AtcCycle == 4) a.AtcCycle = 0;
  ++a.AtcCycle;
  // The state is set to 11 here, so the switch below gives the landing clearance on this same
  // tick.
  if (*dist < kAutoLandingRequest && gps_->caption(GpsLabels::Label2) == kRequestLanding && a.VoiceOn == 1) {
    a.AtcLandingAsked = 1;
    set_state(11);
    gps_->set_caption(GpsLabels::Label2, QString());
    gps_->set_visible(GpsLabels::Label2, false);
  }
  // Request 4 adds no words but still gets the Roger and the reset.
  if (a.AtcRequest == 1 || a.AtcRequest == 4 || a.AtcRequest == 5 || a.AtcRequest == 6) return request_reply();
  switch (a.AtcState) {
    case 9: return pattern();
    case 11:
      say(QStringLiteral(". You are cleared to land."));
      roger();
      set_state(12);
      return Next::Finish;
    case 12: return landing_check();
    case 13: return closing_label();
    case 14: return close_flight();
    default: return dialogue();
  }
}

AtcEngine::Next AtcEngine::request_reply() {
  AtcDialogue& a = atc();
  const Zaz& zaz = ctx_.zaz;
  if (a.AtcRequest == 1) {
    say(QStringLiteral(". The current heading into ") + a.AtcDestName + QStringLiteral(" is ") + zaz.text(Zaz::Hdg) +
        QStringLiteral(" degrees at ") + distance_text());
  } else if (a.AtcRequest == 5) {
    say(QStringLiteral(". Current winds at your altitude of ") + QString::number(a.AtcCurAlt) +
        QStringLiteral(" are blowing at a speed of ") + zaz.text(Zaz::WindSpd) +
        QStringLiteral(" from a direction of ") + zaz.text(Zaz::WindDir) + QStringLiteral("."));
  } else if (a.AtcRequest == 6) {
    say(QStringLiteral(". The current distance to ") + zaz.text(Zaz::FWAYP) + QStringLiteral(" is ") +
        distance_text());
  }
  // A weather request brought its own text into the message line.
  roger();
  // Setting the request to 3 keeps it from being answered again.
  a.AtcRequest = 3;
  return Next::Reply;
}

// States 0 to 8: the destination, the airspace rule, taxi and departure clearance, the take-off roll.
AtcEngine::Next AtcEngine::dialogue() {
  AtcDialogue& a = atc();
  const auto alt = number(Zaz::AltHold);
  const auto hdg = number(Zaz::Hdg);
  // Both targets must parse and fit in 32 bits, otherwise the tick ends.
  const auto alt_target = alt ? num::to_int32(*alt) : std::nullopt;
  const auto hdg_target = hdg ? num::to_int32(*hdg) : std::nullopt;
  if (!alt_target || !hdg_target) return Next::End;
  a.AtcAltTarget = *alt_target;
  a.AtcHdgTarget = *hdg_target;
  a.AtcTurn = QStringLiteral("0");

  const QStringList& route = ctx_.zaz.WaypLst();
  const int n = static_cast<int>(route.size());
  // FlightSegments is raised to the route count plus one only when it is below the count.
  a.GpsListIndex = num::low16(n);
  if (a.FlightSegments < n) a.FlightSegments = num::low16(n + 1);
  if (a.AtcDestName.isEmpty()) {
    // The destination is the last route entry, and only for a route of 1 to kRouteRows entries.
    if (n == 0 || n > kRouteRows) return Next::End;
    a.AtcDestName = route[n - 1];
    dest.AtcDestLat = ctx_.state.route.RouteLat[n - 1];
    dest.AtcDestLon = ctx_.state.route.RouteLon[n - 1];
  }
  if (!AtcDestDistance()) return Next::End;

  // The flag lets this happen once; state 0 clears it. A state below 5 is raised to 5 so that
  // from_airspace gives the handoff.
  if (dest.AtcDestDist < kAirspaceNm && dest.AtcAirspaceReached == 0) {
    if (a.AtcState < 5) set_state(5);
    dest.AtcAirspaceReached = 1;
    return from_airspace();
  }
  if (a.AtcState == 0) {
    dest.AtcAirspaceReached = 0;
    say(QStringLiteral(". ATC will vector you to ") + a.AtcDestName +
        QStringLiteral(" Airport. Please read back on all transmissions. You are cleared to taxi to the runway. "
                       "Hold short and request departure clearance when ready."));
    set_state(1);
    gps_->set_visible(GpsLabels::Label3, false);
    gps_->set_caption(GpsLabels::Label3, QStringLiteral("Request takeoff clearance."));
    a.AtcWasEstablished = 0;
    return Next::Finish;
  }
  if (a.AtcState == 1) {
    say(QStringLiteral(". You are cleared for departure to ") + a.AtcDestName +
        QStringLiteral(". You will receive vectors shortly after departure. Have a nice flight."));
    set_state(2);
    roger();
    a.AtcEstablished = 0;
    return Next::Finish;
  }
  const QString& tas = ctx_.zaz.text(Zaz::TAS);
  // An empty TAS field counts as 1 knot.
  const auto ground = tas.isEmpty() ? std::optional<double>(1) : num::parse(tas);
  const auto ground_speed = ground ? num::to_int32(*ground) : std::nullopt;
  if (!ground_speed) return Next::End;
  a.AtcGroundSpeed = *ground_speed;
  if (a.AtcState == 2 && a.AtcGroundSpeed > kRotateKnots) ++a.AtcTakeoffTicks;
  // Once past the take-off count, every tick that gets here goes to vector_step, whatever the
  // state.
  if (a.AtcTakeoffTicks > kTakeoffTicks) return vector_step();
  return from_airspace();
}

AtcEngine::Next AtcEngine::from_airspace() {
  AtcDialogue& a = atc();
  // The states run 5 → 6 → 7. States 2 to 4 end the tick in from_handoff, and 7 or higher goes to
  // vector_step.
  if (a.AtcState != 5) return from_handoff();
  say(QStringLiteral(". You have now reached ") + a.AtcDestName + QStringLiteral(" airspace. We will turn you over to ") +
      a.AtcDestName + QStringLiteral(" Control. Have a nice day."));
  set_state(6);
  roger();
  return Next::Finish;
}

AtcEngine::Next AtcEngine::from_handoff() {
  AtcDialogue& a = atc();
  if (a.AtcState == 7) return vector_step();
  if (a.AtcState == 6) {
    say(QStringLiteral(". This is ") + a.AtcDestName + QStringLiteral(" Control. We will vector you to ") +
        a.AtcDestName + QStringLiteral(" airport. Please await instructions."));
    roger();
    set_state(7);
    // The destination's controller speaks with the other character.
    a.AtcVoice = a.AtcVoice == 2 ? 1 : 2;
    a.AtcEstablished = 0;
    // The arrival starts its vectors afresh: a vector held on the departure
    // must not make every arrival vector look like one the pilot came back to.
    a.AtcWasEstablished = 0;
    return Next::Finish;
  }
  if (a.AtcState < 7) return Next::End;
  return vector_step();
}

AtcEngine::Next AtcEngine::pattern() {
  AtcDialogue& a = atc();
  // Request Landing is offered until landing has been asked for. The heading vector is offered
  // once, since the −1 marks it as done.
  if (a.AtcLandingAsked == 0) gps_->set_caption(GpsLabels::Label2, kRequestLanding);
  gps_->set_visible(GpsLabels::Label2, true);
  if (a.AtcVectorOffered == 0) {
    gps_->set_caption(GpsLabels::Label4, QStringLiteral("Request Heading Vector"));
    a.AtcVectorOffered = -1;
  }
  return Next::End;
}

AtcEngine::Next AtcEngine::landing_check() {
  AtcDialogue& a = atc();
  const double airspeed = ctx_.sim.get_TAS();
  // main_part already made sure that Dist parses on this tick, so the dereference holds.
  const double dist = *number(Zaz::Dist);
  const bool career = a.NonCareer == 0;
  // Between 3 and 4 nm the first branch wins, so "wrong airport" means 4 nm or more, and it adds 2
  // to the misc rating.
  if (airspeed < kLandedKnots && dist < 4) {
    say(QStringLiteral(". Welcome to ") + a.AtcDestName +
        (career ? QStringLiteral(" airport. We hope you had a nice flight. Please Roger and get ready to receive your "
                                 "rating. Have a good day.")
                : QStringLiteral(" airport. We hope you had a nice flight. Please Roger and close ATC. Have a good day.")));
  } else if (airspeed < kLandedKnots && dist > 3) {
    ctx_.state.ratings.MiscRating += 2;
    say(career ? QStringLiteral(". You may have landed at the wrong airport. Please roger and get ready to receive your "
                                "rating.")
               : QStringLiteral(". You may have landed at the wrong airport. Please Roger and close ATC."));
  } else {
    return Next::End;
  }
  roger();
  set_state(13);
  gps_->set_caption(GpsLabels::Label4, QString());
  return Next::Finish;
}

AtcEngine::Next AtcEngine::closing_label() {
  AtcDialogue& a = atc();
  // In state 13 the message line is blanked and the close caption is offered.
  gps_->set_caption(GpsLabels::Label1, QStringLiteral("  "));
  gps_->set_caption(GpsLabels::Label3, a.NonCareer == 0 ? QStringLiteral("Close ATC and receive rating")
                                                        : QStringLiteral("Close ATC"));
  set_state(14);
  return Next::Finish;
}

AtcEngine::Next AtcEngine::close_flight() {
  // Rating happens before the GPS closes. Only a career flight (NonCareer 0) returns to the main
  // window and shows the pilot's flight.
  rate_flight(ctx_.state.ratings, atc().FlightSegments);
  gps_ = nullptr;  // the window goes with its labels
  close_gps();
  if (atc().NonCareer != 0) return Next::End;
  ctx_.hooks.set_main_window_state(1);
  ctx_.hooks.show_Pilot_flight();
  return Next::End;
}

bool AtcEngine::AtcDestDistance() {
  const auto lat = number(Zaz::Text1);
  const auto lon = number(Zaz::Text2);
  if (!lat || !lon) return false;
  // The distance runs from the aircraft's latitude and longitude in Text1 and Text2 to the
  // destination, in nautical miles.
  dest.AtcDestDist = great_circle(*lat, *lon, dest.AtcDestLat, dest.AtcDestLon).dist_nm;
  return true;
}

}  // namespace sv
