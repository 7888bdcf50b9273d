// The browser road of Get METAR: the pane's navigation and history, the Save
// of the page's text with its question and hand-over, the desktop's browser,
// and the navigation that waits for a dial-up connection.
#include "getmet_rig.h"

#include <QTest>

using namespace sv;
using sv::test::GetmetRig;

namespace {

// The head holds a script and the body two links, one relative to the page and one from the
// server's root, so the navigation test can show that script text stays out of the pane's text and
// that both links come back as full addresses.
const QByteArray kIndex =
    "<html><head><title>Reports</title><script>document.write('no')</script></head><body>"
    "<h1>METAR files</h1><p><a href=\"reports.txt\">Today's <b>reports</b></a> and "
    "<a href=\"/other.html\">other</a></p></body></html>";
// Lines end in LF only; the pane's text must equal these bytes exactly, while Save is expected to
// write them with CRLF ends.
const QByteArray kReportsText =
    "KATL 121853Z 27010G18KT 10SM FEW040 SCT250 22/14 A3002\n"
    "EGLL 121850Z 24008KT 9999 -RA BKN012 OVC030 12/10 Q1008\n";

// Each rig serves three pages and writes int.cfg with the index address and the entry "none", so
// Command9 navigates without any dial-up.
struct BrowseRig : GetmetRig {
  BrowseRig() {
    server.serve("/index.html", kIndex, "text/html");
    server.serve("/reports.txt", kReportsText);
    // A body of blanks and empty tags only, which the Save refusal rows treat as a page with no
    // text.
    server.serve("/blank.html", "<html><body> <p> </p></body></html>", "text/html");
    configure(server.url("/index.html"), "none");
  }

  // Starts something on the pane and waits until its load has ended.
  template <typename F>
  static bool load(GetMetar& g, F start) {
    // The spy exists before start runs, so a DownloadComplete sent while start is still running is
    // counted; the count check then skips a wait for a signal that has already passed.
    QSignalSpy complete(&g.pane(), &BrowserPane::DownloadComplete);
    start();
    // Waiting times out after five seconds and returns false, which fails the caller's QVERIFY.
    return complete.count() > 0 || complete.wait(5000);
  }
};

}  // namespace

// Each slot, and each data row, builds its own BrowseRig, so the server, folder, clock and message
// box start fresh every time.
class TestBrowserRoad : public QObject {
  Q_OBJECT

 private slots:
  void navigate_follow_back_forward();
  void save_writes_the_page_text_data();
  void save_writes_the_page_text();
  void save_refuses_a_page_without_text_data();
  void save_refuses_a_page_without_text();
  void your_browser_data();
  void your_browser();
  void go_to_url_navigates_at_once_data();
  void go_to_url_navigates_at_once();
  void enter_dials_and_timer3_navigates_once_connected();
};

// Loads the index, follows its first link, then goes back and forward, checking that Combo1 tracks
// the pane's address and that history stops at both ends.
void TestBrowserRoad::navigate_follow_back_forward() {
  BrowseRig r;
  GetMetar& g = r.open();
  QSignalSpy begin(&g.pane(), &BrowserPane::DownloadBegin);
  QVERIFY(r.load(g, [&] { g.Command9_Click(); }));
  QVERIFY(g.view().pane_shown);
  QCOMPARE(begin.count(), 1);
  QVERIFY(!g.view().green);
  const QString page = g.pane().text();
  QVERIFY(page.contains(QStringLiteral("METAR files")));
  QVERIFY(!page.contains(QStringLiteral("document.write")));
  const QList<QUrl> links = g.pane().links();
  // Links come in page order as full addresses: "reports.txt" is resolved against /index.html and
  // "/other.html" against the server's root.
  QCOMPARE(links, (QList<QUrl>{QUrl(r.server.url("/reports.txt")), QUrl(r.server.url("/other.html"))}));

  QVERIFY(r.load(g, [&] { g.pane().follow(links.first()); }));
  QCOMPARE(g.view().Combo1, r.server.url("/reports.txt"));
  QCOMPARE(g.pane().text(), QString::fromLatin1(kReportsText));
  QVERIFY(r.load(g, [&] { g.Command11_Click(); }));
  QCOMPARE(g.view().Combo1, r.server.url("/index.html"));
  QVERIFY(!g.pane().can_go_back());
  QVERIFY(r.load(g, [&] { g.Command12_Click(); }));
  QCOMPARE(g.view().Combo1, r.server.url("/reports.txt"));
  QVERIFY(!g.pane().can_go_forward());
  // This is checked through loading() rather than load(), which would wait five seconds for a
  // DownloadComplete that is never sent.
  g.Command12_Click();  // nothing to go forward to: nothing happens
  QVERIFY(!g.pane().loading());
  // A link that is not a web address goes nowhere.
  g.pane().follow(QUrl(QStringLiteral("javascript:alert(1)")));
  QVERIFY(!g.pane().loading());
  QCOMPARE(g.view().Combo1, r.server.url("/reports.txt"));
}

