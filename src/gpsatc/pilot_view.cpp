/*
 * Fills the career window's captions from a career record, and with a finished flight also its
 * shown ratings, call sign and destination. Command3 and Command4 switch between the flight's
 * segments-left view and the lifetime count, each disabling itself and enabling the other.
 * open_pilot either reads the career file or folds a finished flight into it, and returns the view
 * together with whether the file was missing.
 */
#include "gpsatc/pilot_view.h"

#include "gpsatc/career_update.h"
#include "gpsatc/flight_update.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"

namespace sv {

PilotView::PilotView(const CareerRecord& record) : record_(record) {
  Label1 = record.PilotName;
  Label7 = record.RatingText;
  Label11 = record.Salary;
  Label13 = period_caption();
  for (int row = 0; row < kRatingRows; ++row) Label14[row] = num::str(record.Avg[row]);
  show_segments_left();
  // When a review is due, Command2 is enabled, the rating text gives way to the review notice and
  // the segments left read 0.
  if (review_due(record)) {
    Command2_enabled = true;
    Label7 = QLatin1String(kReviewDueText);
  }
}

// Delegates to the record-only constructor first, then adds the flight's ratings and caption and
// enables the lifetime view.
PilotView::PilotView(const CareerRecord& record, const CareerFlight& flight) : PilotView(record) {
  flight_ = flight;
  const std::array<int32_t, kRatingRows> shown = shown_ratings(flight);
  for (int row = 0; row < kRatingRows; ++row) Label12[row] = num::str(shown[row]);
  flight_labels_shown = true;
  Command4_enabled = true;
  Label13 = flight_caption();
}

void PilotView::Command3_Click() {
  flight_labels_shown = true;
  Label8 = QLatin1String(kSegmentsLeftCaption);
  show_segments_left();
  Label13 = flight_caption();
  Command3_enabled = false;
  Command4_enabled = true;
}

void PilotView::Command4_Click() {
  flight_labels_shown = false;
  Label13 = period_caption();
  Label8 = QLatin1String(kLifetimeCaption);
  Label9 = num::str(record_.LifetimeSegments);
  Command4_enabled = false;
  Command3_enabled = true;
}

void PilotView::show_segments_left() {
  // A due review shows zero segments left, whatever the record holds.
  Label9 = review_due(record_) ? QStringLiteral("0") : num::str(record_.SegmentsLeft);
}

QString PilotView::flight_caption() const {
  // Without a flight the caption is empty.
  return flight_ ? flight_->call_sign + QStringLiteral(" to ") + flight_->destination : QString();
}

QString PilotView::period_caption() const {
  return QStringLiteral("Current career period: ") + num::str(record_.PeriodFlights) +
         QStringLiteral(" total flight circuits.");
}

PilotOpen open_pilot(Context& ctx, const CareerFlight* flight) {
  PilotOpen result;
  // The ATC flight is ended before the career is touched, so a failed update still leaves
  // AtcActive and FlightSegments at 0.
  if (flight) {  // the ATC flight is over, whether or not the career takes it
    ctx.state.windows.AtcActive = 0;
    ctx.state.atc.FlightSegments = 0;
  }
  const auto error_box = [&ctx](const QString& text) {
    ctx.box.show(text, QStringLiteral("Error!"), Buttons::Ok, {Icon::Exclamation});
  };
  // Without a flight the career is only read. A missing file gives missing with no view and no
  // message box, and any other failed read shows its message.
  if (!flight) {
    const CareerRead read = DecodeCareerFile(ctx.folder);
    result.missing = read.status == CareerRead::Missing;
    if (read.status == CareerRead::Ok) result.view.emplace(read.record);
    else if (!result.missing) error_box(career_read_message(read));
    return result;
  }
  const CareerUpdate update = update_career(ctx.folder, CareerWriter::FlightUpdate,
                                            [flight](const CareerRecord& now) {
                                              // The change folds the flight into the current
                                              // record and adds nothing in CareerChange's second
                                              // member.
                                              return CareerChange{fold_flight(now, *flight), {}};
                                            });
  // A missing career file stays silent here too. Other failures say the flight was not added.
  result.missing = update.read.status == CareerRead::Missing;
  if (update.ok()) result.view.emplace(update.after, *flight);
  else if (!result.missing)
    error_box(career_update_message(update, QStringLiteral("This flight was not added to your career.")));
  return result;
}

}  // namespace sv
