#include "driver/command_steps.h"

#include <QFileInfo>

#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"

namespace sv {

QString resolve_file(const Context& ctx, const QString& arg) {
  const QFileInfo there(arg);
  if (!there.exists() && there.fileName() == arg) return ctx.folder.path(arg);
  return there.absoluteFilePath();
}

std::optional<ImportOutcome> import_report_file(Context& ctx, const QString& path) {
  ctx.state.wx.WxFile = path;
  ctx.state.wx.AutoWx = -1;
  const std::optional<ImportOutcome> outcome = update_weather(ctx);
  ctx.state.wx.AutoWx = 0;
  return outcome;
}

void print_plan_weather(QTextStream& out, std::span<const PlanWxEntry> entries) {
  for (const PlanWxEntry& e : entries) {
    out << "  " << e.key;
    for (int k = 1; k < kPlanWxColumns; ++k) out << ' ' << num::str(e.number(k));
    out << '\n';
  }
}

}  // namespace sv
