/*
 * Formats career data as driver text. print_career_record writes a record as "Name: value" lines.
 * print_flight_update opens the pilot for a career flight and prints the view's flight label, its
 * rating and average rows, the record and the backup name. It returns which of the three outcomes
 * ended it.
 */
#include "driver/career_print.h"

#include "driver/driver.h"
#include "gpsatc/career_flight.h"
#include "gpsatc/flight_update.h"
#include "gpsatc/pilot_view.h"
#include "mainwin/program.h"
#include "shared/num.h"

namespace sv {

namespace {
// Pairs each caption with its value in row order, for example "Caption1 v1, Caption2 v2", across
// all kRatingRows rows.
QString rows_text(const std::array<QString, kRatingRows>& values) {
  QStringList parts;
  for (int row = 0; row < kRatingRows; ++row) parts.append(QLatin1String(kRatingCaptions[row]) + u' ' + values[row]);
  return parts.join(QStringLiteral(", "));
}
}  // namespace

void print_career_record(QTextStream& out, const CareerRecord& r) {
  // The field names follow r.Avg's row order, so averages[row] labels r.Avg[row].
  const char* averages[kRatingRows] = {"AvgAltitude", "AvgHeading", "AvgSpeed", "AvgMisc", "AvgTotal"};
  out << "PilotName: " << r.PilotName << '\n';
  for (int row = 0; row < kRatingRows; ++row) out << averages[row] << ": " << r.Avg[row] << '\n';
  out << "SegmentsLeft: " << r.SegmentsLeft << '\n'
      << "Salary: " << r.Salary.trimmed() << '\n'
      << "RatingText: " << r.RatingText << '\n'
      << "LifetimeSegments: " << r.LifetimeSegments << '\n'
      << "PeriodFlights: " << r.PeriodFlights << '\n';
}

FlightUpdate print_flight_update(Driven& d, const CareerFlight& flight) {
  const PilotOpen open = open_pilot(d.program.ctx(), &flight);
  // A missing career file is checked before the view, so it reports NoCareer with a message rather
  // than Failed.
  if (open.missing) {
    d.out << "There is no career file pilot.dat: this flight was not added to a career.\n";
    return FlightUpdate::NoCareer;
  }
  // An open that is not missing but has no view ends silently as Failed.
  if (!open.view) return FlightUpdate::Failed;
  const PilotView& v = *open.view;
  d.out << "flight: " << v.Label13 << ", " << flight.segments << " legs\n"
        << "ratings: " << rows_text(v.Label12) << '\n'
        << "averages: " << rows_text(v.Label14) << '\n';
  print_career_record(d.out, v.record());
  d.out << v.Label8 << ' ' << v.Label9 << '\n';
  // Printed only when the view enables the review command.
  if (v.Command2_enabled) d.out << "review due\n";
  d.out << "backup " << kCareerBackup << '\n';
  return FlightUpdate::Saved;
}

}  // namespace sv
