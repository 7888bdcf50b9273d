/*
 * Records the folder of the executable the user picked, switches the connection on and saves the
 * settings; set_fsclouds_connection keeps the Text6 label and the FsCloudsOn flag in step.
 */
#include "mainwin/fsclouds_locator.h"

#include "mainwin/parms_file.h"
#include "mainwin/settings_form.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

#include <QDir>
#include <QFileInfo>

namespace sv {

void set_fsclouds_connection(Context& ctx, bool on) {
  ctx.zaz.set_text(Zaz::Text6, on ? QStringLiteral("Yes") : QStringLiteral("No"));
  // On is stored as -1 and off as 0, the same pair that Wind is compared with in locate_fsclouds.
  ctx.state.wx.FsCloudsOn = on ? -1 : 0;
}

bool locate_fsclouds(Context& ctx, const QString& sam_path) {
  const QString folder = QDir::toNativeSeparators(QFileInfo(sam_path).absolutePath());
  ctx.zaz.set_text(Zaz::Text7, folder);
  set_fsclouds_connection(ctx, true);
  Parms& p = ctx.state.parms;
  p.WindText = p.Wind == -1 ? QStringLiteral("True") : QStringLiteral("False");
  return save_parms_or_tell(ctx);
}

}  // namespace sv
