#pragma once
// A list whose rows name places ("Hartsfield Jackson Atla (KATL)"): a row
// too long for the list shows the beginning of its name and its identifier
// whole, as the name boxes do (field_text.h), never an identifier cut or past
// the list's edge. Only the drawing changes: the item's text stays the name
// that the program reads back.
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace sv {

class NameRowDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The text the row of `index` shows in `option`'s room.
  QString shown_text(const QStyleOptionViewItem& option, const QModelIndex& index) const;
  // No wider than the list: a row never scrolls sideways.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Draws `list`'s rows through a NameRowDelegate.
void show_names_whole(QAbstractItemView* list);

}  // namespace sv
