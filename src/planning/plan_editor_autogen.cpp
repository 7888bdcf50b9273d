// The plan editor's "Auto-Generate": checks, the waypoint store question,
// and the generated route put into the rows.
#include "planning/plan_editor.h"

#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

namespace {

const QString kProceed = QStringLiteral("Proceed?");
constexpr auto kGenerateFailed =
    "An error occured while Auto-generating your flight plan.  You may be trying to Auto-generate a plan from "
    "waypoints that do not exist in memory.  Please make sure the database region specified in Settings includes "
    "your arrival and departure points.  If you have a custom region file loaded make sure its boundaries are "
    "correct.";

}  // namespace

bool PlanEditor::auto_generate_checked() {
  QString refused;
  if (texts_[Depart].isEmpty()) refused = QStringLiteral("Invalid entry in Depart box.");
  else if (texts_[Arrive].isEmpty()) refused = QStringLiteral("Invalid entry in Arrive box.");
  else if (!types_.any())
    refused = QStringLiteral("You must have at least one waypoint type selected to auto-generate a flight plan.");
  else if (ctx_.state.parms.Wayp == 3)
    refused = QStringLiteral(
        "Incorrect database entry detected. You can't Auto-generate a plan with 'None' selected for database access "
        "in the Skyvane 98 settings. Go into Settings and change Database Access.");
  if (refused.isEmpty()) return true;
  show(refused);
  return false;
}

// Loads the waypoint store first when it must be, with the user's consent.
bool PlanEditor::waypoints_ready() {
  if (ctx_.zaz.text(Zaz::Text8) != u"0") return true;
  int16_t& answer = ctx_.state.wx.MsgAnswer;
  answer = static_cast<int16_t>(ctx_.box.show(
      QStringLiteral("Waypoints are not yet loaded. Waypoints need be loaded so you can Auto-generate a flight "
                     "plan. Press Cancel to not load waypoints and to exit Auto-Generate."),
      kProceed, Buttons::OkCancel));
  if (answer == kCancel) return false;
  ctx_.hooks.Load_Waypoints();
  answer = static_cast<int16_t>(
      ctx_.box.show(QStringLiteral("Waypoints now loaded. Do you want to proceed with Auto-generating your flight plan?"),
                    kProceed, Buttons::YesNo));
  return answer == kYes;
}

// The rows generated so far stay; the departure keeps its name and its own
// position, so the next run starts from the departure again.
void PlanEditor::auto_generate_failed(LatLon depart) {
  depart_ = depart;
  ctx_.hooks.hourglass(false);
  ctx_.state.wx.MsgAnswer =
      static_cast<int16_t>(ctx_.box.show(QLatin1String(kGenerateFailed), QStringLiteral("Error!"), Buttons::Ok));
}

// The old rows stay until the generation starts: a refusal or a Cancel at
// the store question leaves the plan as it was.
void PlanEditor::auto_generate() {
  if (!auto_generate_checked() || !waypoints_ready()) return;

  ctx_.hooks.hourglass(true);
  set_text(FWAYP, QString());
  next_enabled_ = false;  // Next and the two Set buttons wait for the next search
  const LatLon depart = depart_;
  rows_.clear();
  rows_.insert(0, PlanPoint{texts_[Depart], depart.lat, depart.lon, QStringLiteral("0"), QStringLiteral("0"), 0, 0});
  selected_ = -1;
  changed_ = true;
  emit rowsChanged();
  emit selectionChanged();
  emit stateChanged();

  const QString wdst = texts_[WDST];
  QString checked = wdst;
  const auto step = auto_generate_step(checked);
  if (checked != wdst) set_text(WDST, checked);
  const auto sample = entered_point(QString(), {});
  if (!step || !sample) return auto_generate_failed(depart);

  const GeneratedRoute route = generate_route(ctx_.state.waypoints, depart, arrive_, *step, types_, ctx_.yield);
  QList<PlanPoint> points;
  for (const GeneratedPoint& p : route.points) {
    PlanPoint row = *sample;
    row.name = p.name;
    row.lat = p.pos.lat;
    row.lon = p.pos.lon;
    points.append(row);
  }
  if (!route.failed) {
    PlanPoint arrival = *sample;
    arrival.name = texts_[Arrive];
    arrival.lat = arrive_.lat;
    arrival.lon = arrive_.lon;
    points.append(arrival);
  }
  rows_.insert(rows_.PlanCount(), points);
  emit rowsChanged();
  if (route.failed) return auto_generate_failed(depart);

  // The probe ends on the last route point; both names are spent.
  if (!route.points.isEmpty()) depart_ = route.points.last().pos;
  ctx_.hooks.hourglass(false);
  set_text(Arrive, QString());
  set_text(Depart, QString());
}

}  // namespace sv
