/*
 * Saves the current route to a plan file and loads a plan file back into the route, its ATC slots
 * and, optionally, its custom weather. Load resets the ATC state and ratings before the file
 * dialog, turns a ProFlight .pfp into a converted .fpl, and reads and checks the whole plan. Only
 * then does it ask about weather, take the file slot when weather is wanted, and change the route.
 * Career mask mode, where ATCon is -1 and ATC_Mask is 1, asks first and always sends the plan.
 */
#include "mainwin/plan_commands.h"

#include "mainwin/route_commands.h"
#include "mainwin/switch_toggles.h"
#include "planning/plan_file.h"
#include "planning/proflight/proflight_convert.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/file_slot.h"
#include "shared/hooks.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/zaz.h"
#include "weather/plan_wx_import.h"

#include <QFileInfo>

namespace sv {

namespace {

const QString kProceed = QStringLiteral("Proceed?");

bool career_mask(const Context& ctx) { return ctx.state.parms.ATCon == -1 && ctx.state.parms.ATC_Mask == 1; }

void error_box(Context& ctx, const QString& text) { ctx.box.show(text, QStringLiteral("Error!"), Buttons::Ok); }

// The route as the lists show it, with the weather it was loaded with.
PlanFile route_plan(const Context& ctx) {
  const Route& r = ctx.state.route;
  const Zaz& zaz = ctx.zaz;
  PlanFile plan;
  // Uses the shorter of the stored route and the rows the lists show, so neither set of indexes
  // runs past its end.
  const int rows = std::min(r.RouteCount, zaz.RouteRows());
  for (int i = 0; i < rows; ++i)
    plan.points.append({zaz.WaypLst()[i], r.RouteLat[i], r.RouteLon[i], zaz.AltLst()[i], zaz.SpdLst()[i],
                        r.RouteAlt[i], r.RouteSpd[i]});
  // The weather saved is RouteWx, kept from the last loaded plan, not the current weather.
  plan.weather = ctx.state.RouteWx;
  return plan;
}

void take_weather(Context& ctx, const QList<PlanWxEntry>& weather) {
  ProgramState& s = ctx.state;
  // A PlanWxLoaded of -1 is what makes load_plan end with import_plan_wx instead of
  // Load_Waypoints. PlanWx must have room for every entry copied.
  s.PlanWxLoaded = -1;
  std::copy(weather.cbegin(), weather.cend(), s.PlanWx.begin());
  s.PlanWxCount = static_cast<int16_t>(weather.size());
  // The next closest-station check starts a transition to the plan's weather.
  ctx.zaz.set_text(Zaz::LastStation, QString());
  // A Text8 of "0" marks the waypoint store as not loaded, the state waypoint_store_check asks
  // about.
  ctx.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
}

// The plan of the chosen file; nothing (after the message) when it cannot be used.
std::optional<PlanFile> checked_plan(Context& ctx, const QString& path) {
  PlanRead read = read_plan_file(path);
  QString fault = read.ok() ? QString() : read.message();
  // A file that reads without error but holds no points is still refused, with its own message.
  if (fault.isEmpty() && read.plan.points.isEmpty()) fault = QStringLiteral("the file holds no plan line");
  if (fault.isEmpty()) return std::move(read.plan);
  error_box(ctx, QStringLiteral("The flight plan %1 cannot be loaded: %2. The route and the weather are unchanged.")
                     .arg(QFileInfo(path).fileName(), fault));
  return std::nullopt;
}

// The file the Load reads: the chosen one, or the plan file a planner's plan
// (".pfp") is converted into; nothing when there is none to read.
std::optional<QString> plan_to_read(Context& ctx, const QString& chosen) {
  const QFileInfo file(chosen);
  // The suffix test ignores case, so ".PFP" is converted too. Any other file is read as chosen.
  if (file.suffix().compare(QLatin1String("pfp"), Qt::CaseInsensitive) != 0) return chosen;
  ProFlightLink& link = ctx.state.proflight;
  // The converted plan goes into the program folder under the .pfp's base name; for example,
  // trip.pfp becomes trip.fpl there.
  link.ProFlightFpl = ctx.folder.path(file.completeBaseName() + QStringLiteral(".fpl"));
  QString error;
  switch (ProFlight_Convert(ctx, chosen, &error)) {
    case Converted::Done: return link.ProFlightFpl;
    // The user declined the conversion, so no error box is shown.
    case Converted::Declined: return std::nullopt;
    case Converted::Failed: break;
  }
  error_box(ctx, QStringLiteral("The ProFlight plan %1 could not be converted: %2.").arg(QFileInfo(chosen).fileName(), error));
  return std::nullopt;
}

}  // namespace

bool save_plan(Context& ctx) {
  const auto path = ctx.files.save_file(ctx.folder.dir(), QLatin1String(kPlanSaveFilter));
  if (!path) return false;
  QString error;
  if (write_plan_file(*path, route_plan(ctx), &error)) return true;
  error_box(ctx, QStringLiteral("The flight plan could not be saved: %1. An earlier file of that name is kept as it "
                                "was.")
                     .arg(error));
  return false;
}

bool load_plan(Context& ctx, bool planner_plans) {
  ProgramState& s = ctx.state;
  if (career_mask(ctx)) {
    s.wx.MsgAnswer = static_cast<int16_t>(
        ctx.box.show(QLatin1String(kLoadInCareerMaskQuestion), kProceed, Buttons::YesNo, {Icon::None, kNo}));
    if (s.wx.MsgAnswer == kNo) return false;
  }
  // A new plan is a new ATC flight, also when no file is chosen.
  s.atc.AtcState = 0;
  s.ratings.HdgRating = s.ratings.AltRating = s.ratings.SpdRating = s.ratings.MiscRating = 0;
  s.PlanWxLoaded = 0;
  s.AdventureStarted = 0;

  const bool proflight = s.ProFlightMode == 1;
  // In ProFlight mode the right button shows only .pfp files from the planner's folder. Otherwise
  // the program folder is shown with .fpl files, plus .pfp files in ProFlight mode.
  const auto chosen = ctx.files.open_file(
      proflight && planner_plans ? s.proflight.ProFlightDir : ctx.folder.dir(),
      QLatin1String(!proflight ? kPlanOpenFilter : planner_plans ? kProFlightPlanFilter : kPlanOrProFlightFilter));
  if (!chosen) return false;
  // PlanTitle is set from the chosen name even when conversion or reading fails next.
  s.PlanTitle = QFileInfo(*chosen).fileName();
  const auto path = plan_to_read(ctx, *chosen);
  if (!path) return false;
  const std::optional<PlanFile> plan = checked_plan(ctx, *path);
  if (!plan) return false;

  bool with_weather = false;
  if (!plan->weather.isEmpty()) {
    s.wx.MsgAnswer = static_cast<int16_t>(
        ctx.box.show(QLatin1String(kCustomWeatherQuestion), kProceed, Buttons::YesNo, {Icon::Information, kNo}));
    with_weather = s.wx.MsgAnswer == kYes;
  }
  // The weather import yields while it works: no other import may start inside it.
  std::unique_ptr<FileSlot::Hold> hold;
  // The slot is taken only when weather is wanted, and held until load_plan returns, so it also
  // covers import_plan_wx.
  if (with_weather && !(hold = ctx.slot.try_take())) {
    error_box(ctx, QStringLiteral("The flight plan can't be loaded because another Skyvane operation is in process. "
                                  "Please try again in a few moments."));
    return false;
  }

  if (with_weather) take_weather(ctx, plan->weather);
  if (career_mask(ctx)) ctx.hooks.show_career_mask();
  put_route(ctx, plan->points);
  s.leg.ActiveDist = 0;
  s.leg.NextDist = 0;
  s.PlanAtc = {};
  fill_atc_slots(s.PlanAtc, plan->atc);
  s.RouteWx = plan->weather;

  // Quick Send is skipped in career mask mode, which sends below with AP update off. Here AP
  // update is switched on only while AdventureStarted is 0.
  if (s.parms.QSend == u"True" && !career_mask(ctx)) {
    send_route(ctx);
    set_ap_update(ctx.zaz, s.AdventureStarted == 0);
    set_auto_switch(ctx.zaz, true);
  }
  if (career_mask(ctx)) {
    send_route(ctx);
    set_ap_update(ctx.zaz, false);
  }
  // take_weather sets -1 after the reset to 0 above, so the import runs only when this load took
  // the plan's weather.
  if (s.PlanWxLoaded == -1) import_plan_wx(ctx);
  else ctx.hooks.Load_Waypoints();
  return true;
}

}  // namespace sv
