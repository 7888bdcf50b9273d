// Where the simulator window opens beside the main window: right of it, the
// pair in the middle, or both against the edges of a narrow screen, always on
// the main window's screen; where a window that grew past an edge comes back
// inside its screen; and where a window opens clear of others.
#include "platform/side_by_side.h"

#include <QTest>

using namespace sv;

class TestSideBySide : public QObject {
  Q_OBJECT
 private slots:
  // The first window is 640 x 440 and the second is 470 x 380, with an 8 px gap between them.
  void places_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("first_at");   // the first window (640 x 440) where it stands
    QTest::addColumn<QPoint>("first_to");   // and where it goes
    QTest::addColumn<QPoint>("second_to");  // the second (470 x 380)
    // 640 + 640 + 8 = 1288 fits within 1920 with room to spare, so the first window stays where it
    // is and the second goes right of it at the same top.
    QTest::newRow("room on the right") << QRect(0, 0, 1920, 1080) << QPoint(640, 320) << QPoint(640, 320)
                                       << QPoint(1288, 320);
    // The pair is 640 + 8 + 470 = 1118 wide. (1366 - 1118) / 2 = 124, and the second window lands
    // at 124 + 648 = 772.
    QTest::newRow("the pair in the middle") << QRect(0, 0, 1366, 768) << QPoint(363, 164) << QPoint(124, 164)
                                            << QPoint(772, 164);
    // This is the same layout shifted by the screen's left edge: 1920 + 124 = 2044 and 2044 + 648
    // = 2692.
    QTest::newRow("a screen right of another") << QRect(1920, 0, 1366, 768) << QPoint(2283, 164)
                                               << QPoint(2044, 164) << QPoint(2692, 164);
    QTest::newRow("a screen below another") << QRect(0, 1080, 1366, 728) << QPoint(363, 1224) << QPoint(124, 1224)
                                            << QPoint(772, 1224);
    // 1118 is wider than 1024, so the first window goes to x 0 and the second to 1024 - 470 = 554,
    // and the two overlap.
    QTest::newRow("too narrow: against both edges") << QRect(0, 0, 1024, 768) << QPoint(192, 164) << QPoint(0, 164)
                                                    << QPoint(554, 164);
    // The second window at y 300 would end at 680, past the 600 px screen, so it rises to 600 -
    // 380 = 220. The first keeps its top.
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

  // Every row uses the screen from x 1024 to 2624 and from y 0 to 1000.
  void kept_inside_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("to");
    const QRect screen(1024, 0, 1600, 1000);
    QTest::newRow("inside: stays") << QRect(1500, 300, 500, 400) << QPoint(1500, 300);
    // 2119 + 553 = 2672 is 48 past 2624, so x becomes 2071.
    QTest::newRow("past the right edge: moves left") << QRect(2119, 292, 553, 380) << QPoint(2071, 292);
    // 800 + 400 = 1200 is past 1000, so y becomes 1000 - 400 = 600.
    QTest::newRow("past the bottom: moves up") << QRect(1500, 800, 500, 400) << QPoint(1500, 600);
    QTest::newRow("past the left and top: moves in") << QRect(1000, -20, 500, 400) << QPoint(1024, 0);
    // The frame is larger than the screen both ways, so its top left is pinned to the screen's top
    // left rather than its right or bottom edge.
    QTest::newRow("larger than the screen: its top left on it") << QRect(2000, 500, 1700, 1200) << QPoint(1024, 0);
  }
  void kept_inside() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, to);
    QCOMPARE(sv::kept_inside(frame, QRect(1024, 0, 1600, 1000)), to);
  }

  // The frame is 230 x 204, with a 30-row head. It must not overlap anything in taken. Rects in
  // clear_of_head only need to stay clear of the frame's top 30 rows.
  void clear_place_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QList<QRect>>("taken");
    QTest::addColumn<QList<QRect>>("clear_of_head");  // of the frame's top 30 rows
    QTest::addColumn<bool>("found");
    QTest::addColumn<QPoint>("at");  // a frame of 230 x 204
    const QRect small(0, 0, 1024, 768);
    const QList<QRect> none;
    QTest::newRow("nothing there: the top left corner") << small << none << none << true << QPoint(0, 0);
    QTest::newRow("a screen right of another") << QRect(1024, 0, 1600, 1000) << none << none << true
                                               << QPoint(1024, 0);
    // The top row is searched first, left to right, so the spot right of the first window at x 230
    // wins.
    QTest::newRow("beside the first") << small << QList<QRect>{{0, 0, 230, 204}} << none << true << QPoint(230, 0);
    // The second window ends at 230 + 222 = 452.
    QTest::newRow("along the top") << small << QList<QRect>{{0, 0, 230, 204}, {230, 0, 222, 198}} << none << true
                                   << QPoint(452, 0);
    QTest::newRow("the top taken: below it") << small << QList<QRect>{{0, 0, 1024, 300}} << none << true
                                             << QPoint(0, 300);
    // The gap from 300 to 540 is 240 wide, enough for 230.
    QTest::newRow("between two") << small << QList<QRect>{{0, 0, 300, 768}, {540, 0, 484, 768}} << none << true
                                 << QPoint(300, 0);
    // Below the strip, the space from x 0 to 500 and y 100 to 768 holds the frame.
    QTest::newRow("under a strip, left of a block") << small << QList<QRect>{{0, 0, 1024, 100}, {500, 100, 524, 668}}
                                                    << none << true << QPoint(0, 100);
    // The 200 px gap is narrower than 230, so no place is found.
    QTest::newRow("too narrow a gap") << small << QList<QRect>{{0, 0, 400, 768}, {600, 0, 424, 768}} << none
                                      << false << QPoint();
    QTest::newRow("all taken") << small << QList<QRect>{small} << none << false << QPoint();
    // A window's bar over the width of the screen, its frame down to 300: the
    // new frame leaves the bar clear, its own head the other's frame.
    QTest::newRow("over another's body, its head clear") << small << QList<QRect>{{0, 0, 1024, 20}}
                                                         << QList<QRect>{{0, 0, 1024, 300}} << true << QPoint(0, 300);
    // At y 0 the head ends at 30 and the frame at 204, both above the other window at 400.
    QTest::newRow("its head above another's body") << small << QList<QRect>{{0, 400, 1024, 20}}
                                                   << QList<QRect>{{0, 400, 1024, 368}} << true << QPoint(0, 0);
    QTest::newRow("its head beside another's body") << small << QList<QRect>{{0, 0, 1024, 20}}
                                                    << QList<QRect>{{0, 0, 1024, 40}, {0, 40, 500, 728}} << true
                                                    << QPoint(500, 40);
  }
  void clear_place() {
    QFETCH(QRect, area);
    QFETCH(QList<QRect>, taken);
    QFETCH(QList<QRect>, clear_of_head);
    QFETCH(bool, found);
    QFETCH(QPoint, at);
    // The 30 passed here is the head height that clear_of_head is checked against.
    const std::optional<QPoint> place = sv::clear_place(QSize(230, 204), area, taken, 30, clear_of_head);
    QCOMPARE(place.has_value(), found);
    if (found) QCOMPARE(*place, at);
  }
};

QTEST_GUILESS_MAIN(TestSideBySide)
#include "tst_side_by_side.moc"
