#include "gpsatc/pilot_view.h"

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
  if (review_due(record)) {
    Command2_enabled = true;
    Label7 = QLatin1String(kReviewDueText);
  }
}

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
  Label9 = review_due(record_) ? QStringLiteral("0") : num::str(record_.SegmentsLeft);
}

QString PilotView::flight_caption() const {
  return flight_ ? flight_->call_sign + QStringLiteral(" to ") + flight_->destination : QString();
}

QString PilotView::period_caption() const {
  return QStringLiteral("Current career period: ") + num::str(record_.PeriodFlights) +
         QStringLiteral(" total flight circuits.");
}

PilotOpen open_pilot(Context& ctx, const CareerFlight* flight) {
  PilotOpen result;
  if (flight) {  // the ATC flight is over, whether or not the career takes it
    ctx.state.windows.AtcActive = 0;
    ctx.state.atc.FlightSegments = 0;
  }
  const CareerRead read = DecodeCareerFile(ctx.folder);
  if (read.status == CareerRead::Missing) {
    result.missing = true;
    return result;
  }
  if (read.status != CareerRead::Ok) {
    ctx.box.show(career_read_message(read), QStringLiteral("Error!"), Buttons::Ok, {Icon::Exclamation});
    return result;
  }
  if (!flight) {
    result.view.emplace(read.record);
    return result;
  }
  const CareerRecord after = fold_flight(read.record, *flight);
  const CareerWrite saved = EncodeCareerFile(ctx.folder, after, CareerWriter::FlightUpdate, true);
  if (!saved.ok) {
    ctx.box.show(career_write_message(saved, QStringLiteral("This flight was not added to your career.")),
                 QStringLiteral("Error!"), Buttons::Ok, {Icon::Exclamation});
    return result;
  }
  result.view.emplace(after, *flight);
  return result;
}

}  // namespace sv
