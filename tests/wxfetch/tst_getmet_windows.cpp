// The Get METAR windows on the offscreen platform: opened by the main
// window's hook, bound to their logic, closed with their own close handling.
#include "getmet_rig.h"
#include "wxfetch/ui/config_window.h"
#include "wxfetch/ui/getmet_ui.h"
#include "wxfetch/ui/getmet_window.h"
#include "wxfetch/ui/metedit_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using namespace sv;

namespace {

// Exercises the real Get METAR widgets on top of the same logic. WindowRig gives a GetMetarUi a
// scripted dial-up and a URL opener that only records what it is asked to open, and writes
// "int.cfg" and "metlist.txt" for the windows to read. Each test opens the main window through the
// hook Command26, clicks or types with QTest, and reads the results from the widgets, the recorded
// message boxes and the written files. Closing is checked through a QPointer and QTRY macros
// because the window objects go away later, not at once.
struct WindowRig {
  test::TestContext t;
  test::LoopbackHttp server;
  QWidget main;
  test::ScriptedDialUp* dial;
  RecordingUrlOpener* opener;
  GetMetarUi* ui;

  WindowRig() {
    auto d = std::make_unique<test::ScriptedDialUp>(t.clock);
    auto o = std::make_unique<RecordingUrlOpener>();
    dial = d.get();
    opener = o.get();
    // Both pointers are taken before the unique_ptrs are moved into GetMetarUi, so the tests can
    // still reach the fakes; main serves as the parent widget.
    ui = new GetMetarUi(t.ctx, &main, std::move(d), std::move(o));
    // The files are written after the UI is built, and the windows read them only when the hook
    // opens them.
    t.put("int.cfg", "http://a.example/m.txt\r\nnone\r\nyes\r\nA\r\nC\r\n");
    t.put("metlist.txt", "http://a.example/m.txt\r\nhttp://b.example/n.txt\r\n");
  }
};

// Returns the label's background colour as a lowercase #rrggbb name, which the lamp checks compare
// against.
QString colour(QLabel* label) { return label->palette().color(QPalette::Window).name(); }

}  // namespace

class TestGetmetWindows : public QObject {
  Q_OBJECT

 private slots:
  void hook_opens_one_window_bound_to_its_logic();
  void download_shows_status_and_lamps();
  void closing_through_the_hook_closes_the_window();
  void config_window_saves();
  void editor_window_asks_before_it_goes();
};

void TestGetmetWindows::hook_opens_one_window_bound_to_its_logic() {
  WindowRig r;
  r.t.hooks.Command26();
  GetmetWindow* w = r.ui->getmet_window();
  QVERIFY(w && w->isVisible());
  // A second press reuses the open window rather than making another one.
  r.t.hooks.Command26();
  QCOMPARE(r.ui->getmet_window(), w);
  QCOMPARE(w->windowTitle(), QStringLiteral("Get METAR"));
  QCOMPARE(w->Combo1()->currentText(), QStringLiteral("http://a.example/m.txt"));
  QCOMPARE(w->Combo1()->count(), 2);
  QVERIFY(w->Check1()->isChecked());
  QVERIFY(w->button("Command2")->isEnabled() && !w->button("Command6")->isEnabled());
  QCOMPARE(w->label("Label1")->text(), QStringLiteral("Status: Idle"));
  QVERIFY(w->label("Label2")->text().startsWith(QStringLiteral("Todays Date: ")));
  QVERIFY(!w->WebBrowser1()->isVisible() && w->label("Label7")->isVisible());
  // #008000 and #800000 are the idle lamp colours; a running download turns Label5 to #00ff00.
  QCOMPARE(colour(w->label("Label5")), QStringLiteral("#008000"));
  QCOMPARE(colour(w->label("Label6")), QStringLiteral("#800000"));
  // Typing goes into the logic; Your Browser opens what the box holds.
  w->Combo1()->setEditText(QStringLiteral("https://c.example/x.txt"));
  QTest::mouseClick(w->button("Command7"), Qt::LeftButton);
  // Command7 opens exactly what the edit box holds, even though that address is in no list.
  QCOMPARE(r.opener->opened, QList<QUrl>{QUrl("https://c.example/x.txt")});
  // The pane opens on Enter in the URL box.
  r.server.serve("/p.txt", "KATL 121853Z 27010KT\n");
  w->Combo1()->setEditText(r.server.url("/p.txt"));
  QTest::keyClick(w->Combo1()->lineEdit(), Qt::Key_Return);
  QVERIFY(w->WebBrowser1()->isVisible() && !w->label("Label7")->isVisible());
  QTRY_COMPARE_WITH_TIMEOUT(w->WebBrowser1()->toPlainText(), QStringLiteral("KATL 121853Z 27010KT\n"), 5000);
  QCOMPARE(w->Combo1()->count(), 2);  // Enter puts nothing into the list
}

