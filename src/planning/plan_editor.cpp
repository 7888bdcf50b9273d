// The plan editor's boxes, search and row editing.
#include "planning/plan_editor.h"

#include "planning/wps_search.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/wps_coords.h"

namespace sv {

PlanEditor::PlanEditor(Context& ctx, QObject* parent) : QObject(parent), ctx_(ctx) {
  texts_[AltHld] = QStringLiteral("0");
  texts_[Speed] = QStringLiteral("0");
  texts_[WDST] = QStringLiteral("50");
  ctx_.state.PlanWxCount = 0;
}

void PlanEditor::set_text(Field f, const QString& value) {
  texts_[f] = value;
  emit textChanged(f);
  bool& enabled = f == FWP ? find_enabled_ : next_enabled_;
  if ((f == FWP || f == FWAYP) && !enabled) {
    enabled = true;
    emit stateChanged();
  }
}

void PlanEditor::select_row(int row) {
  selected_ = row >= 0 && row < rows_.PlanCount() ? row : -1;
  emit selectionChanged();
}

void PlanEditor::show(const QString& text) { ctx_.box.show(text, QLatin1String(kAppTitle), Buttons::Ok); }

void PlanEditor::mark_changed() {
  changed_ = true;
  saved_ = 0;
  emit rowsChanged();
  emit stateChanged();
}

bool PlanEditor::refuse_full(int needed) {
  if (rows_.room() >= needed) return false;
  show(full_plan_message());
  return true;
}

void PlanEditor::put_rows(int at, const QList<PlanPoint>& points) {
  rows_.insert(at, points);
  mark_changed();
}

// A row of the name and position with the altitude and speed boxes; nothing
// when a box holds no number a row can keep.
std::optional<PlanPoint> PlanEditor::entered_point(const QString& name, LatLon pos) const {
  const auto alt = num::parse(texts_[AltHld]);
  const auto spd = num::parse(texts_[Speed]);
  const auto whole_alt = alt ? num::to_int32(*alt) : std::nullopt;
  if (!whole_alt || !spd || !num::to_int32(*spd)) return std::nullopt;
  return PlanPoint{name, pos.lat, pos.lon, texts_[AltHld], texts_[Speed], double(*whole_alt), *spd};
}

// The row the last search left current, with the boxes.
std::optional<PlanPoint> PlanEditor::found_point() const {
  const auto& row = ctx_.state.wps.current;
  const auto pos = row ? wps_position(*row) : std::nullopt;
  return pos ? entered_point(row->Name, *pos) : std::nullopt;
}

void PlanEditor::find() {
  WpsCursor& cursor = ctx_.state.wps;
  wps_open(cursor);
  QString error;
  switch (wps_find_first(ctx_.folder, cursor, texts_[FWP], &error)) {
    case WpsFind::Found: set_text(FWAYP, wps_match_text(*cursor.current)); break;
    case WpsFind::NotFound: set_text(FWAYP, QStringLiteral("Not Found")); break;
    case WpsFind::Failed: show(QStringLiteral("The navigation table cannot be searched: %1").arg(error)); break;
  }
}

void PlanEditor::find_next() {
  ctx_.hooks.hourglass(true);
  WpsCursor& cursor = ctx_.state.wps;
  switch (wps_find_next(ctx_.folder, cursor)) {
    case WpsFind::Found: set_text(FWAYP, wps_match_text(*cursor.current)); break;
    case WpsFind::NotFound: set_text(FWAYP, QStringLiteral("Not Found")); break;
    case WpsFind::Failed: break;  // ends quietly
  }
  ctx_.hooks.hourglass(false);
}

void PlanEditor::set_depart() { set_end(Depart, depart_); }

void PlanEditor::set_arrival() { set_end(Arrive, arrive_); }

// The found point becomes the departure or the arrival: its name in the box.
void PlanEditor::set_end(Field box, LatLon& end) {
  const auto& row = ctx_.state.wps.current;
  const auto pos = row ? wps_position(*row) : std::nullopt;
  if (!pos) return;
  end = *pos;
  set_text(box, row->Name);
}

void PlanEditor::add() {
  const auto p = found_point();
  if (!p || refuse_full(1)) return;
  put_rows(rows_.PlanCount(), {*p});
}

void PlanEditor::insert() {
  if (selected_ < 0) return;
  const auto p = found_point();
  if (!p || refuse_full(1)) return;
  put_rows(selected_, {*p});
}

void PlanEditor::replace() {
  if (selected_ < 0) return;
  const auto p = found_point();
  if (!p) return;
  rows_.replace(selected_, *p);
  mark_changed();
}

void PlanEditor::remove() {
  if (selected_ < 0) return;
  rows_.remove(selected_);
  selected_ = -1;
  mark_changed();
  emit selectionChanged();
}

void PlanEditor::clear() {
  rows_.clear();
  selected_ = -1;
  changed_ = true;  // the list changed; whether the plan was saved stays as it was
  emit rowsChanged();
  emit selectionChanged();
  emit stateChanged();
}

void PlanEditor::modify_alt() { modify(AltHld, &PlanRows::set_alt); }

void PlanEditor::modify_speed() { modify(Speed, &PlanRows::set_spd); }

// The selected row takes the box's text. A text that is no number leaves the
// row as it was: a plan line must hold numbers, or the saved file could not
// be read again.
void PlanEditor::modify(Field box, void (PlanRows::*set)(int, const QString&, int32_t)) {
  if (selected_ < 0) return;
  const auto value = num::parse(texts_[box]);
  const auto whole = value ? num::to_int32(*value) : std::nullopt;
  if (!whole) return show(QStringLiteral("Invalid entry."));
  (rows_.*set)(selected_, texts_[box], *whole);
  mark_changed();
}

// The first and last rows go aside so that a SID and a STAR can be put
// between them, and come back around whatever the plan holds then. They keep
// their own texts, a Mach speed included.
void PlanEditor::swap_ends() {
  if (!aside_) {
    const int last = rows_.PlanCount() - 1;
    if (last < 1) return;  // a first and a distinct last row are needed
    aside_ = SetAside{rows_.point(0), rows_.point(last)};
    rows_.remove(last);
    rows_.remove(0);
  } else {
    if (refuse_full(2)) return;
    rows_.insert(0, aside_->first);
    rows_.insert(rows_.PlanCount(), aside_->last);
    aside_.reset();
  }
  selected_ = -1;
  mark_changed();
  emit selectionChanged();
}

}  // namespace sv
