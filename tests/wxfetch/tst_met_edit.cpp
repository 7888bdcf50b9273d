// The URL list "metlist.txt" and its editor: the list as the Get METAR window
// reads it, Save and its list reload, and the question when the editor is
// left with unsaved changes.
#include "getmet_rig.h"
#include "write_limit.h"
#include "wxfetch/met_edit.h"
#include "wxfetch/metlist.h"

#include <QTest>

using namespace sv;
using sv::test::GetmetRig;

// Tests the METAR list file and MetEdit on a GetmetRig. read_metlist turns the file into lines.
// MetEdit loads the same file and marks unsaved edits in Label1 as "0" or "1". On Save it writes
// the list back with CR LF and refills the open GetMetar's URL list. Leaving the editor with
// changes asks kListNotSavedQuestion, and the answer decides between saving, dropping the edits
// and staying open. Closing GetMetar asks the same question while the services still hold the
// editor.
class TestMetEdit : public QObject {
  Q_OBJECT

 private slots:
  void list_lines_data();
  void list_lines();
  void save_refills_the_list_keeping_the_address();
  void leaving_data();
  void leaving();
  void closing_get_metar_asks_too();
  void failed_save_keeps_everything();
};

void TestMetEdit::list_lines_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QStringList>("entries");
  QTest::newRow("three lines") << QByteArray("a\r\nb\r\nc\r\n") << QStringList{"a", "b", "c"};
  QTest::newRow("last line open") << QByteArray("a\r\nb") << QStringList{"a", "b"};
  QTest::newRow("empty line between") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
  // A trailing empty line is kept as an empty entry, but the file's final line end adds none.
  QTest::newRow("empty line at the end") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
  QTest::newRow("line feeds only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
  // An empty file gives an empty list, while a missing file, checked below, gives no value at all.
  QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestMetEdit::list_lines() {
  QFETCH(QByteArray, file);
  test::TestContext t;
  t.put("metlist.txt", file);
  QTEST(read_metlist(t.folder).value(), "entries");
  QVERIFY(!read_metlist(test::TestContext().folder));
}

void TestMetEdit::save_refills_the_list_keeping_the_address() {
  GetmetRig r;
  r.t.put("metlist.txt", "http://old.example/1.txt\r\n");
  GetMetar& g = r.open();
  // The edit box is set to an address that is not in the list, to show that refilling the list
  // leaves it alone.
  g.set_Combo1("http://kept.example/m.txt");
  MetEdit editor(r.services);
  // The editor shows the file with LF line ends; Save turns them back into CR LF.
  QCOMPARE(editor.text(), QStringLiteral("http://old.example/1.txt\n"));
  QCOMPARE(editor.Label1(), QStringLiteral("0"));
  // Any change marks the text as unsaved: Label1 goes from "0" to "1".
  editor.RichTextBox1_Change("http://x.example/1.txt\nhttp://y.example/2.txt\nhttp://z.example/3.txt\n");
  QCOMPARE(editor.Label1(), QStringLiteral("1"));
  QVERIFY(editor.Command3_Click());
  QCOMPARE(editor.Label1(), QStringLiteral("0"));
  QCOMPARE(test::read_file(r.t.folder.path("metlist.txt")),
           QByteArray("http://x.example/1.txt\r\nhttp://y.example/2.txt\r\nhttp://z.example/3.txt\r\n"));
  QCOMPARE(g.view().Combo1_list,
           (QStringList{"http://x.example/1.txt", "http://y.example/2.txt", "http://z.example/3.txt"}));
  QCOMPARE(g.view().Combo1, QStringLiteral("http://kept.example/m.txt"));
}

void TestMetEdit::leaving_data() {
  QTest::addColumn<bool>("typed");
  QTest::addColumn<bool>("by_exit");  // else the close box
  QTest::addColumn<int>("answer");    // 0: no question
  QTest::addColumn<bool>("written");
  QTest::addColumn<bool>("closes");
  QTest::newRow("nothing typed") << false << true << 0 << false << true;
  QTest::newRow("nothing typed, close box") << false << false << 0 << false << true;
  // A question is asked only when something was typed. Yes writes and closes, No closes without
  // writing, and Cancel keeps the editor open with its edits.
  QTest::newRow("Yes") << true << true << int(kYes) << true << true;
  QTest::newRow("No") << true << true << int(kNo) << false << true;
  QTest::newRow("Cancel") << true << true << int(kCancel) << false << false;
  QTest::newRow("close box, Cancel") << true << false << int(kCancel) << false << false;
  QTest::newRow("close box, Yes") << true << false << int(kYes) << true << true;
}

void TestMetEdit::leaving() {
  QFETCH(bool, typed);
  QFETCH(bool, by_exit);
  QFETCH(int, answer);
  QFETCH(bool, written);
  QFETCH(bool, closes);
  GetmetRig r;
  GetMetar& g = r.open();
  MetEdit editor(r.services);
  QSignalSpy closed(&editor, &MetEdit::closed);
  if (typed) editor.RichTextBox1_Change("http://new.example/m.txt");
  if (answer) r.t.box.answers = {answer};
  r.t.box.shown.clear();
  // When leaving by Exit, close() is called only if Command4_Click succeeded, so an Exit that is
  // refused never tries close().
  const bool left = by_exit ? editor.Command4_Click() && editor.close() : editor.close();
  QCOMPARE(left, closes);
  QCOMPARE(closed.count(), closes ? 1 : 0);
  QCOMPARE(r.t.box.texts(), answer ? QStringList{kListNotSavedQuestion} : QStringList());
  if (answer) {
    QCOMPARE(r.t.box.shown.first().title, QStringLiteral("Save?"));
    // The chosen button is also stored in the shared wx state.
    QCOMPARE(r.t.state.wx.MsgAnswer, int16_t(answer));
  }
  QCOMPARE(r.t.folder.exists("metlist.txt"), written);
  // GetMetar's list is filled only from a written file; with no metlist.txt it stays empty.
  QCOMPARE(g.view().Combo1_list, written ? QStringList{"http://new.example/m.txt"} : QStringList());
  QCOMPARE(editor.Label1(), closes ? QStringLiteral("0") : QStringLiteral("1"));
  // The services keep pointing at an editor that stays open, and drop it once it closes.
  QCOMPARE(r.services.editor.data(), closes ? nullptr : &editor);
}

void TestMetEdit::closing_get_metar_asks_too() {
  GetmetRig r;
  GetMetar& g = r.open();
  MetEdit editor(r.services);
  editor.RichTextBox1_Change("http://new.example/m.txt");
  r.t.box.shown.clear();
  r.t.box.answers = {kCancel};
  // Closing GetMetar asks about the editor's unsaved list first; Cancel stops the close, so
  // GetMetar stays loaded.
  g.Command3_Click();
  QCOMPARE(r.t.box.texts(), QStringList{kListNotSavedQuestion});
  QVERIFY(!g.loaded());
  QCOMPARE(r.services.editor.data(), &editor);  // Cancel keeps the editor and its text
  QCOMPARE(editor.Label1(), QStringLiteral("1"));
}

void TestMetEdit::failed_save_keeps_everything() {
  GetmetRig r;
  r.t.put("metlist.txt", "http://old.example/1.txt\r\n");
  GetMetar& g = r.open();
  MetEdit editor(r.services);
  editor.RichTextBox1_Change(QString(200, u'x'));
  {
    test::WriteLimit full_disk(16);
    // The save fails inside the WriteLimit scope: Label1 stays "1", the old file is intact, and
    // GetMetar's list is unchanged.
    QVERIFY(!editor.Command3_Click());
  }
  QVERIFY(r.t.box.texts().value(1).startsWith(QStringLiteral("The METAR list could not be saved.")));
  QCOMPARE(editor.Label1(), QStringLiteral("1"));
  QCOMPARE(test::read_file(r.t.folder.path("metlist.txt")), QByteArray("http://old.example/1.txt\r\n"));
  QCOMPARE(g.view().Combo1_list, QStringList{"http://old.example/1.txt"});
}

QTEST_MAIN(TestMetEdit)
#include "tst_met_edit.moc"
