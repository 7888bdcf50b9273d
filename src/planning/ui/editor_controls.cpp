/*
 * Creates labels, entry boxes and drop-down lists as children of the given window, placed from
 * twips coordinates. Boxes are always 285 twips high and lists 300, and both take an object name
 * that later lookups use.
 */
#include "planning/ui/editor_controls.h"

#include "shared/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace sv {

QLabel* twips_label(QWidget* window, const QString& text, int left, int top) {
  auto* l = new QLabel(text, window);
  l->move(px(left), px(top));
  return l;
}

QLineEdit* twips_box(QWidget* window, const char* name, int left, int top, int width) {
  auto* b = new QLineEdit(window);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(px_rect(left, top, width, 285));
  return b;
}

QComboBox* twips_list(QWidget* window, const char* name, const QStringList& items, int left, int top, int width) {
  auto* c = new QComboBox(window);
  c->setObjectName(QLatin1String(name));
  c->addItems(items);
  c->setGeometry(px_rect(left, top, width, 300));
  return c;
}

}  // namespace sv
