#include "driver/command_steps.h"

#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"

namespace sv {

std::optional<ImportOutcome> import_report_file(Context& ctx, const QString& path) {
  ctx.state.wx.WxFile = path;
  ctx.state.wx.AutoWx = -1;
  const std::optional<ImportOutcome> outcome = update_weather(ctx);
  ctx.state.wx.AutoWx = 0;
  return outcome;
}

void print_plan_weather(QTextStream& out, const ProgramState& s) {
  for (int n = 0; n < s.PlanWxCount; ++n) {
    const PlanWxEntry& e = s.PlanWx[n];
    out << "  " << e.key;
    for (int k = 1; k < kPlanWxColumns; ++k) out << ' ' << num::str(e.number(k));
    out << '\n';
  }
}

}  // namespace sv