void TestGetmetWindows::download_shows_status_and_lamps() {
  WindowRig r;
  // The body is 22 bytes, and the server stalls part-way, so the byte label reads "5 of 22" while
  // the transfer waits.
  r.server.stall("/m.txt", "KATL 121853Z 27010KT\r\n", 5);
  r.t.put("int.cfg", (r.server.url("/m.txt") + "\r\nnone\r\nyes\r\nA\r\nC\r\n").toLatin1());
  r.t.hooks.Command26();
  GetmetWindow* w = r.ui->getmet_window();
  w->Check1()->setChecked(false);
  QTest::mouseClick(w->button("Command2"), Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(w->label("Label1")->text(),
                            QStringLiteral("Status: Locating Target File and downloading..."), 5000);
  QCOMPARE(colour(w->label("Label5")), QStringLiteral("#00ff00"));
  QTRY_VERIFY_WITH_TIMEOUT(w->label("LabelBytes")->text().startsWith(QStringLiteral("5 of 22")), 5000);
  QVERIFY(w->button("Command6")->isEnabled() && !w->button("Command2")->isEnabled());
  // Command6 stops the stalled transfer at once: status, lamp and buttons are back to idle without
  // waiting.
  QTest::mouseClick(w->button("Command6"), Qt::LeftButton);
  QCOMPARE(w->label("Label1")->text(), QStringLiteral("Status: Idle"));
  QCOMPARE(colour(w->label("Label5")), QStringLiteral("#008000"));
  QVERIFY(!w->button("Command6")->isEnabled() && w->button("Command2")->isEnabled());
}

void TestGetmetWindows::closing_through_the_hook_closes_the_window() {
  WindowRig r;
  r.t.hooks.Command26();
  QPointer<GetmetWindow> w = r.ui->getmet_window();
  // close_getmet hides the window at once and drops the services' link to the logic; the widget
  // itself is deleted later, hence the QTRY on the QPointer.
  r.t.hooks.close_getmet();
  QVERIFY(!w || !w->isVisible());
  QCOMPARE(r.ui->services().getmet(), nullptr);
  QTRY_VERIFY(w.isNull());
  // The next press loads a fresh window.
  r.t.hooks.Command26();
  QVERIFY(r.ui->getmet_window() && r.ui->getmet_window()->isVisible());
}

void TestGetmetWindows::config_window_saves() {
  WindowRig r;
  r.t.hooks.Command26();
  QTest::mouseClick(r.ui->getmet_window()->button("Command5"), Qt::LeftButton);
  ConfigWindow* c = r.ui->config_window();
  QVERIFY(c && c->isVisible());
  QCOMPARE(c->windowTitle(), QStringLiteral("Get METAR configuration"));
  QCOMPARE(c->lstEntries()->count(), 2);
  QVERIFY(c->Check1()->isChecked());  // the entry mirror reads "none"
  QCOMPARE(c->Text2()->text(), QStringLiteral("A"));
  // This is a real click on row 1's rectangle, so the list's own click handling unchecks Check1.
  QTest::mouseClick(c->lstEntries()->viewport(), Qt::LeftButton, {},
                    c->lstEntries()->visualItemRect(c->lstEntries()->item(1)).center());
  QVERIFY(!c->Check1()->isChecked());
  QTest::mouseClick(c->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  QCOMPARE(r.t.box.texts().last(),
           QStringLiteral("Configuration saved! Get METAR will use Home ISP to establish the Internet connection."));
  QCOMPARE(test::read_file(r.t.folder.path("int.cfg")),
           QByteArray("http://a.example/m.txt\r\nHome ISP\r\nyes\r\nA\r\nC\r\n"));
  // After a successful Save the configuration window closes itself, and the main window's Dial is
  // enabled because the entry is no longer "none".
  QTRY_VERIFY(!r.ui->config_window());
  QVERIFY(r.ui->getmet_window()->button("Command8")->isEnabled());
}

void TestGetmetWindows::editor_window_asks_before_it_goes() {
  WindowRig r;
  r.t.hooks.Command26();
  QTest::mouseClick(r.ui->getmet_window()->button("Command4"), Qt::LeftButton);
  MeteditWindow* e = r.ui->editor_window();
  QVERIFY(e && e->isVisible());
  QCOMPARE(e->RichTextBox1()->toPlainText(), QStringLiteral("http://a.example/m.txt\nhttp://b.example/n.txt\n"));
  QCOMPARE(e->editor().Label1(), QStringLiteral("0"));
  // Copy with nothing selected puts an empty text; Paste puts the clipboard's text at the caret.
  QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
  e->Command1_Click();
  QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  QGuiApplication::clipboard()->setText(QStringLiteral("http://c.example/o.txt\n"));
  e->Command2_Click();
  QCOMPARE(e->editor().Label1(), QStringLiteral("1"));
  QTest::keyClicks(e->RichTextBox1(), QStringLiteral("http://d.example/p.txt"));
  QTest::keyClick(e->RichTextBox1(), Qt::Key_Return);
  // Answering Cancel to the unsaved-changes question makes close() return false, and the editor
  // stays open.
  r.t.box.answers = {kCancel};
  QVERIFY(!e->close());
  QVERIFY(e->isVisible());
  r.t.box.answers = {kYes};
  // Answering Yes saves: the pasted and typed lines go to the front of metlist.txt, and the main
  // window's list grows from 2 to 4.
  QTest::mouseClick(e->findChild<QPushButton*>("Command4"), Qt::LeftButton);
  QTRY_VERIFY(!r.ui->editor_window());
  QCOMPARE(r.ui->getmet_window()->Combo1()->count(), 4);
  QVERIFY(test::read_file(r.t.folder.path("metlist.txt"))
              .startsWith("http://c.example/o.txt\r\nhttp://d.example/p.txt\r\n"));
}

QTEST_MAIN(TestGetmetWindows)
#include "tst_getmet_windows.moc"
