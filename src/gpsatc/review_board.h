#pragma once
// The "Pilot Evaluation" sequence: a one-second timer walks the board
// through five checks and then gives its verdict, which is saved at once as
// the record of a new career period (the old record goes to "pilot.bak"),
// unless another program changed the judged record meanwhile.
#include "gpsatc/career_review.h"
#include "gpsatc/career_file.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace sv {

struct Context;
class Timer;

inline constexpr auto kBoardWaitText =
    "Please wait while the Flight Board evaluates your performance and makes its career recommendation...";

struct ReviewStep {
  int tick;       // the second at which the step's box lights up
  const char* text;
  int row;        // the average it judges (RatingRow), or -1
};
// The first two texts and rows cross on purpose (tracking judges altitude,
// altitude judges heading); a driver test pins the pairing.
inline constexpr ReviewStep kReviewSteps[] = {
    {7, "Checking your directional tracking ability.", kAltitudeRow},
    {12, "Checking your ability to hold altitude.", kHeadingRow},
    {17, "Checking your ability to maintain speed.", kSpeedRow},
    {22, "Checking other various piloting factors.", kMiscRow},
    {27, "Looking over your flight history and making career evaluation.", -1},
};
inline constexpr int kVerdictTick = 32;
inline constexpr auto kBoardOutdatedText =
    "Another program changed your career while the Flight Board sat, so the Board's verdict was not recorded: your "
    "career is as that program saved it.";
inline constexpr int kReviewTickMs = 1000;

class ReviewBoard {
 public:
  // The window's load: the ATC flight is over, the count and the salary
  // adjustment start from 0, and the timer runs.
  ReviewBoard(Context& ctx, const CareerRecord& record);
  ~ReviewBoard();

  // The waiting message blinks over the first seconds and stays shown.
  std::function<void(bool shown)> on_message_shown;
  // Step k (0 to 4) is done; steps 0 to 3 give their band amount.
  std::function<void(int step, std::optional<int32_t> amount)> on_step;
  // The verdict is given; saved() says whether the new record was written.
  std::function<void()> on_verdict;

  int tick() const { return tick_; }
  int32_t adjust() const { return adjust_; }
  const std::optional<Verdict>& verdict() const { return verdict_; }
  const CareerWrite& saved() const { return saved_; }
  const CareerRecord& record() const { return record_; }  // the new record once saved

 private:
  void Timer1();
  void give_verdict();

  Context& ctx_;
  CareerRecord record_;
  std::unique_ptr<Timer> timer_;
  int tick_ = 0;
  int32_t adjust_ = 0;
  std::optional<Verdict> verdict_;
  CareerWrite saved_;
};

}  // namespace sv
