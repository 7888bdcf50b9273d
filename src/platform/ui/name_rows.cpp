#include "platform/ui/name_rows.h"

#include "shared/ident_name.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace sv {

namespace {

const QStyle* style_of(const QStyleOptionViewItem& option) {
  return option.widget ? option.widget->style() : QApplication::style();
}

// The pixels the style lays a row's text in: its text rectangle less the
// margin it keeps on each side. Past them it cuts the text with an ellipsis.
double row_text_room(const QStyleOptionViewItem& option) {
  const QStyle* style = style_of(option);
  const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  return text.width() - 2 * margin;
}

}  // namespace

void NameRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (option->rect.width() <= 0) return;  // asked for its size before the list has one: the whole name
  const QFontMetricsF metrics(option->font);
  const double room = row_text_room(*option);
  option->text = fit_keeping_ident(
      option->text, [&](const QString& text) { return std::ceil(metrics.horizontalAdvance(text)) <= room; });
}

QString NameRowDelegate::shown_text(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem shown(option);
  initStyleOption(&shown, index);
  return shown.text;
}

QSize NameRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  if (const auto* list = qobject_cast<const QAbstractItemView*>(option.widget))
    size.setWidth(std::min(size.width(), list->viewport()->width()));
  return size;
}

void show_names_whole(QAbstractItemView* list) {
  list->setItemDelegate(new NameRowDelegate(list));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace sv
