// The 45 radar-echo pictures that the EFIS displays and the moving map share:
// each painted to PNG and read back, its colours counted by group against the
// precipitation legend's; and both displays show a picture at its own size.
// SV_GRAB_DIR=DIR keeps the pictures and a sheet of all 45 on black there.
#include "efis/efis_art.h"
#include "efis/efis_painter.h"
#include "efis/efis_scene.h"
#include "efis/scene_symbols.h"
#include "maps/map_painter.h"
#include "maps/map_scene.h"
#include "shared/display_state.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

// The legend's colours as the displays name them.
constexpr QRgb kGreen = qRgb(0, 255, 0), kYellow = qRgb(255, 255, 0), kRed = qRgb(255, 0, 0);

struct Colours {
  int green = 0, yellow = 0, red = 0, other = 0;
  int left = 1 << 30, right = -1;  // the opaque columns
  int opaque() const { return green + yellow + red + other; }
  // Green counts 1, yellow 2 and red 3, over the picture's whole area.
  double strength(int area) const { return (green + 2.0 * yellow + 3.0 * red) / area; }
};

Colours count(const QImage& img) {
  Colours c;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb px = img.pixel(x, y);
      if (qAlpha(px) == 0) continue;
      const QRgb rgb = qAlpha(px) == 255 ? (px | 0xFF000000u) : 0;
      (rgb == kGreen ? c.green : rgb == kYellow ? c.yellow : rgb == kRed ? c.red : c.other)++;
      c.left = std::min(c.left, x);
      c.right = std::max(c.right, x);
    }
  return c;
}

// A group's five pictures summed, each painted to PNG and read back.
struct Group {
  Colours colours;
  int width = 0, area = 0;
};

Group painted_group(int group, const QString& dir) {
  Group g;
  for (int variant = 0; variant < 5; ++variant) {
    const int picture = group * 5 + variant;
    const QString path = QStringLiteral("%1/echo%2.png").arg(dir).arg(picture + 1, 2, 10, QLatin1Char('0'));
    if (!precip_picture(picture).save(path)) qFatal("cannot write %s", qPrintable(path));
    const QImage back(path);
    const Colours c = count(back);
    if (variant == 0) g.width = back.width();
    if (back.width() != g.width || c.right - c.left + 1 < back.width() - 3) g.width = -1;  // a picture out of step
    g.colours.green += c.green;
    g.colours.yellow += c.yellow;
    g.colours.red += c.red;
    g.colours.other += c.other;
    g.area += back.width() * back.height();
  }
  return g;
}

QImage sheet() {
  QImage out(5 * 52, 9 * 40, QImage::Format_RGB32);
  out.fill(Qt::black);
  QPainter p(&out);
  for (int k = 0; k < 45; ++k) p.drawImage(QPoint(k % 5 * 52 + 2, k / 5 * 40 + 2), precip_picture(k));
  return out;
}

}  // namespace

class TstEchoPictures : public QObject {
  Q_OBJECT
  QTemporaryDir temp_;
  QString dir_;

 private slots:
  void initTestCase() {
    dir_ = qEnvironmentVariable("SV_GRAB_DIR", temp_.path());
    QVERIFY(sheet().save(dir_ + QStringLiteral("/echoes.png")));
  }

  // Numbers 1 to 15 green only, 16 to 30 green and yellow, 31 to 45 green,
  // yellow and red, nothing but those colours; each group wider and stronger
  // than the one before, from 30 to 48 pixels across.
  void groups_by_colour_and_extent_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("yellow");
    QTest::addColumn<bool>("red");
    for (int g = 0; g < 9; ++g)
      QTest::addRow("%d to %d", 5 * g + 1, 5 * g + 5) << g << (g >= 3) << (g >= 6);
  }
  void groups_by_colour_and_extent() {
    QFETCH(int, group);
    QFETCH(bool, yellow);
    QFETCH(bool, red);
    const Group g = painted_group(group, dir_);
    const Colours& c = g.colours;
    QCOMPARE(c.other, 0);
    QVERIFY(c.green > 0);
    QCOMPARE(c.yellow > 0, yellow);
    QCOMPARE(c.red > 0, red);
    QVERIFY2(g.width >= 30 && g.width <= 48, "five pictures of one width, each filled across");
    if (group == 0) QCOMPARE(g.width, 30);
    if (group == 8) QCOMPARE(g.width, 48);
    if (group > 0) {
      const Group before = painted_group(group - 1, temp_.path());
      QVERIFY(g.width > before.width);
      QVERIFY2(c.strength(g.area) > before.colours.strength(before.area),
               qPrintable(QStringLiteral("%1 after %2").arg(c.strength(g.area)).arg(before.colours.strength(before.area))));
    }
  }

  // The legend shows the pictures' three colours, lightest first.
  void legend_has_the_pictures_colours() {
    DisplayState display;
    display.Show_P = true;
    EfisScene scene;
    draw_legends(display, 6, scene);
    QList<QRgb> legend;
    for (const SceneShape& s : scene.shapes) legend.append(s.colour | 0xFF000000u);
    QCOMPARE(legend, (QList<QRgb>{kGreen, kYellow, kRed}));
  }

  // Placed at its slot's corner pixel for pixel, not stretched, however
  // large the display is drawn.
  void displays_show_a_picture_at_its_own_size_data() {
    QTest::addColumn<bool>("map");
    QTest::addColumn<QSize>("size");
    QTest::newRow("EFIS") << false << QSize(226, 200);
    QTest::newRow("EFIS drawn twice as large") << false << QSize(452, 400);
    QTest::newRow("moving map") << true << QSize(kMapWidthPx, kMapHeightPx);
  }
  void displays_show_a_picture_at_its_own_size() {
    QFETCH(bool, map);
    QFETCH(QSize, size);
    MapScene scene;
    scene.shapes.precip[0] = {40, 60, 44};
    scene.shapes.precip_count = 1;
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
      QPainter p(&img);
      if (map)
        paint_map_scene(p, scene, img.rect());
      else
        paint_efis_scene(p, scene.shapes, img.rect());
    }
    const QImage& picture = precip_picture(44);
    const QPoint corner = UnitMap{QRectF(img.rect())}.at(40, 60).toPoint();
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb want = qAlpha(picture.pixel(x, y)) ? picture.pixel(x, y) : qRgb(0, 0, 0);
        wrong += (img.pixel(corner + QPoint(x, y)) | 0xFF000000u) != (want | 0xFF000000u);
      }
    QCOMPARE(wrong, 0);
    const QRect around = QRect(corner, picture.size()).adjusted(-2, -2, 2, 2);
    for (int x = around.left(); x <= around.right(); ++x)
      QVERIFY(img.pixel(x, around.top()) == qRgb(0, 0, 0) && img.pixel(x, around.bottom()) == qRgb(0, 0, 0));
  }
};

QTEST_MAIN(TstEchoPictures)
#include "tst_echo_pictures.moc"
