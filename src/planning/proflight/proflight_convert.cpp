/*
 * Turns an outside planner's plan into our plan file and may then compile the adventure.
 * ProFlight_Convert reads the aircraft's speeds from the planner's database, reads and converts
 * the .pfp lines, and asks before replacing an existing plan file. It then writes the plan and the
 * converted mark together and asks whether to compile. A failure returns Failed with its reason in
 * `error`, and a "No" to replacing returns Declined. Both questions leave their answer in
 * state.wx.MsgAnswer.
 */
#include "planning/proflight/proflight_convert.h"

#include "planning/plan_file.h"
#include "planning/proflight/pfp_plan.h"
#include "planning/proflight/proflight_detect.h"
#include "planning/proflight/proflight_files.h"
#include "planning/proflight/proflight_weather.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/failure.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"

#include <QFileInfo>
#include <QSqlError>
#include <QVariant>

namespace sv {

namespace {

// A NULL or non-numeric value gives nothing, so a missing speed refuses instead of becoming 0.
std::optional<double> speed_value(const QVariant& v) {
  bool ok = false;
  const double speed = v.toDouble(&ok);
  if (v.isNull() || !ok) return std::nullopt;
  return speed;
}

bool replace_allowed(Context& ctx, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  // The question's default button is No.
  ctx.state.wx.MsgAnswer = static_cast<int16_t>(
      ctx.box.show(QStringLiteral("The flight plan %1 already exists. Do you want to replace it with the converted "
                                  "ProFlight plan?")
                       .arg(QFileInfo(path).fileName()),
                   QStringLiteral("Proceed?"), Buttons::YesNo, {Icon::None, kNo}));
  return ctx.state.wx.MsgAnswer == kYes;
}

// Writes the converted plan and marks the outside plan as converted, both or
// neither: both are written out in full before either goes into place. The
// mark goes first, because its old bytes are at hand to put it back should the
// plan file then refuse its place; the plan file is never read nor removed.
bool save_conversion(const QString& fpl, const PlanFile& plan, const QString& pfp, QString* error) {
  // The plan is checked before any file is read or staged.
  if (const QString fault = plan_file_fault(plan); !fault.isEmpty()) return fail(error, fault);
  const std::optional<QByteArray> pfp_before = text::read_file(pfp, error);
  if (!pfp_before) return false;
  // The marked bytes come from the file as it is now; pfp_before keeps the unmarked bytes for a
  // restore.
  const auto marked = pfp_marked_converted(*pfp_before);
  if (!marked) return fail(error, QStringLiteral("%1 has no second line").arg(pfp));
  text::StagedFile staged_fpl(fpl, text::encode_lines(plan_file_lines(plan)));
  // Here the plan is only staged, not yet in place, so a failure leaves both files untouched.
  if (!staged_fpl.ready()) return fail(error, staged_fpl.error());
  text::StagedFile staged_pfp(pfp, *marked);
  if (!staged_pfp.commit()) return fail(error, staged_pfp.error());
  // When the plan cannot take its place, the original .pfp bytes are written back. A failed
  // restore is added to the reason.
  if (staged_fpl.commit()) return true;
  QString why = staged_fpl.error();
  if (QString restore; !text::write_bytes(pfp, *pfp_before, &restore))
    why += QStringLiteral("; the mark on %1 could not be taken back: %2").arg(pfp, restore);
  return fail(error, why);
}

// The adventure the user asked for: our weather into the module, then the compiler.
bool compile_adventure(Context& ctx, QString* error) {
  // Empty Text3 means no weather. The message is shown and true is returned, so the conversion
  // still ends as Done without compiling.
  if (ctx.zaz.text(Zaz::Text3).isEmpty()) {
    ctx.box.show(QLatin1String(kNoWeatherForAdventure), QLatin1String(kAppTitle), Buttons::Ok);
    return true;
  }
  // The compiler runs only after the alternates succeed.
  return ProFlight_Alternates(ctx, error) && ProFlight_Compile(ctx, error);
}

}  // namespace

std::optional<AircraftSpeeds> read_aircraft_speeds(const QString& path, QString* error) {
  const auto refuse = [error](const QString& why) -> std::optional<AircraftSpeeds> {
    fail(error, why);
    return std::nullopt;
  };
  if (!QFileInfo(path).isFile()) return refuse(QStringLiteral("the planner's database %1 is missing").arg(path));
  // Only read: a write (even the journal's) would leave files beside the planner's own.
  Database db(path, Database::Access::ReadOnly);
  if (!db.ok()) return refuse(db.error());
  // The first mission by Flight ID picks the aircraft, and later missions are ignored.
  QSqlQuery mission = db.query(QStringLiteral("SELECT [Aircraft ID] FROM [Mission Table] ORDER BY [Flight ID]"));
  if (!mission.exec()) return refuse(mission.lastError().text());
  if (!mission.next()) return refuse(QStringLiteral("the planner's database holds no mission"));
  const QString aircraft = mission.value(0).toString();
  // The first query is finished before the second one runs on the same database.
  mission.finish();
  QSqlQuery info = db.query(QStringLiteral(
      "SELECT [Climb Speed], [Cruise Speed], [Descent Speed] FROM [Aircraft Information] WHERE AircraftName = ?"));
  info.addBindValue(aircraft);
  if (!info.exec()) return refuse(info.lastError().text());
  if (!info.next()) return refuse(QStringLiteral("the planner's database has no aircraft \"%1\"").arg(aircraft));
  const auto climb = speed_value(info.value(0));
  const auto cruise = speed_value(info.value(1));
  const auto descent = speed_value(info.value(2));
  if (!climb || !cruise || !descent)
    return refuse(QStringLiteral("a speed of the aircraft \"%1\" has no value").arg(aircraft));
  return AircraftSpeeds{*climb, *cruise, *descent};
}

Converted ProFlight_Convert(Context& ctx, const QString& pfp_path, QString* error) {
  const QString fpl = ctx.state.proflight.ProFlightFpl;
  // The database path comes from fs_dir, read from the settings on each call.
  const auto speeds = read_aircraft_speeds(proflight_database_path(ProFlightSettings::read().fs_dir), error);
  if (!speeds) return Converted::Failed;
  const auto lines = text::read_lines(pfp_path, error);
  if (!lines) return Converted::Failed;
  const auto plan = convert_pfp_lines(*lines, *speeds, error);
  if (!plan) return Converted::Failed;
  // The question comes only after a successful conversion, so a bad file never prompts.
  if (!replace_allowed(ctx, fpl)) return Converted::Declined;
  if (!save_conversion(fpl, *plan, pfp_path, error)) return Converted::Failed;

  ctx.state.wx.MsgAnswer =
      static_cast<int16_t>(ctx.box.show(QLatin1String(kCompileQuestion), QLatin1String(kAppTitle), Buttons::YesNo));
  // A compile failure returns Failed even though both files have already been written.
  if (ctx.state.wx.MsgAnswer == kYes && !compile_adventure(ctx, error)) return Converted::Failed;
  return Converted::Done;
}

}  // namespace sv
