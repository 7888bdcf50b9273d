/*
 * Carries out Settings choices that reach the shared state and the waypoint loading. Each Yes/No
 * answer is stored in MsgAnswer. A region file is read and checked before its name goes into
 * CustomDB; region choices and accepted files end in reload_offer, which on Yes runs the caller's
 * save, writes "0" into Text8 and calls Load_Waypoints.
 */
#include "mainwin/settings_actions.h"

#include "planning/region_file.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"

#include <QFileInfo>

namespace sv {

void ask_career_mask(Context& ctx) {
  const int answer = ctx.box.show(QLatin1String(kCareerMaskQuestion), QStringLiteral("ATC"), Buttons::YesNo, {Icon::Question, kNo});
  ctx.state.wx.MsgAnswer = static_cast<int16_t>(answer);
  // The default button is No, and only Yes sets the mask.
  ctx.state.parms.ATC_Mask = answer == kYes ? 1 : 0;
}

void reload_offer(Context& ctx, const std::function<void()>& save) {
  const int answer = ctx.box.show(QLatin1String(kReloadOffer), QStringLiteral("Proceed?"), Buttons::YesNo, {Icon::Question, kNo});
  ctx.state.wx.MsgAnswer = static_cast<int16_t>(answer);
  if (answer != kYes) return;
  save();
  ctx.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
  ctx.hooks.Load_Waypoints();
}

void region_option_released(Context& ctx, int wayp, const std::function<void()>& save) {
  if (wayp == 3) ctx.state.parms.CustomDB = QStringLiteral("0");
  // The offer appears only while Text8 reads "1".
  if (ctx.zaz.text(Zaz::Text8) == u"1") reload_offer(ctx, save);
}

bool apply_region_file(Context& ctx, const QString& path, const std::function<void(const QString&)>& show_name,
                       const std::function<void()>& save) {
  const auto lines = text::read_lines(path);
  // A file with fewer than 16 lines fails before show_name runs.
  if (!lines || lines->size() < 16) return false;
  const QString name = QFileInfo(path).fileName();
  show_name(name);
  // By now show_name has already had the name; a bad line still leaves CustomDB unchanged.
  if (!read_region_lines(*lines, ctx.state.region)) return false;
  ctx.state.parms.CustomDB = name;
  reload_offer(ctx, save);
  return true;
}

}  // namespace sv
