// The boxes on the screen: a box without a title of its own shows the
// program's, and a box with a short text is wide enough for the window
// manager's title bar to show its title whole.
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/widget_message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace sv;

namespace {

struct Seen {
  QString title;
  int width = 0;
};

// Shows the box and reads it while it is up, then answers it.
Seen show_box(const QString& text, const QString& title) {
  Seen seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = {box->windowTitle(), box->width()};
    box->accept();
  });
  WidgetMessageBox().show(text, title, Buttons::Ok, {Icon::Information});
  return seen;
}

}  // namespace

class TestWidgetMessageBox : public QObject {
  Q_OBJECT
 private slots:
  void title_shows_whole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a short text") << "Parameters Saved!" << "Skyvane 98" << "Skyvane 98";
    QTest::newRow("no title of its own") << "File Saved!" << "" << "Skyvane 98";
    QTest::newRow("a long title") << "OK" << "Weather File metar-today.txt  -- ERROR"
                                  << "Weather File metar-today.txt  -- ERROR";
  }
  void title_shows_whole() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    const Seen seen = show_box(text, title);
    QCOMPARE(seen.title, shown);
    // A title bar's bold face of 13 pixels, its window icon and three buttons with their gaps and edges.
    const int title_bar = QFontMetrics(window_font(13, true)).horizontalAdvance(seen.title) + 120;
    QVERIFY2(seen.width >= title_bar, qPrintable(QStringLiteral("%1 < %2").arg(seen.width).arg(title_bar)));
  }
};

QTEST_MAIN(TestWidgetMessageBox)
#include "tst_widget_message_box.moc"