// Check1 off asks no question, so its answer column is 0 and no answer is scripted; with Check1
// on, only the Yes answer hands the saved file to the import.
void TestBrowserRoad::save_writes_the_page_text_data() {
  QTest::addColumn<bool>("auto_update");
  QTest::addColumn<int>("answer");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("imported");
  QTest::newRow("auto-update off") << false << 0 << "File Saved!" << false;
  QTest::newRow("answered No") << true << int(kNo) << "File Saved! Auto-Update" << false;
  QTest::newRow("answered Yes") << true << int(kYes) << "File Saved! Auto-Update" << true;
}

void TestBrowserRoad::save_writes_the_page_text() {
  QFETCH(bool, auto_update);
  QFETCH(int, answer);
  QFETCH(bool, imported);
  BrowseRig r;
  GetMetar& g = r.open();
  g.set_Check1(auto_update);
  g.set_Combo1(r.server.url("/reports.txt"));
  QVERIFY(r.load(g, [&] { g.Command9_Click(); }));
  const QString path = r.t.folder.path(QStringLiteral("saved wx.txt"));
  // The scripted file dialog returns this path as the user's choice.
  r.t.files.answers = {path};
  if (answer) r.t.box.answers = {answer};
  // all_zaz gets a known value so the rows without an import can show that Save leaves it
  // unchanged.
  r.t.zaz.set_text(Zaz::all_zaz, QStringLiteral("before.txt"));
  g.Command10_Click();
  QCOMPARE(r.t.files.asked.first().filter, QStringLiteral("Text File (*.txt)|*.txt"));
  QCOMPARE(r.t.files.asked.first().folder, r.t.folder.dir());
  // The page was served with LF ends and is written with CRLF ends.
  QCOMPARE(test::read_file(path), QByteArray(kReportsText).replace("\n", "\r\n"));
  QCOMPARE(r.t.box.shown.size(), 1);
  QFETCH(QString, message);
  QVERIFY(r.t.box.shown.first().text.startsWith(message));
  if (answer) {
    QCOMPARE(r.t.box.shown.first().title, QStringLiteral("Proceed?"));
    QCOMPARE(r.t.state.wx.MsgAnswer, int16_t(answer));
  }
  // On Yes the reload hook runs once and the window is closed; all_zaz then holds the full path
  // and Label19 only the file name.
  QCOMPARE(r.reloads, imported ? 1 : 0);
  QCOMPARE(g.loaded(), !imported);
  QCOMPARE(r.t.zaz.text(Zaz::all_zaz), imported ? path : QStringLiteral("before.txt"));
  QCOMPARE(r.t.zaz.text(Zaz::Label19), imported ? QStringLiteral("saved wx.txt") : QString());
  // AutoWx reads 0 after Save in every row.
  QCOMPARE(r.t.state.wx.AutoWx, int16_t(0));
}

// Three ways to have no text: a page of blanks, the server's error answer for a path it does not
// serve, and a pane that never loaded.
void TestBrowserRoad::save_refuses_a_page_without_text_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("blank page") << "/blank.html";
  QTest::newRow("error page") << "/missing.txt";
  QTest::newRow("nothing shown yet") << "";
}

void TestBrowserRoad::save_refuses_a_page_without_text() {
  QFETCH(QString, path);
  BrowseRig r;
  GetMetar& g = r.open();
  // An empty path skips navigation, so Command10 runs on a pane that has shown nothing.
  if (!path.isEmpty()) {
    g.set_Combo1(r.server.url(path));
    QVERIFY(r.load(g, [&] { g.Command9_Click(); }));
  }
  // An existing file with known bytes is picked by the scripted dialog, so the test can show it is
  // not overwritten.
  const QString file = test::write_file(r.t.folder.path(QStringLiteral("keep.txt")), "KATL 121853Z\r\n");
  r.t.files.answers = {file};
  g.Command10_Click();
  QCOMPARE(r.t.box.texts(), QStringList{"The page shows no text to save. Nothing was written."});
  QCOMPARE(test::read_file(file), QByteArray("KATL 121853Z\r\n"));
  QCOMPARE(r.reloads, 0);
  // WxFile stays empty because nothing was handed to the import.
  QVERIFY(r.t.state.wx.WxFile.isEmpty());
}

