#include "gpsatc/review_board.h"

#include "gpsatc/career_update.h"
#include "platform/message_box.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"

namespace sv {

ReviewBoard::ReviewBoard(Context& ctx, const CareerRecord& record)
    : ctx_(ctx), record_(record), timer_(ctx.clock.make_timer_for([this] { Timer1(); })) {
  ctx_.state.windows.AtcActive = 0;
  timer_->start(kReviewTickMs);
}

ReviewBoard::~ReviewBoard() = default;

void ReviewBoard::Timer1() {
  ++tick_;
  if (tick_ <= 5) {
    if (on_message_shown) on_message_shown(tick_ % 2 == 1);
    return;
  }
  for (int k = 0; k < int(std::size(kReviewSteps)); ++k) {
    const ReviewStep& step = kReviewSteps[k];
    if (tick_ != step.tick) continue;
    std::optional<int32_t> amount;
    if (step.row >= 0) {
      amount = band_amount(record_.Avg[step.row]);
      adjust_ += *amount;
    }
    if (on_step) on_step(k, amount);
    return;
  }
  if (tick_ == kVerdictTick) give_verdict();
}

void ReviewBoard::give_verdict() {
  timer_->stop();  // later ticks do nothing
  const int32_t salary = num::cint(num::val(record_.Salary));
  verdict_ = review_verdict(record_.Avg[kTotalRow], salary, adjust_);
  // The verdict is on the record the board judged: when another program has
  // changed it since (a flight added, a review given), the verdict does not
  // fit and is not written, so nothing that program saved is lost.
  const CareerUpdate update = update_career(ctx_.folder, CareerWriter::Review, [this](const CareerRecord& now) {
    if (now != record_) return CareerChange{{}, QLatin1String(kBoardOutdatedText)};
    return CareerChange{reviewed_record(now, *verdict_), {}};
  });
  saved_ = update.write;
  if (update.ok()) record_ = update.after;
  else
    ctx_.box.show(career_update_message(update, QStringLiteral("The evaluation was not recorded; your career is as "
                                                               "it was.")),
                  QStringLiteral("Error!"), Buttons::Ok, {Icon::Exclamation});
  if (on_verdict) on_verdict();
}

}  // namespace sv
