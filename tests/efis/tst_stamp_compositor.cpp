// Stamps laid by the compositor against the same stamps drawn one by one by
// the painter: pixel for pixel alike over a background of every kind of pixel
// (opaque, see-through, empty), with repeated, overlapping and cut stamps,
// runs of stamps laid many times over, and bands of the clip no stamp reaches.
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

// Rings, labels (soft edges), a see-through block, an opaque tile of two
// colours and, last, a line wider than 64 pixels.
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
  QImage tile = clear_image(QSize(6, 4));  // opaque in two colours
  tile.fill(qRgb(200, 0, 0));
  QPainter(&tile).fillRect(3, 0, 3, 4, QColor(0, 0, 200));
  out.emplace_back(tile);
  QImage wide = clear_image(QSize(150, 9));
  QPainter p(&wide);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 0, 255, 200), 2));
  p.drawLine(QPointF(1, 1), QPointF(148, 7));
  p.end();
  out.emplace_back(wide);
  return out;
}

// A background of every kind of pixel: opaque, see-through and empty.
QImage mixed_background(QSize size, QRandomGenerator& random) {
  QImage background(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const int kind = random.bounded(3);
      const int a = kind == 0 ? 255 : kind == 1 ? random.bounded(1, 255) : 0;
      background.setPixel(x, y, qPremultiply(qRgba(random.bounded(256), random.bounded(256), random.bounded(256), a)));
    }
  return background;
}

struct Laid {
  const StampMask* stamp;
  QPoint at;
};

