/*
 * Keeps each GPS label's caption, visibility and colours and announces only real changes. Every
 * setter returns silently when the value is already the same. Caption edits emit both changed and
 * captionChanged, while visibility and colour edits emit only changed. Also builds the padded
 * lines that scroll in from the right.
 */
#include "gpsatc/gps_labels.h"

namespace sv {

QString scroll_lead() { return QString(kScrollLead, u' '); }

// For example, a text of 1500 characters becomes 73 blanks followed by its first 1000 characters,
// 1073 in all.
QString scroll_line(const QString& text) { return scroll_lead() + text.left(kScrollTextMax); }

// Labels not set here keep an empty caption and stay visible, bright on black. Label5, the
// checklist's Repeat, Close and Next, and the menu panel start hidden.
GpsLabels::GpsLabels() {
  labels_[Label5] = {QStringLiteral("Label5"), false};
  labels_[Label6].caption = QStringLiteral("Pause ATC");
  labels_[Label7].caption = QStringLiteral("Map");
  labels_[Label8].caption = QStringLiteral("Main Screen");
  labels_[Label9].caption = QStringLiteral("Checklists");
  labels_[Label10] = {QStringLiteral("Repeat"), false};
  labels_[Label11].caption = QStringLiteral("EFIS");
  labels_[Label12].caption = QStringLiteral("Make Top Window");
  labels_[Label13].caption = QStringLiteral("Close GPS");
  labels_[Label14] = {QStringLiteral("Close"), false};
  labels_[Label15] = {QStringLiteral("Next"), false};
  labels_[Frame1].visible = false;
}

void GpsLabels::set_caption(Id id, const QString& text) {
  if (labels_[id].caption == text) return;
  labels_[id].caption = text;
  emit changed(id);
  emit captionChanged(id);
}

void GpsLabels::drop_front(Id id, qsizetype n) {
  QString& caption = labels_[id].caption;
  // A count of zero or less, or an empty caption, emits nothing. A count past the caption's end
  // empties it and still announces the change.
  if (n <= 0 || caption.isEmpty()) return;
  caption.remove(0, n);
  emit changed(id);
  emit captionChanged(id);
}

void GpsLabels::set_visible(Id id, bool on) {
  if (labels_[id].visible == on) return;
  labels_[id].visible = on;
  emit changed(id);
}

void GpsLabels::set_fore(Id id, GpsColour colour) {
  if (labels_[id].fore == colour) return;
  labels_[id].fore = colour;
  emit changed(id);
}

void GpsLabels::set_back(Id id, GpsColour colour) {
  if (labels_[id].back == colour) return;
  labels_[id].back = colour;
  emit changed(id);
}

}  // namespace sv
