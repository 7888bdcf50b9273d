/*
 * Draws a raised button in code: a top-to-bottom gradient, then a bevelled edge, then the label.
 * The label goes at the largest bold pixel size from 11 down to 7 whose lines fit inside the edge.
 * fitting_font returns the lines chosen for that size through its out parameter, and
 * button_picture draws them centred.
 */
#include "platform/ui/button_art.h"

#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/drawn_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace sv {

namespace {

// The label's lines: on one line when it fits, else word by word.
QStringList label_lines(const QString& label, const QFontMetrics& fm, int width) {
  // A label with no blank cannot be broken, so it stays on one line even when it is too wide.
  if (fm.horizontalAdvance(label) <= width || !label.contains(u' ')) return {label};
  const QStringList words = label.split(u' ');
  // For three words, pairing the first two is tried before pairing the last two; any other count
  // that is too wide gets one word per line.
  if (words.size() == 3 && fm.horizontalAdvance(words[0] + u' ' + words[1]) <= width)
    return {words[0] + u' ' + words[1], words[2]};
  if (words.size() == 3 && fm.horizontalAdvance(words[1] + u' ' + words[2]) <= width)
    return {words[0], words[1] + u' ' + words[2]};
  return words;
}

// The largest bold font, from 11 pixels down, whose lines fit the face.
QFont fitting_font(const QString& label, QSize face, QStringList* lines) {
  QFont font = window_font(11, true);
  for (int px = 11; px >= 7; --px) {
    font.setPixelSize(px);
    const QFontMetrics fm(font);
    *lines = label_lines(label, fm, face.width());
    int widest = 0;
    for (const QString& l : *lines) widest = std::max(widest, fm.horizontalAdvance(l));
    // The height test allows two pixels past the face; with a 13 px line height, two lines (26)
    // fit a face 24 high.
    if (widest <= face.width() && fm.height() * lines->size() <= face.height() + 2) return font;
  }
  // When no size fits, the 7 px font and its lines are kept anyway.
  return font;
}

}  // namespace

QPixmap button_picture(const QString& label, QSize size) {
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  const QRect r(QPoint(0, 0), size);
  p.fillRect(r, vertical_gradient(size.height(), {{0, QColor(240, 243, 250)}, {1, QColor(190, 199, 222)}}));
  // The raised edge: light above and left, dark below and right.
  p.setPen(QColor(255, 255, 255));
  p.drawLine(0, 0, size.width() - 2, 0);
  p.drawLine(0, 0, 0, size.height() - 2);
  p.setPen(QColor(120, 128, 150));
  p.drawLine(1, size.height() - 2, size.width() - 2, size.height() - 2);
  p.drawLine(size.width() - 2, 1, size.width() - 2, size.height() - 2);
  p.setPen(QColor(40, 44, 60));
  p.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
  p.drawLine(size.width() - 1, 0, size.width() - 1, size.height() - 1);

  QStringList lines;
  // The face used for fitting is the button less 6 by 4 pixels of edge.
  p.setFont(fitting_font(label, size - QSize(6, 4), &lines));
  p.setPen(QColor(20, 32, 80));
  p.drawText(r.adjusted(2, 1, -3, -2), Qt::AlignCenter, lines.join(u'\n'));
  return pixmap;
}

}  // namespace sv
