// The controller's judgement inside a tick: the vector step, which turns the
// main window's heading and altitude hold into an instruction, and the checks
// of the departure and arrival states, which count errors, ask for
// corrections, re-vector a drifting pilot and announce the traffic pattern.
#include "gpsatc/atc_engine.h"
#include "gpsatc/atc_rules.h"
#include "gpsatc/gps_labels.h"
#include "platform/sim_aircraft.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

namespace {
// Half-width of the on-altitude band in the hold's unit; vertical_word and alt_off in checks use
// the same band.
constexpr int kBandFeet = 250;
constexpr int kBandMetres = 76;
// settle_or_revector fires only when AtcTicksSinceVector equals this, not on later ticks.
constexpr int kRevectorTicks = 80;
constexpr double kDriftFloor = 12;  // no heading correction this close to the active point
// Below this distance read-out, with no waypoints left, the arrival controller announces the
// pattern.
constexpr double kPatternDistance = 9;
}  // namespace

AtcEngine::Next AtcEngine::vector_step() {
  AtcDialogue& a = atc();
  SimLink& sim = ctx_.sim;
  a.AtcCurHdg = num::cint(magnetic_heading(sim.get_curr_hdg(), sim.get_MagVar()));
  alt_feet_ = sim.get_alt();
  // In the hold's own unit, as the autopilot was sent it: on its target the aircraft is on the hold.
  a.AtcCurAlt = num::cint(metric() ? alt_feet_ / kFeetPerMetre : alt_feet_);
  // The turn is worked out only in the vector states 7 and 2; elsewhere AtcTurn and turn_amount_
  // keep what earlier ticks left.
  if (a.AtcState == 7 || a.AtcState == 2) {
    const Turn turn = turn_towards(a.AtcCurHdg, a.AtcHdgTarget);
    a.AtcTurn = turn.word;
    turn_amount_ = turn.amount;
  }
  // Target 5000 ft, aircraft at 5300: above 5250, so "descend"; at 5200 the word is empty.
  vertical_ = vertical_word(a.AtcCurAlt, a.AtcAltTarget, metric() ? kBandMetres : kBandFeet);
  // Outside the held states 3 and 8 the target moves by the intercept correction; an AtcTurn of
  // "0", as vector_message leaves it, matches neither word and leaves the heading as it is.
  if (a.AtcState != 3 && a.AtcState != 8) {
    const int offset = intercept_offset(number(Zaz::Dist).value_or(0));
    a.AtcHdgTarget = intercept_heading(a.AtcHdgTarget, Turn{a.AtcTurn, turn_amount_}, offset);
  }
  if (a.AtcState == 7) {
    vector_message(true);
    return Next::Finish;
  }
  if (a.AtcState == 2 && a.AtcEstablished == 0) {
    vector_message(false);
    return Next::Finish;
  }
  return checks();
}

void AtcEngine::vector_message(bool arrival) {
  AtcDialogue& a = atc();
  const QString heading = QString::number(a.AtcHdgTarget);
  const QString altitude = QString::number(a.AtcAltTarget);
  const bool turn = !a.AtcTurn.isEmpty();
  const bool vertical = !vertical_.isEmpty();
  // The arrival controller says "Please" where the instruction has no climb or descent in it.
  const bool plain = arrival && !vertical;
  // Arrival, left turn, level: ". Please turn left to a heading of 270 degrees. Maintain current
  // altitude of 6000 at a speed of 250 knots." then the waypoint and its distance.
  QString text = turn ? (plain ? QStringLiteral(". Please turn ") : QStringLiteral(". Turn ")) + a.AtcTurn +
                            QStringLiteral(" to a heading of ")
                      : (plain ? QStringLiteral(". Please maintain current heading of ")
                               : QStringLiteral(". Maintain current heading of "));
  text += heading + QStringLiteral(" degrees.");
  if (vertical) text += QStringLiteral(" Please ") + vertical_ + QStringLiteral(" and maintain an altitude of ");
  else if (arrival) text += QStringLiteral(" Maintain current altitude of ");
  else text += QStringLiteral(" Please maintain current altitude of ");
  text += altitude + QStringLiteral(" at a speed of ") + speed_text() + QStringLiteral(".");
  if (arrival) text += u' ' + ctx_.zaz.text(Zaz::FWAYP) + QStringLiteral(" is at ") + distance_text();
  say(text);
  // The "0" marks the turn as given, so the next tick's intercept correction adds nothing; the
  // state moves to the held one, 8 or 3, where the target heading is not corrected.
  a.AtcTurn = QStringLiteral("0");
  vertical_.clear();
  set_state(arrival ? 8 : 3);
  roger();
  a.AtcTicksSinceVector = 0;
}

