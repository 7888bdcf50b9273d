#pragma once
// What the "Pilot Data" window shows, under its controls' names, and its
// Flight and Career buttons. Flight mode ends a career flight and shows the
// flight's ratings beside the new averages; career mode shows the record.
#include "gpsatc/career_file.h"
#include "gpsatc/career_flight.h"

#include <optional>

namespace sv {

struct Context;

// The captions of the rating rows, in the record's row order.
inline constexpr const char* kRatingCaptions[kRatingRows] = {
    "Altitude Hold Rating", "Heading Hold Rating", "Speed Hold rating", "Misc. Piloting Rating",
    "Total Aggregate Rating"};
inline constexpr auto kSegmentsLeftCaption = "Flight segments left until your review.";
inline constexpr auto kLifetimeCaption = "Lifetime Career segments flown.";
inline constexpr auto kReviewDueText =
    "It is time for you to go in front of the Flight Review Board. Press the button to the right to begin your "
    "evaluation";

class PilotView {
 public:
  // Career mode: the record as read.
  explicit PilotView(const CareerRecord& record);
  // Flight mode: the record after the flight was folded in.
  PilotView(const CareerRecord& record, const CareerFlight& flight);

  bool flight_mode() const { return flight_.has_value(); }
  const CareerRecord& record() const { return record_; }

  void Command3_Click();  // "Flight"
  void Command4_Click();  // "Career"

  QString Label1;                            // the pilot's name
  QString Label13;                           // the caption line
  std::array<QString, kRatingRows> Label12;  // the flight's ratings
  std::array<QString, kRatingRows> Label14;  // the career averages
  bool flight_labels_shown = false;          // else the career labels
  QString Label7;                            // the rank sentence
  QString Label8 = QLatin1String(kSegmentsLeftCaption);
  QString Label9;                            // the segments
  QString Label11;                           // the salary
  bool Command3_enabled = false, Command4_enabled = false;  // Flight, Career
  bool Command2_enabled = false;             // Review, once it is due; the pointer then blinks

 private:
  void show_segments_left();
  QString flight_caption() const;
  QString period_caption() const;

  CareerRecord record_;
  std::optional<CareerFlight> flight_;
};

// The Pilot window's load. Reads the career; in flight mode folds the flight
// in and saves it, copying the old record to "pilot.bak" first, all under the
// career's lock (another writer's update is never lost: one that holds the
// lock too long makes this save fail with its message); a flight
// mode load also ends the ATC flight (AtcActive and FlightSegments 0). A damaged or unreadable
// file or a failed save is told in a box and gives nothing; a missing file
// gives nothing either, and `missing` is set so that the caller can offer
// the Pilot Log-in.
struct PilotOpen {
  std::optional<PilotView> view;
  bool missing = false;
};
PilotOpen open_pilot(Context& ctx, const CareerFlight* flight);

}  // namespace sv
