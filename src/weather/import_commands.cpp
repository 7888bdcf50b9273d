#include "weather/import_commands.h"

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/zaz.h"
#include "weather/fix_metar_file.h"
#include "weather/import_store.h"
#include "weather/sa_import.h"

#include <QFileInfo>

namespace sv {

namespace {

// After an import that loaded something: the next closest-station check
// sends the new weather also when the station stays the same, and the
// waypoint store is rebuilt. The decision rests on this run's own outcome: a
// stale No left in MsgAnswer by an earlier import must not keep an automatic
// import's stations out of the store.
void after_import(Context& ctx, const ImportOutcome& outcome) {
  if (outcome.nothing_loaded()) return;
  ctx.zaz.set_text(Zaz::LastStation, QString());
  ctx.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
  ctx.hooks.Load_Waypoints();
}

}  // namespace

void load_metar(Context& ctx) {
  const auto path = ctx.files.open_file(ctx.folder.dir(), QStringLiteral("METAR Weather (*.txt)|*.txt"));
  if (!path) return;
  ctx.zaz.set_text(Zaz::all_zaz, *path);
  ctx.zaz.set_text(Zaz::Label19, QFileInfo(*path).fileName());
}

std::optional<ImportOutcome> update_weather(Context& ctx) {
  ctx.hooks.hourglass(true);
  const auto run = [&]() -> std::optional<ImportOutcome> {
    if (ctx.zaz.text(Zaz::all_zaz).isEmpty() && ctx.state.wx.AutoWx == 0) {
      ctx.box.show(QStringLiteral("You must select a file."), QString(), Buttons::Ok);
      return std::nullopt;
    }
    // Said before the report file is read (and perhaps repaired): the import
    // could not store what it reads.
    if (!ctx.folder.writable()) return database_error(ctx, ctx.folder.read_only_text());
    ImportOutcome outcome;
    if (ctx.zaz.sa_format) {
      outcome = import_sa(ctx).outcome;
    } else {
      QString error;
      if (!fix_metar_file(ctx, &error)) {
        report_file_error(ctx, error);
        return std::nullopt;
      }
      outcome = import_metar(ctx);
    }
    after_import(ctx, outcome);
    return outcome;
  };
  const std::optional<ImportOutcome> outcome = run();
  ctx.hooks.hourglass(false);
  return outcome;
}

ImportOutcome use_last_weather(Context& ctx) {
  ctx.hooks.hourglass(true);
  ctx.state.wx.UseLastWx = 1;
  const ImportOutcome outcome = import_metar(ctx);
  ctx.state.wx.UseLastWx = 0;
  after_import(ctx, outcome);
  ctx.hooks.hourglass(false);
  return outcome;
}

}  // namespace sv
