#pragma once
// The main window's own pictures, drawn in code: the clouds under a pale sky
// behind the window and the business jet of the career screen mask.
#include <QPixmap>

namespace sv {

// Clouds under a pale sky, 621 x 421 pixels; the same picture on every run.
QPixmap cloud_backdrop();

// A business jet in side view on black, of `size` pixels.
QPixmap jet_picture(QSize size);

}  // namespace sv
