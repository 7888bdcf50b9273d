#pragma once
// The voice air-traffic controller: one tick of the dialogue every five
// seconds while an ATC flight runs (the GPS window's Timer1 calls AtcTick).
// A tick reads the dialogue state, the main window's read-outs and the
// simulator link, and either does nothing or puts one message into the GPS
// window's message line and starts the scroller. Taxi, departure clearance,
// departure vectors, the hand-off at 120 nm, arrival vectors, the pattern,
// the landing clearance and check, and the rating at the end.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace sv {

struct AtcDialogue;
struct Context;
class AtcScroll;
class GpsLabels;

// The destination as the first tick of a flight fixed it; lives for the run.
struct AtcDestination {
  double AtcDestLat = 0;
  double AtcDestLon = 0;
  double AtcDestDist = 0;          // nautical miles, written by AtcDestDistance
  int16_t AtcAirspaceReached = 0;  // 1 once the destination came within 120 nm
};

class AtcEngine {
 public:
  AtcEngine(Context& ctx, AtcScroll& scroll);

  // One tick on the open GPS window's labels.
  void AtcTick(GpsLabels& gps);
  // The distance from the present position to the destination into
  // AtcDestDist; false when the position read-outs hold no numbers.
  bool AtcDestDistance();

  AtcDestination dest;
  // Unloads the GPS window: the end of the flight in its closing state.
  std::function<void()> close_gps = [] {};
  // Every state the dialogue enters, even for a moment (the driver's log).
  std::function<void(int16_t from, int16_t to)> on_state = [](int16_t, int16_t) {};

 private:
  enum class Next { End, Finish, Reply };  // how a step leaves the tick

  AtcDialogue& atc();
  void set_state(int16_t state);
  // A message into the message line: 73 blanks, the call sign, the text.
  void say(const QString& text);
  // The reply label waits hidden with "Roger" until the message has scrolled.
  void roger();
  void finish(Next how);

  bool gates();
  Next main_part();
  Next request_reply();
  Next dialogue();
  Next from_airspace();
  Next from_handoff();
  Next pattern();
  Next landing_check();
  Next closing_label();
  Next close_flight();

  // The vector step and the checks (atc_vectors.cpp).
  Next vector_step();
  Next checks();
  Next arrival_rules(bool alt_off, bool hdg_off, const QString& speed);
  Next departure_rules(bool alt_off, bool hdg_off, const QString& speed);
  std::optional<Next> vector_rules(bool alt_off, bool hdg_off, const QString& speed, int16_t held_state,
                                   int16_t vector_state, int16_t& counter);
  std::optional<Next> settle_or_revector(bool alt_off, bool hdg_off, int16_t vector_state);
  std::optional<Next> established(bool alt_off, bool hdg_off, int16_t held_state, int16_t vector_state,
                                  int16_t& counter);
  void count_errors(bool alt_off, bool hdg_off, const QString& speed);
  std::optional<Next> expedite(bool alt_off);
  std::optional<Next> correction(bool alt_off, bool hdg_off, const QString& speed);
  void vector_message(bool arrival);

  // Read-outs as numbers; nothing when the text is not one.
  std::optional<double> number(int field) const;
  // The distance read-out with its unit word, as the texts say it.
  QString distance_text() const;
  // The speed hold as the texts say it: "250 knots" or "Mach 0.78".
  QString speed_text() const;
  bool metric() const;

  Context& ctx_;
  AtcScroll& scroll_;
  GpsLabels* gps_ = nullptr;
  // Values of one tick.
  QString vertical_;
  int turn_amount_ = 0;
  double alt_feet_ = 0;
};

}  // namespace sv
