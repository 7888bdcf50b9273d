// The GPS window's checklist row: "Checklists" (later "Previous"), "Next",
// "Repeat" and "Close". A line is shown through ZAZ.Timer9, which speaks it
// with the voice on and scrolls it; while it or a message is in line 1 only
// the hiding of the row acts.
#include "gpsatc/atc_scroll.h"
#include "gpsatc/gps2.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"

#include <algorithm>

namespace sv {

namespace {
constexpr int kChecklistScrollMs = 50;
}  // namespace

void Gps2::LoadChecklist() {
  // A file that cannot be read leaves the items as they are; nothing is told.
  const auto lines = text::read_lines(ctx_.folder.path(QLatin1String(kChecklistFile)));
  if (!lines) return;
  const qsizetype n = std::min<qsizetype>(lines->size(), kChecklistItems);
  for (qsizetype i = 0; i < n; ++i) ChecklistItems[size_t(i)] = lines->at(i);
}

void Gps2::show_checklist_item() {
  labels_.set_caption(GpsLabels::Label1, scroll_line(ChecklistItems[size_t(ChecklistIndex)]));
  scroll_.Timer9().start(kChecklistScrollMs);
}

void Gps2::set_checklist_row(bool shown) {
  labels_.set_fore(GpsLabels::Label14, shown ? kGpsBright : kGpsBlack);
  for (auto id : {GpsLabels::Label9, GpsLabels::Label10, GpsLabels::Label15}) labels_.set_visible(id, shown);
}

void Gps2::checklist_MouseUp(GpsLabels::Id id, int button) {
  const bool line_busy = scroll_.line_busy();
  switch (id) {
    case GpsLabels::Label9:
      if (labels_.caption(GpsLabels::Label9) == u"Checklists") {
        if (button == kGpsRight) {
          set_checklist_row(false);
          return;
        }
        if (line_busy) return;
        if (ChecklistItems[0].isEmpty()) LoadChecklist();
        for (auto row : {GpsLabels::Label10, GpsLabels::Label14, GpsLabels::Label15}) labels_.set_visible(row, true);
      }
      if (line_busy) return;
      ChecklistIndex = int16_t(std::max(0, ChecklistIndex - 1));
      if (!ChecklistItems[size_t(ChecklistIndex)].isEmpty()) {
        show_checklist_item();
        labels_.set_caption(GpsLabels::Label9, QStringLiteral("Previous"));
      }
      return;
    case GpsLabels::Label15:
      if (line_busy) return;
      ChecklistIndex = int16_t(std::min(ChecklistIndex + 1, kChecklistItems - 1));
      if (ChecklistItems[size_t(ChecklistIndex)].isEmpty() && ChecklistIndex > 0) --ChecklistIndex;
      // Shown even when empty: an empty checklist gives a line of blanks.
      show_checklist_item();
      return;
    case GpsLabels::Label10:
      if (line_busy || ChecklistItems[size_t(ChecklistIndex)].isEmpty()) return;
      show_checklist_item();
      return;
    case GpsLabels::Label14:
      set_checklist_row(labels_[GpsLabels::Label14].fore == kGpsBlack);
      return;
    default:
      return;
  }
}

}  // namespace sv
