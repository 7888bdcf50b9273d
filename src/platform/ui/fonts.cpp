#include "platform/ui/fonts.h"

#include "platform/fonts/shipped_fonts.h"
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace sv {

namespace {

constexpr int kUnbounded = 100000;

bool fits(const QFont& font, const QString& text, QSize room) {
  const QSize need = QFontMetrics(font).boundingRect(QRect(0, 0, kUnbounded, kUnbounded), Qt::TextExpandTabs, text).size();
  return need.width() <= room.width() && need.height() <= room.height();
}

int pixel_size(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

}  // namespace

QFont font_to_fit(QFont font, const QString& text, QSize room, int smallest_px) {
  if (fits(font, text, room)) return font;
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
  if (button->autoDefault() || button->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button).size();
}

void show_fitted(QLabel* label, const QString& text, const QFont& font) {
  const QSize room = label->contentsRect().size() - QSize(2 * label->margin(), 2 * label->margin());
  const QFont fitted = font_to_fit(font, text, room);
  label->setFont(fitted);
  const QString shown = QFontMetrics(fitted).elidedText(text, Qt::ElideRight, room.width());
  label->setText(shown);
  label->setToolTip(shown == text ? QString() : text);
}

QFont column_list_font() {
  return fixed_font(9);
}

}  // namespace sv
