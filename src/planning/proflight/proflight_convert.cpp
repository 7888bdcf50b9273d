#include "planning/proflight/proflight_convert.h"

#include "planning/plan_file.h"
#include "planning/proflight/pfp_plan.h"
#include "planning/proflight/proflight_detect.h"
#include "planning/proflight/proflight_files.h"
#include "planning/proflight/proflight_weather.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QVariant>

namespace sv {

namespace {

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

std::optional<double> speed_value(const QVariant& v) {
  bool ok = false;
  const double speed = v.toDouble(&ok);
  if (v.isNull() || !ok) return std::nullopt;
  return speed;
}

bool replace_allowed(Context& ctx, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  ctx.state.wx.MsgAnswer = static_cast<int16_t>(
      ctx.box.show(QStringLiteral("The flight plan %1 already exists. Do you want to replace it with the converted "
                                  "ProFlight plan?")
                       .arg(QFileInfo(path).fileName()),
                   QStringLiteral("Proceed?"), Buttons::YesNo, {Icon::None, kNo}));
  return ctx.state.wx.MsgAnswer == kYes;
}

bool mark_converted(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fail(error, QStringLiteral("%1 cannot be read").arg(path));
  const auto marked = pfp_marked_converted(file.readAll());
  if (!marked) return fail(error, QStringLiteral("%1 has no second line").arg(path));
  return text::write_bytes(path, *marked, error);
}

// The plan file as it was before the conversion: its bytes, or nothing when there was none.
std::optional<QByteArray> plan_before(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// Puts the plan file back as it was, so a conversion that failed half-way leaves nothing of itself.
void take_back(const QString& path, const std::optional<QByteArray>& before) {
  if (before) text::write_bytes(path, *before);
  else QFile::remove(path);
}

// The adventure the user asked for: our weather into the module, then the compiler.
bool compile_adventure(Context& ctx, QString* error) {
  if (ctx.zaz.text(Zaz::Text3).isEmpty()) {
    ctx.box.show(QLatin1String(kNoWeatherForAdventure), QLatin1String(kAppTitle), Buttons::Ok);
    return true;
  }
  return ProFlight_Alternates(ctx, error) && ProFlight_Compile(ctx, error);
}

}  // namespace

std::optional<AircraftSpeeds> read_aircraft_speeds(const QString& path, QString* error) {
  const auto refuse = [error](const QString& why) -> std::optional<AircraftSpeeds> {
    fail(error, why);
    return std::nullopt;
  };
  if (!QFileInfo(path).isFile()) return refuse(QStringLiteral("the planner's database %1 is missing").arg(path));
  Database db(path);
  if (!db.ok()) return refuse(db.error());
  QSqlQuery mission = db.query(QStringLiteral("SELECT [Aircraft ID] FROM [Mission Table] ORDER BY [Flight ID]"));
  if (!mission.exec()) return refuse(mission.lastError().text());
  if (!mission.next()) return refuse(QStringLiteral("the planner's database holds no mission"));
  const QString aircraft = mission.value(0).toString();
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
  const auto speeds = read_aircraft_speeds(proflight_database_path(ProFlightSettings::read().fs_dir), error);
  if (!speeds) return Converted::Failed;
  const auto lines = text::read_lines(pfp_path);
  if (!lines) {
    fail(error, QStringLiteral("%1 cannot be read").arg(pfp_path));
    return Converted::Failed;
  }
  const auto plan = convert_pfp_lines(*lines, *speeds, error);
  if (!plan) return Converted::Failed;
  if (!replace_allowed(ctx, fpl)) return Converted::Declined;
  const std::optional<QByteArray> before = plan_before(fpl);
  if (!write_plan_file(fpl, *plan, error)) return Converted::Failed;
  if (!mark_converted(pfp_path, error)) {
    take_back(fpl, before);
    return Converted::Failed;
  }

  ctx.state.wx.MsgAnswer =
      static_cast<int16_t>(ctx.box.show(QLatin1String(kCompileQuestion), QLatin1String(kAppTitle), Buttons::YesNo));
  if (ctx.state.wx.MsgAnswer == kYes && !compile_adventure(ctx, error)) return Converted::Failed;
  return Converted::Done;
}

}  // namespace sv
