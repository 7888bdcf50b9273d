/*
 * Checks the window that locates the FS98 folder and the quick-help window. The locator's Browse
 * asks for Sam.exe through the context's file dialog, stores the folder in Text7, updates Text6
 * and FsCloudsOn, and saves the parms file. It closes only when the save works, while Cancel
 * closes with nothing changed. The help window shows an RTF file as formatted text, says when the
 * file is missing, and shows the version in a box.
 */
#include "mainwin/help_text.h"
#include "mainwin/parms_file.h"
#include "mainwin/settings_form.h"
#include "mainwin/ui/findfsc_window.h"
#include "mainwin/ui/zaz_help_window.h"
#include "shared/text_file.h"
#include "test_context.h"

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using namespace sv;

namespace {
struct Locator : test::TestContext {
  FindfscWindow window{ctx};
  Locator() {
    // With delete-on-close off, closing only hides the member window, so the tests can still ask
    // whether it is visible.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Starting values that a cancel must leave as they are.
    zaz.set_text(Zaz::Text6, QStringLiteral("No"));
    zaz.set_text(Zaz::Text7, QStringLiteral("0"));
    state.parms.set_twins();
    window.show();
  }
};
}  // namespace

class TestLocatorHelpWindows : public QObject {
  Q_OBJECT
 private slots:
  void browse_stores_the_folder_and_saves() {
    Locator t;
    QCOMPARE(t.window.windowTitle(), QStringLiteral("Locate FS98"));
    // files.answers is still empty, so the dialog returns nothing.
    t.window.Browse_Click();  // cancelled dialog: the locator stays, nothing changes
    QVERIFY(t.window.isVisible());
    QCOMPARE(t.state.wx.FsCloudsOn, int16_t(0));

    t.files.answers = {QStringLiteral("/games/FS98/SAM.EXE")};
    t.window.findChild<QPushButton*>(QStringLiteral("Browse"))->click();
    QVERIFY(!t.window.isVisible());
    QCOMPARE(t.files.asked.last().filter, QStringLiteral("Sam.exe|Sam.exe"));
    // Text7 gets the chosen file's folder without the file name.
    QCOMPARE(t.zaz.text(Zaz::Text7), QStringLiteral("/games/FS98"));
    QCOMPARE(t.zaz.text(Zaz::Text6), QStringLiteral("Yes"));
    QCOMPARE(t.state.wx.FsCloudsOn, int16_t(-1));
    QVERIFY(text::read_lines(t.folder.path(kParmsFile))->contains(QStringLiteral("FSClouds=/games/FS98")));
    QVERIFY(t.box.shown.isEmpty());
  }

  void a_failed_save_keeps_the_locator_open() {
    Locator t;
    // The slot stays taken while held is in scope, which is the whole test, so the parms save
    // cannot get it and no file is written.
    const auto held = t.slot.try_take();
    t.files.answers = {QStringLiteral("/games/FS98/Sam.exe")};
    t.window.Browse_Click();
    QVERIFY(t.window.isVisible());
    QCOMPARE(t.state.wx.FsCloudsOn, int16_t(-1));  // set in memory before the save
    QVERIFY(!t.folder.exists(kParmsFile));
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kParmsBusy)});  // the user learns why it stays open
  }

  void cancel_closes_with_nothing_changed() {
    Locator t;
    t.window.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    QVERIFY(!t.window.isVisible());
    QCOMPARE(t.state.wx.FsCloudsOn, int16_t(0));
    QCOMPARE(t.zaz.text(Zaz::Text7), QStringLiteral("0"));
  }

  void help_shows_the_rich_text_file() {
    test::TestContext t;
    // An RTF file with a bold "Quick" followed by a plain " help".
    t.put(QLatin1String(kHelpFile), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b Quick\\b0  help\\par}");
    ZazHelpWindow help(t.ctx);
    QCOMPARE(help.windowTitle(), QStringLiteral("Quick Help"));
    QCOMPARE(help.text()->toPlainText(), QStringLiteral("Quick help"));
    // The RTF bold control word becomes bold weight in the shown document.
    QVERIFY(help.text()->document()->find(QStringLiteral("Quick")).charFormat().fontWeight() >= QFont::Bold);
    help.Version_Click();
    QCOMPARE(t.box.texts(), QStringList{QStringLiteral("Skyvane 98\nVersion 1.1")});
  }

  void help_without_its_file_says_so() {
    test::TestContext t;
    ZazHelpWindow help(t.ctx);
    QVERIFY(help.text()->toPlainText().contains(QStringLiteral("update.rtf is missing")));
  }

  void shipped_help_reads() {
    test::TestContext t;
    // prepare() fills the folder; the shipped help must then show as text, with none of its font
    // table names visible.
    QVERIFY(t.folder.prepare());
    ZazHelpWindow help(t.ctx);
    QVERIFY(help.text()->toPlainText().startsWith(QStringLiteral("Skyvane 98 Quick Help")));
    QVERIFY(!help.text()->toPlainText().contains(QStringLiteral("Arial")));
  }
};

QTEST_MAIN(TestLocatorHelpWindows)
#include "tst_locator_help_windows.moc"
