/*
 * Shrinks fonts until text fits the room a widget's style gives it. The room helpers fill a style
 * option from the widget and ask its style for the rect the text is drawn in. font_to_fit steps
 * the pixel size down one at a time against that room. fit_captions applies this to a window's
 * buttons and fixed-choice lists, and show_fitted applies it to a label.
 */
#include "platform/ui/fonts.h"

#include "platform/fonts/shipped_fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace sv {

namespace {

// A box large enough that the measured text is never clipped, so its own size comes back.
constexpr int kUnbounded = 100000;

bool fits(const QFont& font, const QString& text, QSize room) {
  const QSize need = QFontMetrics(font).boundingRect(QRect(0, 0, kUnbounded, kUnbounded), Qt::TextExpandTabs, text).size();
  return need.width() <= room.width() && need.height() <= room.height();
}

int pixel_size(const QFont& font) {
  // A font set in points reports pixelSize() as -1, so its resolved size comes from QFontInfo
  // instead.
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

QSize toggle_room(const QAbstractButton* button, QStyle::SubElement contents) {
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = button->text();
  return button->style()->subElementRect(contents, &opt, button).size();
}

QSize choice_room(const QComboBox* combo) {
  QStyleOptionComboBox opt;
  opt.initFrom(combo);
  opt.frame = combo->hasFrame();
  return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).size();
}

}  // namespace

QFont font_to_fit(QFont font, const QString& text, QSize room, int smallest_px) {
  if (fits(font, text, room)) return font;
  // Stepping starts one below the current size; e.g. at 12 px it tries 11, 10, 9 and 8, then
  // returns 8 even if that does not fit.
  for (int px = pixel_size(font) - 1; px >= smallest_px; --px) {
    font.setPixelSize(px);
    if (fits(font, text, room)) return font;
  }
  font.setPixelSize(smallest_px);
  return font;
}

QSize caption_room(const QPushButton* button) {
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = button->text();
  // The style is given the same default-button feature it draws with, so the contents rect
  // matches.
  if (button->autoDefault() || button->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button).size();
}

void fit_captions(QWidget* window) {
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;
    QSize room;
    if (auto* push = qobject_cast<QPushButton*>(button)) room = caption_room(push);
    else if (qobject_cast<QCheckBox*>(button)) room = toggle_room(button, QStyle::SE_CheckBoxContents);
    else if (qobject_cast<QRadioButton*>(button)) room = toggle_room(button, QStyle::SE_RadioButtonContents);
    else continue;
    const QFont fitted = font_to_fit(button->font(), button->text(), room);
    if (fitted != button->font()) button->setFont(fitted);
  }
  for (QComboBox* combo : window->findChildren<QComboBox*>()) {
    if (combo->isEditable()) continue;
    QFont font = combo->font();
    // Each item starts from the font the earlier items settled on, so the final font fits every
    // item.
    for (int i = 0; i < combo->count(); ++i) font = font_to_fit(font, combo->itemText(i), choice_room(combo));
    if (font != combo->font()) combo->setFont(font);
  }
}

void show_fitted(QLabel* label, const QString& text, const QFont& font) {
  const QSize room = label->contentsRect().size() - QSize(2 * label->margin(), 2 * label->margin());
  const QFont fitted = font_to_fit(font, text, room);
  label->setFont(fitted);
  // Elision cuts only the width; a text too tall at the smallest size is left as it is.
  const QString shown = QFontMetrics(fitted).elidedText(text, Qt::ElideRight, room.width());
  label->setText(shown);
  label->setToolTip(shown == text ? QString() : text);
}

QFont column_list_font() {
  return fixed_font(9);
}

}  // namespace sv
