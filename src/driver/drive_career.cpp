// svdrive career: the pilot career without its windows: a new career, the
// record as the Pilot window shows it, a flight update and a review on
// simulated time.
#include "driver/career_print.h"
#include "driver/console_box.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "gpsatc/atc_rules.h"
#include "gpsatc/career_flight.h"
#include "gpsatc/pilot_view.h"
#include "gpsatc/review_board.h"
#include "gpsatc/signin.h"
#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "shared/num.h"

namespace sv {

namespace {

// Status 2 marks a wrong command line, as the other commands use it.
int career_usage(Driven& d) {
  d.out << "career: new NAME | show | flight --ratings ALT,HDG,SPD,MISC --segments N [--callsign TEXT] "
           "[--dest NAME] | review\n";
  return 2;
}

// The Pilot window's load in career mode; nothing (with the reason printed) when there is no readable career.
std::optional<PilotView> career_view(Driven& d) {
  // Only a missing career file gets the hint here; any other load failure also gives no view.
  const PilotOpen open = open_pilot(d.program.ctx(), nullptr);
  if (open.missing) d.out << "There is no career file pilot.dat. Start one with: career new NAME\n";
  return open.view;
}

int new_career(Driven& d, const QString& name) {
  Context& ctx = d.program.ctx();
  // An empty name shows the usage before the folder is looked at.
  if (name.isEmpty()) return career_usage(d);
  // An existing readable career is never replaced; the command stops with status 1.
  if (career_file_readable(ctx.folder)) {
    d.out << "A career file pilot.dat is already there; a new career would replace it.\n";
    return 1;
  }
  // The confirmation question that confirm_start_career asks is answered Yes even without --yes.
  d.box.answer_next_yes();
  if (!confirm_start_career(ctx, name)) return 1;
  // The record is read back from the written file, so what is printed is what was saved.
  print_career_record(d.out, DecodeCareerFile(ctx.folder).record);
  return 0;
}

int show(Driven& d) {
  const std::optional<PilotView> v = career_view(d);
  if (!v) return 1;
  print_career_record(d.out, v->record());
  d.out << v->Label13 << '\n' << v->Label8 << ' ' << v->Label9 << '\n';
  // Command2_enabled is the same test review() uses to decide whether the review can run.
  if (v->Command2_enabled) d.out << "review due\n";
  return 0;
}

int flight(Driven& d, const DriverArgs& args) {
  const QStringList parts = args.text(QStringLiteral("ratings")).split(u',');
  const std::optional<double> segments = args.number(QStringLiteral("segments"));
  std::array<int16_t, 4> r{};
  // Segments must fit int16 (0 to 32767), because FlightSegments is int16; for example "--ratings
  // 80,90,70,100 --segments 3" passes.
  bool ok = parts.size() == 4 && segments && *segments >= 0 && *segments <= 32767;
  for (int i = 0; ok && i < 4; ++i) {
    const std::optional<double> v = num::parse(parts[i]);
    // Each rating must parse and fit int16; one bad part ends the loop and shows the usage.
    ok = v && num::to_int16(*v);
    if (ok) r[i] = *num::to_int16(*v);
  }
  if (!ok) return career_usage(d);
  // The state a rated career flight leaves behind, as the ATC engine hands it over.
  ProgramState& s = d.program.ctx().state;
  s.ratings.AltRating = r[0];
  s.ratings.HdgRating = r[1];
  s.ratings.SpdRating = r[2];
  s.ratings.MiscRating = r[3];
  // The total is derived from the four ratings just set, so it must follow them.
  s.ratings.TotalRating = total_rating(s.ratings);
  s.atc.FlightSegments = static_cast<int16_t>(num::cint(*segments));
  s.atc.CallSign = args.text(QStringLiteral("callsign"), QStringLiteral("Skyvane"));
  s.atc.AtcDestName = args.text(QStringLiteral("dest"));
  // Status 0 only when the update was saved.
  return print_flight_update(d, career_flight_of(s)) == FlightUpdate::Saved ? 0 : 1;
}

int review(Driven& d) {
  const std::optional<PilotView> v = career_view(d);
  if (!v) return 1;
  // A review that is not due prints how many segments are left and fails.
  if (!v->Command2_enabled) {
    d.out << "The review is not due: " << v->Label9 << " flight segments are left.\n";
    return 1;
  }
  ReviewBoard board(d.program.ctx(), v->record());
  // Each step is printed as the board reaches it; the amount appears only for steps that change a
  // rating row.
  board.on_step = [&](int step, std::optional<int32_t> amount) {
    const ReviewStep& s = kReviewSteps[step];
    d.out << s.tick << " s " << s.text;
    if (amount)
      d.out << " (" << kRatingCaptions[s.row] << ' ' << v->record().Avg[s.row] << ": "
            << (*amount > 0 ? QStringLiteral("+") : QString()) << *amount << ')';
    d.out << '\n';
  };
  // One advance of simulated time to the verdict tick runs the board through every step up to its
  // verdict.
  d.clock.advance(qint64(kVerdictTick) * kReviewTickMs);
  // A failed save returns before the verdict is printed.
  if (!board.saved().ok) return 1;
  d.out << kVerdictTick << " s " << board.verdict()->message << '\n'
        << "salary: " << board.verdict()->salary << '\n';
  print_career_record(d.out, board.record());
  d.out << "backup " << kCareerBackup << '\n';
  return 0;
}

}  // namespace

int drive_career(Driven& d, const DriverArgs& args) {
  const QString what = args.positional.value(0);
  // The words after "new" are joined with spaces, so "career new First Officer" names the career
  // "First Officer".
  if (what == QLatin1String("new")) return new_career(d, args.positional.mid(1).join(u' '));
  // The other subcommands take no extra words; any extra word gives the usage.
  if (what == QLatin1String("show") && args.positional.size() == 1) return show(d);
  if (what == QLatin1String("flight") && args.positional.size() == 1) return flight(d, args);
  if (what == QLatin1String("review") && args.positional.size() == 1) return review(d);
  return career_usage(d);
}

}  // namespace sv
