#pragma once
// The pictures of the main window, drawn in code: the raised buttons with
// their labels, the clouds under a pale sky behind the window, and the
// business jet of the career screen mask.
#include "platform/fonts/shipped_fonts.h"

#include <QPixmap>
#include <QString>

namespace sv {

// A raised button of `size` pixels with its label, broken over two or three
// lines where it does not fit on one.
QPixmap button_picture(const QString& label, QSize size);

// Clouds under a pale sky, 621 x 421 pixels; the same picture on every run.
QPixmap cloud_backdrop();

// A business jet in side view on black, of `size` pixels.
QPixmap jet_picture(QSize size);

}  // namespace sv
