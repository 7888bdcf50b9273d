// Captions in fixed boxes take the largest size that fits their room, and a
// caption that fits keeps its size.
#include "caption_fit.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace sv;

class TestFittedCaptions : public QObject {
  Q_OBJECT
 private slots:
  // The window font is 13 px. Each crowded widget gets a box sized from its caption at that font,
  // so the caption can only fit at a smaller pixel size. The OK button already has room and must
  // keep 13 px.
  void captions_shrink_to_their_boxes() {
    QWidget window;
    window.setFixedSize(400, 120);
    window.setFont(window_font(13, true));
    // Each box holds three quarters of its caption at the window's size, beside the indicator or arrow.
    const QFontMetrics fm(window.font());
    const auto three_quarters = [&fm](const QString& text, int beside) {
      // A caption 120 px wide with a 22 px indicator gets 120 * 3 / 4 + 22 = 112 px. Integer
      // division rounds the three quarters down.
      return fm.horizontalAdvance(text) * 3 / 4 + beside;
    };
    auto* button = new QPushButton(QStringLiteral("Insert Wpt. in Plan"), &window);
    button->setGeometry(0, 0, three_quarters(button->text(), 8), 25);
    auto* check = new QCheckBox(QStringLiteral("Use non-career flight mode"), &window);
    check->setGeometry(0, 30, three_quarters(check->text(), 22), 20);
    auto* option = new QRadioButton(QStringLiteral("Display Names"), &window);
    option->setGeometry(0, 55, three_quarters(option->text(), 22), 20);
    auto* choice = new QComboBox(&window);
    choice->addItems({QStringLiteral("N"), QStringLiteral("WWW")});
    choice->setCurrentIndex(1);
    // The box is measured from "WWW", the wider item and the current one, so "N" would fit without
    // shrinking.
    choice->setGeometry(0, 80, three_quarters(QStringLiteral("WWW"), 24), 20);
    auto* roomy = new QPushButton(QStringLiteral("OK"), &window);
    roomy->setGeometry(300, 0, 90, 25);
    // At least one caption overflows before fitting, so the empty fault list afterwards shows
    // fit_captions changed something.
    QVERIFY(!test::captions_that_do_not_fit(&window).isEmpty());

    fit_captions(&window);
    const QStringList faults = test::captions_that_do_not_fit(&window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    for (QWidget* fitted : {static_cast<QWidget*>(button), static_cast<QWidget*>(check),
                            static_cast<QWidget*>(option), static_cast<QWidget*>(choice)})
      QVERIFY(fitted->font().pixelSize() < 13);
    QCOMPARE(roomy->font().pixelSize(), 13);
  }
};

QTEST_MAIN(TestFittedCaptions)
#include "tst_fitted_captions.moc"
