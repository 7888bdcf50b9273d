#include "mainwin/ui/zaz_art.h"

#include "platform/ui/drawn_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdlib>

namespace sv {

QPixmap cloud_backdrop() {
  const QLinearGradient sky =
      vertical_gradient(421, {{0, QColor(150, 176, 214)}, {0.55, QColor(196, 211, 234)}, {1, QColor(226, 232, 244)}});
  return drawn_picture(QSize(621, 421), sky, [](QPainter& p) {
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
  });
}

QPixmap jet_picture(QSize size) {
  return drawn_picture(size, Qt::black, [size](QPainter& p) {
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
    p.drawPath(outline({{170, 104}, {232, 104}, {262, 84}, {250, 84}}));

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
    p.drawPath(outline({{318, 86}, {346, 34}, {364, 34}, {362, 92}}));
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
    p.drawPath(outline({{150, 112}, {222, 112}, {270, 146}, {258, 148}}));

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
  });
}

}  // namespace sv
