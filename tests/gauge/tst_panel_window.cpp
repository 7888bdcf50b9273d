// The panel window: the gauge drawn at its face size, a click on line 1 taken
// by the gauge, and the gauge removed when the window closes.
#include "feed_name.h"
#include "gauge/feed/svfeed.h"
#include "gauge/host/panel_host.h"
#include "gauge/host/ui/panel_window.h"

#include <QTest>

class PanelWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void shows_clicks_and_closes() {
    sv::test::FeedName feed;
    QVERIFY(SVstart());
    SVputstring(1, 0x0000FF00, 4, "KORD");
    QString error;
    auto host = sv::PanelHost::open(QStringLiteral(SV_GAUGE_FILE), &error, {});
    QVERIFY2(host, qPrintable(error));
    sv::PanelWindow window(std::move(host));
    window.show();
    QCOMPARE(window.size(), QSize(723, 240));
    QCOMPARE(SVGetint(11), int16_t(1));  // the first frame came with the window

    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.pixelColor(600, 30), QColor(8, 8, 8));
    int green = 0;
    for (int x = 11; x < 11 + 4 * sv::PanelHost::kCharWidth; ++x)
      for (int y = 14; y < 54; ++y) green += shot.pixelColor(x, y) == QColor(0, 255, 0);
    QVERIFY(green > 40);

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(100, 30));
    QCOMPARE(SVGetint(1), int16_t(1));
    window.close();
    QCOMPARE(SVGetint(11), int16_t(0));
  }
};

QTEST_MAIN(PanelWindowTest)
#include "tst_panel_window.moc"