AtcEngine::Next AtcEngine::checks() {
  AtcDialogue& a = atc();
  const auto hold = number(Zaz::SpdHold);
  // A speed hold that is not a number ends the tick before any check.
  if (!hold) return Next::End;
  // A Mach hold is compared as the knots it means at the aircraft's altitude.
  const double hold_knots = *hold > 0 && *hold < 1 ? mach_to_tas(*hold, alt_feet_) : *hold;
  const QString speed = speed_word(ctx_.sim.get_TAS(), hold_knots);
  // AtcAltExpected is seeded from the present altitude on cycle 1, then moved 50 ft (15 m) per
  // call in the instructed direction; expedite compares it with the real altitude.
  if (a.AtcCycle == 1) a.AtcAltExpected = a.AtcCurAlt;
  const int expected_step = metric() ? 15 : 50;
  if (vertical_ == u"climb") a.AtcAltExpected += expected_step;
  else if (vertical_ == u"descend") a.AtcAltExpected -= expected_step;
  const int band = metric() ? kBandMetres : kBandFeet;
  const bool alt_off = a.AtcCurAlt > a.AtcAltTarget + band || a.AtcCurAlt < a.AtcAltTarget - band;
  const bool hdg_off = heading_off(a.AtcHdgTarget, a.AtcCurHdg);
  // State 8 takes the arrival rules, 6 the hand-off step, every other state the departure rules.
  if (a.AtcState == 8) return arrival_rules(alt_off, hdg_off, speed);
  if (a.AtcState == 6) return from_handoff();
  return departure_rules(alt_off, hdg_off, speed);
}

AtcEngine::Next AtcEngine::arrival_rules(bool alt_off, bool hdg_off, const QString& speed) {
  AtcDialogue& a = atc();
  if (auto next = vector_rules(alt_off, hdg_off, speed, 8, 7, a.AtcArrivalCount)) return *next;
  // A distance read-out that is not a number counts as 9 nm, so it never triggers the pattern
  // call.
  if (!ctx_.zaz.WaypLst().isEmpty() || number(Zaz::Dist).value_or(kPatternDistance) >= kPatternDistance)
    return Next::End;
  say(QStringLiteral(". You are currently approaching the ") + a.AtcDestName +
      QStringLiteral(" traffic pattern. Please enter the pattern and call for final landing clearance when ready. ") +
      a.AtcDestName + QStringLiteral(" is currently at ") + ctx_.zaz.text(Zaz::Hdg) +
      QStringLiteral(" degrees at a distance of ") + distance_text());
  roger();
  set_state(9);
  return Next::Finish;
}

AtcEngine::Next AtcEngine::departure_rules(bool alt_off, bool hdg_off, const QString& speed) {
  return vector_rules(alt_off, hdg_off, speed, 3, 2, atc().AtcDepartureCount).value_or(Next::End);
}

// The rules both phases share, in order, with the phase's held and vector states.
std::optional<AtcEngine::Next> AtcEngine::vector_rules(bool alt_off, bool hdg_off, const QString& speed,
                                                       int16_t held_state, int16_t vector_state, int16_t& counter) {
  // A re-vector or a newly established aircraft ends the tick before errors are counted, and an
  // expedite call comes before any correction.
  if (auto next = settle_or_revector(alt_off, hdg_off, vector_state)) return next;
  if (auto next = established(alt_off, hdg_off, held_state, vector_state, counter)) return next;
  count_errors(alt_off, hdg_off, speed);
  if (auto next = expedite(alt_off)) return next;
  return correction(alt_off, hdg_off, speed);
}

// A forced vector waits five ticks for the aircraft to settle; a pilot still
// off the heading 80 ticks after a vector gets a new one and a heading error.
std::optional<AtcEngine::Next> AtcEngine::settle_or_revector(bool alt_off, bool hdg_off, int16_t vector_state) {
  AtcDialogue& a = atc();
  // AtcVectorTicks of 11 marks a forced re-vector; level but not exactly on the target heading,
  // the aircraft goes back to the vector state with the marker set to 1.
  if (!alt_off && a.AtcEstablished == 0 && a.AtcVectorTicks == 11 && a.AtcCurHdg != a.AtcHdgTarget) {
    set_state(vector_state);
    a.AtcVectorTicks = 1;
    return Next::End;
  }
  // More than 3 degrees off heading on exactly the 80th tick after a vector: one heading error,
  // the vector state again and the forced marker 11.
  if (a.AtcTicksSinceVector == kRevectorTicks && a.AtcEstablished == 0 && hdg_off) {
    ++ctx_.state.ratings.HdgRating;
    a.AtcWasEstablished = 0;
    set_state(vector_state);
    a.AtcEstablished = 0;
    a.AtcVectorTicks = 11;
    a.AtcTicksSinceVector = 0;
    return Next::End;
  }
  return std::nullopt;
}

