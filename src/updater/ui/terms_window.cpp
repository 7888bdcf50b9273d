/*
 * Builds the installer's first window: a logo painted at run time from a gradient, a sweep and the
 * product name, a boxed notice, and two buttons placed in twips. UpdateFlow connects Command2 to
 * the folder step and Command1 to ending the run.
 */
#include "updater/ui/terms_window.h"

#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/drawn_picture.h"
#include "platform/ui/whole_frame.h"
#include "shared/twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace sv {

namespace {
const QString kTerms = QStringLiteral(
    "This update is part of Skyvane 98 and remains the property of its makers. It is provided as it is, without "
    "any warranty; the makers are not liable for any loss that comes of its use. By installing or using this "
    "update you accept the licence terms of Skyvane 98.");
}

// The name's font starts at half the picture's height and shrinks one pixel at a time until the
// name fits within 85% of the width. It never goes below 8 pixels, and a name still too wide at
// that size is drawn as it is.
QPixmap update_logo(QSize size) {
  const QLinearGradient sky = vertical_gradient(size.height(), {{0, QColor(20, 60, 140)}, {1, QColor(120, 180, 235)}});
  return drawn_picture(size, sky, [size](QPainter& p) {
    // A vane's sweep across the sky behind the name.
    QPainterPath vane;
    vane.moveTo(size.width() * 0.05, size.height() * 0.85);
    vane.quadTo(size.width() * 0.5, size.height() * 0.05, size.width() * 0.95, size.height() * 0.35);
    p.setPen(QPen(QColor(255, 255, 255, 120), size.height() / 10.0));
    p.drawPath(vane);
    QFont font = window_font(size.height() / 2, true);
    const QString name = QStringLiteral("Skyvane 98");
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(name) > size.width() * 0.85)
      font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, name);
  });
}

TermsWindow::TermsWindow() : UpdateWindow(6585, 3840) {
  auto* logo = new QLabel(this);
  const QRect logo_rect = px_rect(2130, 225, 2400, 780);
  logo->setGeometry(logo_rect);
  logo->setPixmap(update_logo(logo_rect.size()));
  add_label(kTerms, {540, 1245, 5430, 1260}, false, true);
  Command2 = add_button(QStringLiteral("Agree"), {4275, 2640, 1260, 765}, true);
  Command1 = add_button(QStringLiteral("Cancel"), {1005, 2895, 1215, 495});
  // Agree is the default button, so Enter in this window agrees rather than cancels.
  Command2->setDefault(true);
  keep_frames_whole(this);
}

}  // namespace sv
