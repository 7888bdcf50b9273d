// Where the simulator window opens beside the main window: right of it, the
// pair in the middle, or both against the edges of a narrow screen, always on
// the main window's screen; and where a window that grew past an edge comes
// back inside its screen.
#include "platform/side_by_side.h"

#include <QTest>

using namespace sv;

class TestSideBySide : public QObject {
  Q_OBJECT
 private slots:
  void places_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("first_at");   // the first window (640 x 440) where it stands
    QTest::addColumn<QPoint>("first_to");   // and where it goes
    QTest::addColumn<QPoint>("second_to");  // the second (470 x 380)
    QTest::newRow("room on the right") << QRect(0, 0, 1920, 1080) << QPoint(640, 320) << QPoint(640, 320)
                                       << QPoint(1288, 320);
    QTest::newRow("the pair in the middle") << QRect(0, 0, 1366, 768) << QPoint(363, 164) << QPoint(124, 164)
                                            << QPoint(772, 164);
    QTest::newRow("a screen right of another") << QRect(1920, 0, 1366, 768) << QPoint(2283, 164)
                                               << QPoint(2044, 164) << QPoint(2692, 164);
    QTest::newRow("a screen below another") << QRect(0, 1080, 1366, 728) << QPoint(363, 1224) << QPoint(124, 1224)
                                            << QPoint(772, 1224);
    QTest::newRow("too narrow: against both edges") << QRect(0, 0, 1024, 768) << QPoint(192, 164) << QPoint(0, 164)
                                                    << QPoint(554, 164);
    QTest::newRow("low: the top moves up") << QRect(0, 0, 1920, 600) << QPoint(640, 300) << QPoint(640, 300)
                                           << QPoint(1288, 220);
  }
  void places() {
    QFETCH(QRect, screen);
    QFETCH(QPoint, first_at);
    QFETCH(QPoint, first_to);
    QFETCH(QPoint, second_to);
    const SideBySide at = side_by_side(QRect(first_at, QSize(640, 440)), QSize(470, 380), screen, 8);
    QCOMPARE(at.first, first_to);
    QCOMPARE(at.second, second_to);
  }

  void kept_inside_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("to");
    const QRect screen(1024, 0, 1600, 1000);
    QTest::newRow("inside: stays") << QRect(1500, 300, 500, 400) << QPoint(1500, 300);
    QTest::newRow("past the right edge: moves left") << QRect(2119, 292, 553, 380) << QPoint(2071, 292);
    QTest::newRow("past the bottom: moves up") << QRect(1500, 800, 500, 400) << QPoint(1500, 600);
    QTest::newRow("past the left and top: moves in") << QRect(1000, -20, 500, 400) << QPoint(1024, 0);
    QTest::newRow("larger than the screen: its top left on it") << QRect(2000, 500, 1700, 1200) << QPoint(1024, 0);
  }
  void kept_inside() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, to);
    QCOMPARE(sv::kept_inside(frame, QRect(1024, 0, 1600, 1000)), to);
  }
};

QTEST_GUILESS_MAIN(TestSideBySide)
#include "tst_side_by_side.moc"