std::optional<AtcEngine::Next> AtcEngine::established(bool alt_off, bool hdg_off, int16_t held_state,
                                                      int16_t vector_state, int16_t& counter) {
  AtcDialogue& a = atc();
  // Needs altitude and heading both inside their tolerances and the aircraft not yet established.
  if (alt_off || hdg_off || a.AtcEstablished != 0) return std::nullopt;
  if (a.AtcWasEstablished == 0) {
    a.AtcEstablished = 1;
    a.AtcWasEstablished = 1;
    set_state(held_state);
    a.AtcCountLimit = 4;
    counter = 1;
    return Next::End;
  }
  // Back on the vector after leaving it: a fresh one at once.
  a.AtcEstablished = 0;
  set_state(vector_state);
  // With the vector state set and AtcEstablished 0, vector_step issues a fresh vector message
  // within this same tick.
  return vector_step();
}

void AtcEngine::count_errors(bool alt_off, bool hdg_off, const QString& speed) {
  const AtcDialogue& a = atc();
  // Errors count only on cycle 4 of an established aircraft, one per quantity off; the ratings
  // fields hold counts until rate_flight turns them into percentages.
  if (a.AtcEstablished != 1 || a.AtcCycle != 4) return;
  FlightRatings& r = ctx_.state.ratings;
  if (hdg_off) ++r.HdgRating;
  if (alt_off) ++r.AltRating;
  if (speed != u"maintain") ++r.SpdRating;
}

std::optional<AtcEngine::Next> AtcEngine::expedite(bool alt_off) {
  AtcDialogue& a = atc();
  if (a.AtcEstablished != 0 || a.AtcCycle != 4 || !alt_off) return std::nullopt;
  // Expected 6000 ft while climbing at 5700: 6000 exceeds 5700 + 199, so the pilot is asked to
  // expedite.
  const int margin = metric() ? 59 : 199;
  const QString altitude = QString::number(a.AtcAltTarget);
  if (vertical_ == u"climb" && a.AtcAltExpected > a.AtcCurAlt + margin) {
    say(QStringLiteral(". Please expedite your climb to ") + altitude + QStringLiteral("."));
  } else if (vertical_ == u"descend" && a.AtcAltExpected < a.AtcCurAlt - margin) {
    say(QStringLiteral(". Please expedite your descent to ") + altitude + QStringLiteral("."));
  } else {
    return std::nullopt;
  }
  // Expedite counts its own altitude error, since count_errors skips aircraft not established, and
  // sets AtcCycle back to 0.
  ++ctx_.state.ratings.AltRating;
  a.AtcCycle = 0;
  roger();
  return Next::Finish;
}

std::optional<AtcEngine::Next> AtcEngine::correction(bool alt_off, bool hdg_off, const QString& speed) {
  const AtcDialogue& a = atc();
  if (a.AtcEstablished != 1 || a.AtcCycle != 4) return std::nullopt;
  // One fault is named per tick, heading first, then altitude, then speed; heading is not
  // corrected within 12 nm, nor when the distance is not a number.
  if (hdg_off && number(Zaz::Dist).value_or(0) > kDriftFloor) {
    say(QStringLiteral(". You are drifting off course. Please adjust your heading to ") +
        QString::number(a.AtcHdgTarget) + QStringLiteral(" degrees."));
  } else if (alt_off) {
    say(QStringLiteral(". Your current altitude is incorrect. Please ") + vertical_ + QStringLiteral(" to ") +
        QString::number(a.AtcAltTarget) + QStringLiteral("."));
  } else if (speed != u"maintain") {
    say(QStringLiteral(". You are maintaining an incorrect speed. Please ") + speed + QStringLiteral(" your speed to ") +
        speed_text() + QStringLiteral("."));
  } else {
    return std::nullopt;
  }
  roger();
  return Next::Finish;
}

}  // namespace sv