void TestBrowserRoad::your_browser_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<int>("result");
  QTest::addColumn<QString>("opened");  // empty: the opener is not asked
  QTest::addColumn<QString>("title");   // empty: no message
  using R = UrlOpener::Result;
  QTest::newRow("opened") << "http://a.example/m.txt" << int(R::Opened) << "http://a.example/m.txt"
                          << "";
  QTest::newRow("no browser") << "https://a.example/" << int(R::NoOpener) << "https://a.example/"
                              << "Browser Not Found";
  QTest::newRow("browser refuses") << "http://a.example/" << int(R::Refused) << "http://a.example/"
                                   << "URL Failed";
  // Addresses that begin with an option, a javascript: address, and blanks alone never reach the
  // opener, yet they show "URL Failed" like a browser that refuses.
  QTest::newRow("option") << "-x http://a" << int(R::Opened) << ""
                          << "URL Failed";
  QTest::newRow("script") << "javascript:alert(1)" << int(R::Opened) << ""
                          << "URL Failed";
  QTest::newRow("blanks") << "   " << int(R::Opened) << ""
                          << "URL Failed";
}

void TestBrowserRoad::your_browser() {
  QFETCH(QString, address);
  QFETCH(int, result);
  QFETCH(QString, opened);
  QFETCH(QString, title);
  BrowseRig r;
  GetMetar& g = r.open();
  // Scripts what the recording opener reports for every address it is given.
  r.opener.result = UrlOpener::Result(result);
  g.set_Combo1(address);
  g.Command7_Click();
  // opener.opened records each address handed to the desktop's browser through Command7.
  QCOMPARE(r.opener.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
  QCOMPARE(r.t.box.shown.size(), title.isEmpty() ? 0 : 1);
  if (!title.isEmpty()) QCOMPARE(r.t.box.shown.first().title, title);
}

// Three set-ups where Command9 navigates without dialing: the entry "none", the mode "no", and an
// entry whose connection test fails.
void TestBrowserRoad::go_to_url_navigates_at_once_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("mode");
  QTest::addColumn<bool>("test_fails");
  QTest::newRow("entry none") << "none"
                              << "yes" << false;
  QTest::newRow("own connection") << "Work ISP"
                                  << "no" << false;
  QTest::newRow("connection test fails") << "Work ISP"
                                         << "yes" << true;
}

void TestBrowserRoad::go_to_url_navigates_at_once() {
  QFETCH(QString, entry);
  QFETCH(QString, mode);
  QFETCH(bool, test_fails);
  BrowseRig r;
  r.configure(r.server.url("/reports.txt"), entry, mode);
  // Per the row's name, clearing dial.link makes the connection test fail; navigation still goes
  // ahead, and no "dial" call is made.
  if (test_fails) r.dial.link.reset();
  GetMetar& g = r.open();
  QVERIFY(r.load(g, [&] { g.Command9_Click(); }));
  QVERIFY(!r.dial.calls.contains(QStringLiteral("dial")));
  QCOMPARE(g.pane().text(), QString::fromLatin1(kReportsText));
}

void TestBrowserRoad::enter_dials_and_timer3_navigates_once_connected() {
  BrowseRig r;
  r.configure(r.server.url("/reports.txt"), "Work ISP");
  // The same script as the Get METAR dial tests; by 900 ms on the manual clock, Label1 shows the
  // connected status.
  r.dial.script = {{200, 2}, {300, 5}, {300, 8192}};
  GetMetar& g = r.open();
  // 13 is the carriage-return key code, so this acts as Enter pressed in Combo1.
  g.Combo1_KeyPress(13);
  QVERIFY(r.dial.calls.contains(QStringLiteral("dial")));
  // Enter records BrowseMode 1 and dials; the pane stays hidden while Timer3 runs.
  QCOMPARE(r.t.state.getmet.BrowseMode, int16_t(1));
  QVERIFY(!g.view().pane_shown && g.Timer3().running());
  // At 900 ms the line is connected, but Timer3 has not ticked yet, so the page is still not
  // requested.
  r.t.clock.advance(900);
  QCOMPARE(g.view().Label1, QLatin1String(kStatusConnected));
  QCOMPARE(r.server.hits("/reports.txt"), 0);           // the browser road downloads nothing itself
  // The spy inside load catches the DownloadComplete that follows Timer3's navigation, which runs
  // during the clock's advance.
  QVERIFY(r.load(g, [&] { r.t.clock.advance(100); }));  // Timer3's tick at one second
  QVERIFY(g.view().pane_shown && !g.Timer3().running());
  QCOMPARE(g.pane().text(), QString::fromLatin1(kReportsText));
  // The browser road never writes zaz.txt, so the rig reads it as "(missing)".
  QCOMPARE(r.zaz(), QByteArray("(missing)"));
}

// QTEST_MAIN builds the application and runs every private slot, feeding each one the rows of its
// _data slot first.
QTEST_MAIN(TestBrowserRoad)
#include "tst_browser_road.moc"
