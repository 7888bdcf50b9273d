#include "mainwin/ui/button_art.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdlib>

namespace sv {

namespace {

// The label's lines: on one line when it fits, else word by word.
QStringList label_lines(const QString& label, const QFontMetrics& fm, int width) {
  if (fm.horizontalAdvance(label) <= width || !label.contains(u' ')) return {label};
  const QStringList words = label.split(u' ');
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
    if (widest <= face.width() && fm.height() * lines->size() <= face.height() + 2) return font;
  }
  return font;
}

}  // namespace

QPixmap button_picture(const QString& label, QSize size) {
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  const QRect r(QPoint(0, 0), size);
  QLinearGradient face(0, 0, 0, size.height());
  face.setColorAt(0, QColor(240, 243, 250));
  face.setColorAt(1, QColor(190, 199, 222));
  p.fillRect(r, face);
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
  p.setFont(fitting_font(label, size - QSize(6, 4), &lines));
  p.setPen(QColor(20, 32, 80));
  p.drawText(r.adjusted(2, 1, -3, -2), Qt::AlignCenter, lines.join(u'\n'));
  return pixmap;
}

QPixmap cloud_backdrop() {
  QPixmap pixmap(621, 421);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 421);
  sky.setColorAt(0, QColor(150, 176, 214));
  sky.setColorAt(0.55, QColor(196, 211, 234));
  sky.setColorAt(1, QColor(226, 232, 244));
  p.fillRect(pixmap.rect(), sky);

  // A small fixed generator, so the clouds are the same on every start.
  uint32_t seed = 0x5EED1998u;
  const auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
  };
  p.setPen(Qt::NoPen);
  // Banks of cumulus: soft puffs whose bottoms line up, each over a greyer shade.
  const struct Bank { int x, y, width, puffs; } banks[] = {
      {-40, 95, 250, 16}, {250, 70, 210, 14}, {480, 120, 180, 12}, {40, 235, 280, 18},
      {380, 260, 260, 16}, {-30, 370, 240, 16}, {270, 395, 230, 15}, {530, 380, 140, 10}};
  for (const Bank& b : banks) {
    for (int i = 0; i < b.puffs; ++i) {
      const int w = 36 + next(56);
      const int h = w * (60 + next(30)) / 100;
      // Puffs near the middle of a bank stand taller.
      const int x = b.x + next(b.width);
      const int middle = std::abs(x + w / 2 - (b.x + b.width / 2));
      const int y = b.y - h - next(std::max(4, 30 - middle / 5)) + 6;
      QRadialGradient shade(x + w / 2.0, y + h * 0.7, w / 2.0);
      shade.setColorAt(0, QColor(176, 188, 214, 150));
      shade.setColorAt(1, QColor(176, 188, 214, 0));
      p.setBrush(shade);
      p.drawEllipse(QRectF(x, y + h * 0.25, w, h));
      QRadialGradient puff(x + w * 0.45, y + h * 0.4, w / 2.0);
      puff.setColorAt(0, QColor(255, 255, 255, 245));
      puff.setColorAt(0.55, QColor(250, 252, 255, 200));
      puff.setColorAt(1, QColor(240, 244, 252, 0));
      p.setBrush(puff);
      p.drawEllipse(QRectF(x, y, w, h));
    }
  }
  return pixmap;
}

QPixmap jet_picture(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::black);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn on a 400 x 200 grid, scaled to the picture.
  p.scale(size.width() / 400.0, size.height() / 200.0);

  // A faint horizon glow under the aircraft.
  QRadialGradient glow(200, 175, 190, 200, 175);
  glow.setColorAt(0, QColor(40, 60, 110));
  glow.setColorAt(1, QColor(0, 0, 0));
  p.fillRect(QRectF(0, 120, 400, 80), glow);

  QLinearGradient metal(0, 70, 0, 130);
  metal.setColorAt(0, QColor(250, 250, 252));
  metal.setColorAt(0.6, QColor(200, 204, 214));
  metal.setColorAt(1, QColor(120, 124, 136));
  p.setPen(QPen(QColor(60, 64, 76), 1.2));
  p.setBrush(metal);

  // Far wing, behind the fuselage.
  QPainterPath far_wing;
  far_wing.moveTo(170, 104);
  far_wing.lineTo(232, 104);
  far_wing.lineTo(262, 84);
  far_wing.lineTo(250, 84);
  far_wing.closeSubpath();
  p.drawPath(far_wing);

  // Fuselage: a long rounded nose, a tapering tail cone.
  QPainterPath body;
  body.moveTo(40, 104);
  body.cubicTo(48, 86, 74, 80, 110, 80);
  body.lineTo(300, 82);
  body.cubicTo(330, 84, 352, 88, 366, 92);
  body.lineTo(366, 98);
  body.cubicTo(340, 108, 300, 114, 260, 116);
  body.lineTo(100, 118);
  body.cubicTo(70, 118, 46, 114, 40, 104);
  p.drawPath(body);

  // T-tail.
  QPainterPath fin;
  fin.moveTo(318, 86);
  fin.lineTo(346, 34);
  fin.lineTo(364, 34);
  fin.lineTo(362, 92);
  fin.closeSubpath();
  p.drawPath(fin);
  p.drawRect(QRectF(326, 30, 56, 6));

  // Engine pod on the rear fuselage, with its pylon.
  p.drawRect(QRectF(262, 84, 12, 8));
  QPainterPath engine;
  engine.addRoundedRect(QRectF(246, 70, 72, 18), 9, 9);
  p.drawPath(engine);
  p.setBrush(QColor(30, 30, 34));
  p.drawEllipse(QRectF(244, 71, 8, 16));

  // Near wing, swept back from under the fuselage.
  p.setBrush(metal);
  QPainterPath wing;
  wing.moveTo(150, 112);
  wing.lineTo(222, 112);
  wing.lineTo(270, 146);
  wing.lineTo(258, 148);
  wing.closeSubpath();
  p.drawPath(wing);

  // Cockpit glazing, cabin windows and a cheat line.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 40, 70));
  QPainterPath windscreen;
  windscreen.moveTo(64, 90);
  windscreen.cubicTo(72, 84, 84, 82, 96, 82);
  windscreen.lineTo(98, 92);
  windscreen.closeSubpath();
  p.drawPath(windscreen);
  for (int x = 124; x <= 244; x += 20) p.drawEllipse(QRectF(x, 88, 9, 8));
  p.setBrush(QColor(40, 70, 150));
  p.drawRect(QRectF(100, 101, 220, 3));
  return pixmap;
}

}  // namespace sv
