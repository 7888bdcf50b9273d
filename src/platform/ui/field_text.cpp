#include "platform/ui/field_text.h"

#include "shared/ident_name.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>

#include <cmath>

namespace sv {

namespace {

// The pixels a box shows its text in: inside its frame and text margins, less
// the box's own margin on each side and its cursor's width.
constexpr int kBoxMargin = 2;
constexpr int kCursorWidth = 1;

double text_room(const QLineEdit* field) {
  const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
  const QMargins margins = field->textMargins();
  return field->width() - 2 * frame - margins.left() - margins.right() - 2 * kBoxMargin - kCursorWidth;
}

}  // namespace

void show_from_start(QLineEdit* field, const QString& text) {
  field->setText(text);
  field->setCursorPosition(0);  // the box scrolls to keep its cursor in sight
}

void show_name(QLineEdit* field, const QString& name) {
  const QFontMetricsF metrics(field->font());
  const double room = text_room(field);
  const QString shown =
      fit_keeping_ident(name, [&](const QString& text) { return std::ceil(metrics.horizontalAdvance(text)) <= room; });
  show_from_start(field, shown);
  field->setToolTip(shown == name ? QString() : name);
}

}  // namespace sv
