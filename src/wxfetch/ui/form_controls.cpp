/*
 * Fits a caption into its control by shrinking the font, and builds the forms' labels and buttons
 * with it. set_fitted_text tries pixel sizes from the control's first size down to 8. room_of
 * measures the room at each size and need_of the space the caption needs. A push button may also
 * try the caption broken into lines. The first size is kept in the property "first_pixels", so a
 * later call starts from the original size rather than a shrunk one.
 */
#include "wxfetch/ui/form_controls.h"

#include "platform/fonts/shipped_fonts.h"
#include "shared/twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace sv {

namespace {

constexpr int kSmallestPixels = 8;

// The room a control gives its caption, as its style lays it out.
QRect room_of(QWidget* control, const QFont& font) {
  // A label's room is its contents less margin and indent; a negative indent on a framed label
  // counts as half the width of 'x'.
  if (auto* label = qobject_cast<QLabel*>(control)) {
    const int m = label->margin();
    QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    const int indent = label->indent() >= 0      ? label->indent()
                       : label->frameWidth() > 0 ? QFontMetrics(font).horizontalAdvance(u'x') / 2
                                                 : 0;
    room.setWidth(room.width() - indent);
    return room;
  }
  // Any other control is measured as a button through its style's contents rectangle, the check
  // box's or the push button's.
  auto* button = qobject_cast<QAbstractButton*>(control);
  QStyleOptionButton option;
  option.initFrom(button);
  option.fontMetrics = QFontMetrics(font);
  const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
  return button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
                                         button);
}

QSize need_of(QWidget* control, const QFont& font, const QString& text, int wrap_width) {
  const QFontMetrics metrics(font);
  auto* label = qobject_cast<QLabel*>(control);
  if (label && label->wordWrap())
    return metrics.boundingRect(QRect(0, 0, wrap_width, 100000), Qt::TextWordWrap, text).size();
  // TextShowMnemonic measures an ampersand marker as the underline it becomes, not as a character.
  return metrics.size(Qt::TextShowMnemonic, text);
}

// The caption broken at blanks into lines no wider than `width`.
QString broken(const QString& caption, const QFontMetrics& metrics, int width) {
  QStringList lines;
  // Words are packed greedily: if only two words fit a line, "Save all now" becomes "Save all" and
  // "now".
  for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + u' ' + word) <= width)
      lines.last() += u' ' + word;
    else
      lines.append(word);
  }
  return lines.join(u'\n');
}

void show_text(QWidget* control, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setText(text);
}

}  // namespace

void set_fitted_text(QWidget* control, const QString& caption) {
  // Only the first call records the size; later calls reuse it.
  if (!control->property("first_pixels").isValid()) control->setProperty("first_pixels", control->font().pixelSize());
  const int first = control->property("first_pixels").toInt();
  const bool push = qobject_cast<QPushButton*>(control) != nullptr;
  QFont font = control->font();
  for (int pixels = first; pixels >= kSmallestPixels; --pixels) {
    font.setPixelSize(pixels);
    const QRect room = room_of(control, font);
    QStringList candidates{caption};
    // The one-line caption is tried first, so a push button breaks its caption only when one line
    // cannot fit.
    if (push) candidates.append(broken(caption, QFontMetrics(font), room.width()));
    for (const QString& text : candidates) {
      const QSize need = need_of(control, font, text, room.width());
      if (need.width() <= room.width() && need.height() <= room.height()) {
        control->setFont(font);
        show_text(control, text);
        return;
      }
    }
  }
  // When no size fits, the last size tried is kept and the caption is shown anyway, broken for
  // push buttons. That size is 8 whenever the first size was at least 8.
  control->setFont(font);
  show_text(control, push ? broken(caption, QFontMetrics(font), room_of(control, font).width()) : caption);
}

QPushButton* form_button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                         int height, bool bold) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setFont(window_font(bold ? 13 : 11, bold));
  button->setGeometry(px_rect(left, top, width, height));
  // simplified turns the caption's line breaks and runs of blanks into single blanks before it is
  // fitted.
  set_fitted_text(button, caption.simplified());
  return button;
}

QLabel* form_label(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height,
                   bool bold, bool bordered) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(window_font(bold ? 13 : 11, bold));
  label->setGeometry(px_rect(left, top, width, height));
  if (bordered) label->setFrameShape(QFrame::Box);
  // An empty caption skips the fitting, so no first size is recorded until a later set_fitted_text
  // call.
  if (!caption.isEmpty()) set_fitted_text(label, caption);
  return label;
}

void paint_label(QLabel* label, const QColor& colour) {
  // Without auto-fill a label does not paint its Window colour.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, colour);
  label->setPalette(palette);
}

}  // namespace sv
