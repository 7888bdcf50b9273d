// On a desktop whose installed fonts hold no DejaVu face (CTest runs this
// under the no-dejavu set-up, with Liberation and URW installed), the
// program's start registers the faces it carries, and its windows and its
// printout draw with them.
#include "feed_name.h"
#include "mainwin/program.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/manual_clock.h"
#include "platform/print/qt_text_printer.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

class TestShippedFonts : public QObject {
  Q_OBJECT
 private slots:
  void windows_and_printout_draw_with_the_shipped_faces() {
    QVERIFY2(QFontInfo(window_font()).family() != kWindowFamily, "the set-up still has DejaVu installed");
    QVERIFY(QFontInfo(fixed_font(12)).family() != kFixedFamily);

    QVERIFY(use_shipped_fonts());
    QCOMPARE(QFontInfo(QApplication::font()).family(), kWindowFamily);

    test::FeedName feed;
    QTemporaryDir home;
    Program program(home.path(), std::make_unique<ManualClock>(), std::make_unique<ScriptedMessageBox>());
    QVERIFY(program.prepare());
    ZazWindow window(program);
    window.load(QString());
    const auto* status = window.findChild<QLabel*>(QStringLiteral("Label18"));
    QVERIFY(status);
    QCOMPARE(QFontInfo(status->font()).family(), kWindowFamily);
    QVERIFY(QFontInfo(status->font()).bold());

    const QFont printed = QtTextPrinter::document_font();
    QCOMPARE(QFontInfo(printed).family(), kFixedFamily);
    QVERIFY(QFontInfo(printed).fixedPitch());
    QtTextPrinter pdf(false);
    const QString path = home.filePath(QStringLiteral("plan.pdf"));
    QVERIFY(pdf.print(QStringLiteral("Departing from: Hartsfield Jackson Atla (KATL)"), path));
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {path});
    QVERIFY(fonts.waitForFinished(20000));
    const QString listed = QString::fromUtf8(fonts.readAllStandardOutput());
    QVERIFY2(listed.contains(QLatin1String("DejaVuSansMono")), qPrintable(listed));
  }
};

QTEST_MAIN(TestShippedFonts)
#include "tst_shipped_fonts.moc"
