// The plan editor's groups that change rows or plan weather: the weather
// builder, the temporary waypoints of the new-navaid group, and SID and STAR
// insertion.
#include "planning/plan_editor.h"

#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/program_state.h"

namespace sv {

void PlanEditor::attach_weather(const WxBuilderForm& form) {
  ProgramState& s = ctx_.state;
  std::optional<WxRow> row;
  if (selected_ >= 0) row = WxRow{rows_.FltPlnLst()[selected_], rows_.PlanLat(selected_), rows_.PlanLon(selected_)};
  const QString refused = attach_plan_wx({s.PlanWx, s.PlanWxCount}, form, s.parms.UOM, row);
  if (!refused.isEmpty()) return show(refused);
  s.wx.MsgAnswer = static_cast<int16_t>(ctx_.box.show(QLatin1String(kAttachDone), QLatin1String(kAttachDoneTitle),
                                                      Buttons::Ok, {Icon::Information, kOk}));
}

void PlanEditor::add_temporary(const NewNavaid& n) { put_temporary(n, rows_.PlanCount()); }

void PlanEditor::insert_temporary(const NewNavaid& n) { put_temporary(n, selected_); }

// A point typed by hand, into the store and the plan but not the table.
void PlanEditor::put_temporary(const NewNavaid& n, int at) {
  if (n.NNType != u"Waypoint") {
    beep();
    return show(QLatin1String(kWaypointOnly));
  }
  if (at < 0) return;  // Insert without a selected row
  const auto pos = navaid_position(n);
  const auto p = pos ? entered_point(n.NNName, *pos) : std::nullopt;
  if (!p || refuse_full(1)) return;
  WaypointStore& store = ctx_.state.waypoints;
  if (store.full()) return show(store_full_message());
  store.append(QStringLiteral("W"), n.NNName, QString(), pos->lat, pos->lon);
  put_rows(at, {*p});
}

// The departure or arrival route's rows; the plan counts as changed.
void PlanEditor::insert_sid_star(SidStarKind kind) {
  const SidStarTarget target{rows_.PlanCount(), [this](int at, const QList<PlanPoint>& points) { put_rows(at, points); }};
  sv::insert_sid_star(ctx_, kind, target);
}

}  // namespace sv
