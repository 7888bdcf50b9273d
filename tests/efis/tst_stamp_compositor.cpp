// Stamps laid by the compositor against the same stamps drawn one by one by
// the painter: pixel for pixel alike over a background of every kind of pixel
// (opaque, see-through, empty), with repeated, overlapping and cut stamps.
#include "efis/stamp_compositor.h"
#include "platform/fonts/shipped_fonts.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <deque>

using namespace sv;

namespace {

QImage clear_image(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Rings, labels (soft edges), see-through blocks and one wider than 64 pixels.
std::deque<StampMask> stamps() {
  std::deque<StampMask> out;
  for (int r : {3, 12}) {
    QImage ring = clear_image(QSize(2 * r + 1, 2 * r + 1));
    QPainter p(&ring);
    p.setPen(QPen(QColor(0, 0, 255), 0));
    p.drawEllipse(QPointF(r, r), r, r);
    p.end();
    out.emplace_back(ring);
  }
  for (int px : {9, 32}) {
    QImage label = clear_image(QSize(4 * px, px + 4));
    QPainter p(&label);
    p.setFont(window_font(px, true));
    p.setPen(QColor(0, 255, 0));
    p.drawText(QPointF(1, px), QStringLiteral("S42"));
    p.end();
    out.emplace_back(label);
  }
  QImage block = clear_image(QSize(7, 5));
  block.fill(qPremultiply(qRgba(255, 128, 0, 90)));
  out.emplace_back(block);
  QImage wide = clear_image(QSize(150, 9));
  QPainter p(&wide);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 0, 255, 200), 2));
  p.drawLine(QPointF(1, 1), QPointF(148, 7));
  p.end();
  out.emplace_back(wide);
  return out;
}

}  // namespace

class TestStampCompositor : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { use_shipped_fonts(); }

  void same_as_the_painter_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<int>("count");
    QTest::newRow("whole image") << QSize(200, 150) << QRect(0, 0, 200, 150) << 3000;
    QTest::newRow("inner clip") << QSize(200, 150) << QRect(17, 9, 130, 100) << 3000;
    QTest::newRow("a few, wide image") << QSize(700, 90) << QRect(0, 0, 700, 90) << 40;
    QTest::newRow("one pixel") << QSize(5, 5) << QRect(2, 2, 1, 1) << 50;
  }
  void same_as_the_painter() {
    QFETCH(QSize, size);
    QFETCH(QRect, clip);
    QFETCH(int, count);
    QRandomGenerator random(7);
    QImage background(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const int kind = random.bounded(3);
        const int a = kind == 0 ? 255 : kind == 1 ? random.bounded(1, 255) : 0;
        background.setPixel(x, y, qPremultiply(qRgba(random.bounded(256), random.bounded(256), random.bounded(256), a)));
      }
    const std::deque<StampMask> marks = stamps();
    QImage by_painter = background, composited = background;
    QPainter p(&by_painter);
    p.setClipRect(clip);
    StampCompositor compositor;
    // Placed around and past every edge; one place in four is used again.
    std::vector<QPoint> places;
    for (int i = 0; i < count; ++i) {
      const StampMask& s = marks[random.bounded(int(marks.size()))];
      const QPoint at = !places.empty() && random.bounded(4) == 0
                            ? places[random.bounded(int(places.size()))]
                            : QPoint(random.bounded(-s.width, size.width() + 2), random.bounded(-s.height, size.height() + 2));
      places.push_back(at);
      p.drawImage(at, s.image);
      compositor.add(s, at);
    }
    p.end();
    QPainter target(&composited);
    QCOMPARE(StampCompositor::target_of(target), &composited);
    compositor.draw(composited, clip);
    target.end();
    QVERIFY(compositor.empty());
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        if (composited.pixel(x, y) != by_painter.pixel(x, y))
          QFAIL(qPrintable(QStringLiteral("pixel %1, %2: %3 against the painter's %4")
                               .arg(x)
                               .arg(y)
                               .arg(composited.pixel(x, y), 8, 16)
                               .arg(by_painter.pixel(x, y), 8, 16)));
  }

  // Only a plain premultiplied image takes stamps straight; elsewhere the painter draws them.
  void target_of_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("taken");
    QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << false << true;
    QTest::newRow("moved") << int(QImage::Format_ARGB32_Premultiplied) << true << false;
    QTest::newRow("RGB32") << int(QImage::Format_RGB32) << false << false;
  }
  void target_of() {
    QFETCH(int, format);
    QFETCH(bool, moved);
    QFETCH(bool, taken);
    QImage image(10, 10, QImage::Format(format));
    QPainter p(&image);
    if (moved) p.translate(1, 0);
    QCOMPARE(StampCompositor::target_of(p) != nullptr, taken);
  }
};

QTEST_MAIN(TestStampCompositor)
#include "tst_stamp_compositor.moc"