// The stamps drawn one by one by the painter inside `clip` and laid by the
// compositor over the same background: the first pixel that differs, if any.
void expect_same_as_painter(const QImage& background, const QRect& clip, const std::vector<Laid>& laid) {
  QImage by_painter = background, composited = background;
  QPainter p(&by_painter);
  p.setClipRect(clip);
  StampCompositor compositor;
  for (const Laid& l : laid) {
    p.drawImage(l.at, l.stamp->image);
    compositor.add(*l.stamp, l.at);
  }
  p.end();
  QPainter target(&composited);
  QCOMPARE(StampCompositor::target_of(target), &composited);
  compositor.draw(composited, clip);
  target.end();
  QVERIFY(compositor.empty());
  for (int y = 0; y < background.height(); ++y)
    for (int x = 0; x < background.width(); ++x)
      if (composited.pixel(x, y) != by_painter.pixel(x, y))
        QFAIL(qPrintable(QStringLiteral("pixel %1, %2: %3 against the painter's %4")
                             .arg(x)
                             .arg(y)
                             .arg(composited.pixel(x, y), 8, 16)
                             .arg(by_painter.pixel(x, y), 8, 16)));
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
    const QImage background = mixed_background(size, random);
    const std::deque<StampMask> marks = stamps();
    // Placed around and past every edge; one place in four is used again.
    std::vector<Laid> laid;
    for (int i = 0; i < count; ++i) {
      const StampMask& s = marks[random.bounded(int(marks.size()))];
      const QPoint at = !laid.empty() && random.bounded(4) == 0
                            ? laid[random.bounded(int(laid.size()))].at
                            : QPoint(random.bounded(-s.width, size.width() + 2), random.bounded(-s.height, size.height() + 2));
      laid.push_back({&s, at});
    }
    expect_same_as_painter(background, clip, laid);
  }

  // Runs of stamps laid again and again: over each other, among single stamps
  // and cut by the clip. Soft edges build up over the copies, some to where
  // they stay, the faintest on to the last copy.
  void runs_laid_many_times_data() {
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<QList<int>>("runs");  // pairs: stamps in the run, copies
    QTest::newRow("one run, 60 copies") << QRect(0, 0, 120, 90) << QList<int>{25, 60};
    QTest::newRow("one stamp, 40 copies") << QRect(0, 0, 120, 90) << QList<int>{1, 40};
    QTest::newRow("one stamp, 100 copies") << QRect(0, 0, 120, 90) << QList<int>{1, 100};
    QTest::newRow("three copies of a longer run") << QRect(0, 0, 120, 90) << QList<int>{22, 3};
    QTest::newRow("runs among single stamps") << QRect(0, 0, 120, 90) << QList<int>{7, 1, 12, 5, 1, 1, 6, 30, 3, 1};
    QTest::newRow("two and three copies") << QRect(0, 0, 120, 90) << QList<int>{9, 2, 9, 3};
    QTest::newRow("inner clip") << QRect(11, 7, 80, 61) << QList<int>{30, 25};
    QList<int> threes;
    for (int i = 0; i < 40; ++i) threes << 1 << 3;
    QTest::newRow("each stamp three times") << QRect(0, 0, 120, 90) << threes;
  }
  void runs_laid_many_times() {
    QFETCH(QRect, clip);
    QFETCH(QList<int>, runs);
    QRandomGenerator random(11);
    const QSize size(120, 90);
    const QImage background = mixed_background(size, random);
    const std::deque<StampMask> marks = stamps();
    std::vector<Laid> laid;
    for (qsizetype r = 0; r + 1 < runs.size(); r += 2) {
      std::vector<Laid> run;
      for (int i = 0; i < runs[r]; ++i) {
        const StampMask& s = marks[random.bounded(int(marks.size()))];
        run.push_back({&s, QPoint(random.bounded(-s.width / 2, size.width() - s.width / 2),
                                  random.bounded(-s.height / 2, size.height() - s.height / 2))});
      }
      for (int copy = 0; copy < runs[r + 1]; ++copy) laid.insert(laid.end(), run.begin(), run.end());
    }
    expect_same_as_painter(background, clip, laid);
  }

  // Stamps at chosen places: lines wider than 64 pixels, then 5 x 5 opaque
  // blocks over them. Bands of the clip that no stamp reaches, stamps ending
  // on the image's last row, a wide stamp cut on either side or by the left
  // edge on the image's first row, blocks covering a band's first columns
  // whole while the lines below show beside them.
  void placed_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<QList<QPoint>>("blocks");
    QTest::addColumn<QList<QPoint>>("lines");
    QTest::newRow("none reaches the clip") << QSize(50, 50) << QRect(0, 20, 50, 10) << QList<QPoint>{{0, 0}, {0, 40}}
                                           << QList<QPoint>{};
    QTest::newRow("none reaches the middle bands")
        << QSize(50, 200) << QRect(0, 0, 50, 200) << QList<QPoint>{{3, 0}, {10, 190}} << QList<QPoint>{};
    QTest::newRow("last rows on the image's last")
        << QSize(200, 20) << QRect(0, 0, 200, 20) << QList<QPoint>{{195, 15}} << QList<QPoint>{{-10, 11}, {60, 11}};
    QTest::newRow("wide one cut on either side")
        << QSize(100, 30) << QRect(20, 0, 40, 30) << QList<QPoint>{{18, 6}} << QList<QPoint>{{-30, 5}, {10, 12}};
    QTest::newRow("cut by the left edge on the first row")
        << QSize(100, 30) << QRect(0, 0, 100, 30) << QList<QPoint>{{-2, 0}} << QList<QPoint>{{-30, 0}};
    QList<QPoint> cover;  // twice over: more blocks than the compositor walks between its looks
    for (int layer = 0; layer < 2; ++layer)
      for (int x = 0; x < 65; x += 5)
        for (int y = 0; y < 20; y += 5) cover << QPoint(x, y);
    QTest::newRow("first columns covered whole")
        << QSize(200, 20) << QRect(0, 0, 200, 20) << cover << QList<QPoint>{{40, 3}, {100, 10}};
  }
  void placed() {
    QFETCH(QSize, size);
    QFETCH(QRect, clip);
    QFETCH(QList<QPoint>, blocks);
    QFETCH(QList<QPoint>, lines);
    QRandomGenerator random(5);
    const std::deque<StampMask> marks = stamps();
    QImage square = clear_image(QSize(5, 5));
    square.fill(qPremultiply(qRgba(0, 200, 255, 255)));
    const StampMask block(square);
    std::vector<Laid> laid;
    for (QPoint at : lines) laid.push_back({&marks.back(), at});
    for (QPoint at : blocks) laid.push_back({&block, at});
    expect_same_as_painter(mixed_background(size, random), clip, laid);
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
