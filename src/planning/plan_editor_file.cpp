// The plan editor's Save, Load, Exit and New.
#include "planning/plan_editor.h"

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"

#include <QFileInfo>

namespace sv {

bool PlanEditor::save() {
  const auto path = ctx_.files.save_file(ctx_.folder.dir(), QLatin1String(kPlanSaveFilter));
  if (!path) return false;
  const ProgramState& s = ctx_.state;
  PlanFile plan;
  plan.points = rows_.points();
  // Only the first PlanWxCount weather entries are saved. The count is clamped to 0 through
  // kPlanWxEntries, so a count out of range never reads past PlanWx.
  for (int d = 0; d < std::clamp<int>(s.PlanWxCount, 0, kPlanWxEntries); ++d) plan.weather.append(s.PlanWx[d]);
  QString error;
  // write_plan_file refuses a plan that would not read back the same before it touches any file.
  // On failure the editor's saved and changed state stay as they were.
  if (!write_plan_file(*path, plan, &error)) {
    ctx_.box.show(QStringLiteral("The flight plan could not be saved: %1. An earlier file of that name is kept as it "
                                 "was.")
                      .arg(error),
                  QStringLiteral("Error!"), Buttons::Ok);
    return false;
  }
  // With saved_ set to 1, may_exit lets the program close without asking, even while changed_ is
  // still true.
  saved_ = 1;
  emit stateChanged();
  return true;
}

// The whole file is read and checked first: a faulty one changes nothing.
// The plan's weather replaces the editor's (a plan without weather has none),
// so no entry of another plan is saved with this one.
bool PlanEditor::load() {
  const auto path = ctx_.files.open_file(ctx_.folder.dir(), QLatin1String(kPlanLoadFilter));
  if (!path) return false;
  const PlanRead read = read_plan_file(*path);
  if (!read.ok()) {
    ctx_.box.show(QStringLiteral("The flight plan %1 cannot be loaded: %2. The plan being edited is unchanged.")
                      .arg(QFileInfo(*path).fileName(), read.message()),
                  QStringLiteral("Error!"), Buttons::Ok);
    return false;
  }
  ProgramState& s = ctx_.state;
  rows_.clear();
  rows_.insert(0, read.plan.points);
  // The reader allows at most kPlanWxEntries weather entries, so this copy always fits in PlanWx.
  // Any entries past the new count stay in the array, but PlanWxCount no longer counts them.
  std::copy(read.plan.weather.cbegin(), read.plan.weather.cend(), s.PlanWx.begin());
  s.PlanWxCount = static_cast<int16_t>(read.plan.weather.size());
  // An ATC record field lands only in a slot whose same field is still free, as fill_atc_slots
  // describes.
  fill_atc_slots(s.PlanAtc, read.plan.atc);
  selected_ = -1;
  // After a load no row is selected and changed_ is false, so leaving the program straight away
  // raises no question.
  changed_ = false;
  emit rowsChanged();
  emit selectionChanged();
  emit stateChanged();
  return true;
}

bool PlanEditor::may_exit() {
  // Otherwise the answer is kept in MsgAnswer, and only Yes lets the program close.
  if (!changed_ || saved_ == 1) return true;
  ProgramState& s = ctx_.state;
  s.wx.MsgAnswer = static_cast<int16_t>(
      ctx_.box.show(QLatin1String(kExitQuestion), QLatin1String(kAppTitle), Buttons::YesNo));
  return s.wx.MsgAnswer == kYes;
}

bool PlanEditor::confirm_new() {
  ProgramState& s = ctx_.state;
  s.wx.MsgAnswer = static_cast<int16_t>(
      ctx_.box.show(QLatin1String(kNewQuestion), QStringLiteral("Proceed?"), Buttons::YesNo, {Icon::None, kNo}));
  return s.wx.MsgAnswer == kYes;
}

}  // namespace sv
