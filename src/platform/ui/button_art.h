#pragma once
// The raised button picture of every picture command, drawn in code.
#include <QPixmap>
#include <QString>

namespace sv {

// A raised button of `size` pixels with its label, broken over two or three
// lines where it does not fit on one.
QPixmap button_picture(const QString& label, QSize size);

}  // namespace sv
