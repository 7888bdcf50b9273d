/*
 * Checks a pilot name, asks the pilot to confirm it, and then starts the career. A refused name or
 * a failed start is reported in an error box.
 */
#include "gpsatc/signin.h"

#include "gpsatc/career_update.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/program_state.h"

namespace sv {

bool confirm_start_career(Context& ctx, const QString& name) {
  if (const QString problem = pilot_name_problem(name); !problem.isEmpty()) {
    ctx.box.show(problem, QStringLiteral("Error!"), Buttons::Ok, {Icon::Exclamation});
    return false;
  }
  const int answer = ctx.box.show(QStringLiteral("Is ") + name +
                                      QStringLiteral(" the correct name? Once a career is started the name can't be "
                                                     "changed. After you enter your name you can select the ATC "
                                                     "Career option in Settings."),
                                  QStringLiteral("Proceed?"), Buttons::YesNo);
  // The answer is stored in MsgAnswer whatever it is, before the No case returns.
  ctx.state.wx.MsgAnswer = static_cast<int16_t>(answer);
  if (answer != kYes) return false;
  // The return value follows start_career's result. A result that is not ok is reported in a box
  // built by career_update_message from that result and the closing sentence.
  const CareerUpdate started = start_career(ctx.folder, name);
  if (!started.ok())
    ctx.box.show(career_update_message(started, QStringLiteral("No career was started.")), QStringLiteral("Error!"),
                 Buttons::Ok, {Icon::Exclamation});
  return started.ok();
}

}  // namespace sv
