#pragma once
// The plan editor window's controls, placed in twips as its groups lay them
// out: labels at a point, entry boxes and drop-down lists one line high.
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace sv {

QLabel* twips_label(QWidget* window, const QString& text, int left, int top);
QLineEdit* twips_box(QWidget* window, const char* name, int left, int top, int width);
QComboBox* twips_list(QWidget* window, const char* name, const QStringList& items, int left, int top, int width);

}  // namespace sv
