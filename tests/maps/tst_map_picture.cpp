// The moving map's picture of one fixed scene: overlapping and repeated
// circles and labels (a repeated label's soft edges build up), labels cut by
// the edges, cloud symbols over circles, echo pictures, both legends, the
// route and the aircraft, at the window's size and at 800 x 800. Painted into
// a premultiplied image, where the marks are laid all at once, it is pixel
// for pixel the reference pictures (tests/data/maps/map-*.png) and the same
// scene painted into an RGB image, where the painter draws each mark in turn,
// also with a store holding its navaids many times over.
// SV_GRAB_DIR=DIR saves the pictures drawn now there (to look at, or as new
// references after a change meant to alter the picture).
#include "map_fixture.h"
#include "maps/map_painter.h"
#include "planning/weather_marks.h"

#include <QDir>
#include <QPainter>
#include <QTest>

using namespace sv;

namespace {

// The navaids `copies` times over, then the stations and the route.
void fill_scene(test::MapFixture& f, int copies) {
  DisplayState& d = f.display();
  d.Show_A = d.Show_V = d.Show_N = d.Show_W = d.Show_C = d.Show_P = true;
  f.t.sim.hdg = 100;
  for (int copy = 0; copy < copies; ++copy) {
    f.add("V", QStringLiteral("ALPHA (ALP)"), 40.5, -74.5, QStringLiteral("113.40"));
    f.add("V", QStringLiteral("BRAVO (BRV)"), 40.55, -74.42, QStringLiteral("114.10"));
    f.add("V", QStringLiteral("CHARLIE"), 39.2, -76.0, QStringLiteral("112.00"));
    for (int i = 0; i < 3; ++i) f.add("V", QStringLiteral("DELTA (DLT)"), 41.5, -73.0, QStringLiteral("116.90"));
    f.add("V", QStringLiteral("EAST (EST)"), 40.0, -71.75, QStringLiteral("110.60"));
    f.add("V", QStringLiteral("SOUTH (STH)"), 36.75, -75.0, QStringLiteral("109.20"));
    f.add("A", QStringLiteral("FIELD (KFLD)"), 39.8, -74.9);
    f.add("N", QStringLiteral("BEACON"), 40.3, -76.5, QStringLiteral("350"));
    f.add("W", QStringLiteral("FIX"), 41.0, -77.0);
  }
  f.station(40.9, -75.8, rgb(74, 251, 23));
  f.station(40.52, -74.6, rgb(255, 0, 0));
  f.station(38.5, -73.5, rgb(255, 255, 255), rgb(0, 255, 0), 7);
  f.station(38.7, -73.3, rgb(0, 100, 255), rgb(255, 255, 0), 33);
  ActiveLeg& leg = f.t.state.leg;
  leg.set_target(41.2, -73.8);
  leg.set_origin({39.5, -76.2});
  Route& route = f.t.state.route;
  route.RouteCount = 2;
  route.RouteLat[0] = 42.0;
  route.RouteLon[0] = -73.0;
  route.RouteLat[1] = 42.5;
  route.RouteLon[1] = -72.2;
}

}  // namespace

QImage painted(const MapScene& scene, QSize size, QImage::Format format) {
  QImage image(size, format);
  QPainter p(&image);
  paint_map_scene(p, scene, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

void save_to_look_at(const QImage& image, const QString& name) {
  if (const QString dir = qEnvironmentVariable("SV_GRAB_DIR"); !dir.isEmpty())
    QVERIFY(image.save(QDir(dir).filePath(name)));
}

// Empty when the two are alike, else how many pixels differ and the first.
QString difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return QStringLiteral("sizes differ");
  int differ = 0;
  QPoint first;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && differ++ == 0) first = QPoint(x, y);
  return differ ? QStringLiteral("%1 pixels differ, the first at %2, %3").arg(differ).arg(first.x()).arg(first.y())
                : QString();
}

class TestMapPicture : public QObject {
  Q_OBJECT
 private slots:
  void same_as_the_reference_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("reference");
    QTest::newRow("window") << QSize(kMapWidthPx, kMapHeightPx) << QStringLiteral("map-window.png");
    QTest::newRow("800 x 800") << QSize(800, 800) << QStringLiteral("map-800.png");
  }
  void same_as_the_reference() {
    QFETCH(QSize, size);
    QFETCH(QString, reference);
    test::MapFixture f;
    fill_scene(f, 1);
    QVERIFY(f.draw());
    const QImage drawn = painted(f.scene, size, QImage::Format_ARGB32_Premultiplied);
    save_to_look_at(drawn, reference);
    const QImage expected = QImage(test::fixture(QStringLiteral("maps/") + reference));
    QVERIFY2(!expected.isNull(), qPrintable(reference));
    const QString differs = difference(drawn, expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
  }

  void same_as_drawn_mark_by_mark_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("copies");
    QTest::newRow("window") << QSize(kMapWidthPx, kMapHeightPx) << 1;
    QTest::newRow("800 x 800") << QSize(800, 800) << 1;
    QTest::newRow("800 x 800, navaids 40 times over") << QSize(800, 800) << 40;
  }
  void same_as_drawn_mark_by_mark() {
    QFETCH(QSize, size);
    QFETCH(int, copies);
    test::MapFixture f;
    fill_scene(f, copies);
    QVERIFY(f.draw());
    const QImage laid = painted(f.scene, size, QImage::Format_ARGB32_Premultiplied);
    const QImage drawn = painted(f.scene, size, QImage::Format_RGB32);
    save_to_look_at(laid, QStringLiteral("map-%1-%2.png").arg(size.width()).arg(copies));
    const QString differs = difference(laid, drawn);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
  }
};

QTEST_MAIN(TestMapPicture)
#include "tst_map_picture.moc"
