#include "mainwin/fsclouds_locator.h"

#include "mainwin/parms_file.h"
#include "mainwin/settings_form.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

#include <QDir>
#include <QFileInfo>

namespace sv {

bool locate_fsclouds(Context& ctx, const QString& sam_path) {
  const QString folder = QDir::toNativeSeparators(QFileInfo(sam_path).absolutePath());
  ctx.zaz.set_text(Zaz::Text7, folder);
  ctx.zaz.set_text(Zaz::Text6, QStringLiteral("Yes"));
  ctx.state.wx.FsCloudsOn = -1;
  Parms& p = ctx.state.parms;
  p.WindText = p.Wind == -1 ? QStringLiteral("True") : QStringLiteral("False");
  return write_parms_or_tell(ctx);
}

}  // namespace sv
