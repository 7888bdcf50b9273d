// The Get METAR download road against the test's own web server: the saved
// report file, the hand-over to the import, the failures that must leave
// "zaz.txt" alone, Cancel, and the dial-up road on the scripted connection.
#include "getmet_rig.h"
#include "write_limit.h"

#include <QTest>

using namespace sv;
using sv::test::GetmetRig;

namespace {

// LF-only lines and bytes of Windows-1252 above 127: saved exactly as served.
const QByteArray kReports =
    "2026/12/12 18:53\n"
    "KATL 121853Z 27010G18KT 10SM FEW040 SCT250 22/14 A3002 RMK AO2 \xB0\n"
    "\n"
    "2026/12/12 18:50\n"
    "EGLL 121850Z 24008KT 9999 -RA BKN012 OVC030 12/10 Q1008 caf\xE9\n";

// The earlier report file: the failure tests put it in place as zaz.txt and expect it byte for
// byte afterwards.
const QByteArray kOld = "old report file\r\n";

}  // namespace

// Every slot and data row builds its own GetmetRig, so the server, folder, clock and counters
// never carry over between cases.
class TestGetMetar : public QObject {
  Q_OBJECT

 private slots:
  void download_saves_the_bytes_unchanged();
  void auto_update_closes_and_imports_data();
  void auto_update_closes_and_imports();
  void failures_leave_the_report_file_data();
  void failures_leave_the_report_file();
  void a_body_that_breaks_off_keeps_the_weather_data();
  void a_body_that_breaks_off_keeps_the_weather();
  void unwritable_report_file_is_reported();
  void cancel_during_a_stalled_body();
  void dial_road_downloads_once_connected();
  void cancel_mid_dial_hangs_up();
  void no_entry_downloads_at_once_data();
  void no_entry_downloads_at_once();
  void load_takes_the_configuration();
  void set_as_default_url_data();
  void set_as_default_url();
};

// With Check1 off, a direct download saves the served bytes to zaz.txt and keeps the window open
// with no import.
void TestGetMetar::download_saves_the_bytes_unchanged() {
  GetmetRig r;
  r.server.serve("/metar.txt", kReports);
  r.configure(r.server.url("/metar.txt"), "none");
  GetMetar& g = r.open();
  g.set_Check1(false);
  // The saved signal's first argument is the byte count, which is compared with the size of
  // kReports.
  QSignalSpy saved(&g, &GetMetar::saved);
  g.Command2_Click();
  QVERIFY(r.wait_for_end(g));
  // Both LF-only line ends and bytes above 127 come through unchanged, so no line-end or text
  // conversion happens on saving.
  QCOMPARE(r.zaz(), kReports);
  QCOMPARE(saved.first().first().toLongLong(), kReports.size());
  QCOMPARE(g.view().Label1, QLatin1String(kStatusComplete));
  QCOMPARE(r.t.state.wx.WxFile, QStringLiteral("zaz.txt"));
  QVERIFY(g.loaded());
  // After a direct download, Command2 and Command8 are enabled and Cancel (Command6) is disabled.
  QVERIFY(g.view().Command2 && g.view().Command8 && !g.view().Command6);
  QVERIFY(!g.view().green && !g.view().red);
  QVERIFY(g.view().bytes.endsWith(QStringLiteral(" bytes")));
  // A completed download leaves DlIdle at -1, while the failure rows expect 0.
  QCOMPARE(r.t.state.getmet.DlIdle, int16_t(-1));
  QCOMPARE(r.reloads, 0);
  QVERIFY(r.t.box.shown.isEmpty());
}

// Check1 is left as open() sets it, and the window closes after the transfer in both rows; only a
// body with reports reaches the import, while the other sets NoWeather to 1.
void TestGetMetar::auto_update_closes_and_imports_data() {
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<int>("reloads");
  QTest::addColumn<int>("NoWeather");
  QTest::newRow("reports") << kReports << 1 << 0;
  QTest::newRow("no usable report") << QByteArray("nothing to see here\n") << 0 << 1;
}

void TestGetMetar::auto_update_closes_and_imports() {
  QFETCH(QByteArray, body);
  GetmetRig r;
  r.server.serve("/metar.txt", body);
  r.configure(r.server.url("/metar.txt"), "none");
  // Text8 is set to "1" here and by the reload hook, so the check below shows that nothing else
  // changes it.
  r.t.zaz.set_text(Zaz::Text8, QStringLiteral("1"));
  GetMetar& g = r.open();
  QSignalSpy closed(&g, &GetMetar::closed);
  g.Command2_Click();
  QVERIFY(r.wait_for_end(g));
  QCOMPARE(closed.count(), 1);
  QVERIFY(!g.loaded());
  // Once the window has closed, the services hold no GetMetar.
  QCOMPARE(r.services.getmet(), nullptr);
  QTEST(r.reloads, "reloads");
  QTEST(int(r.t.state.wx.NoWeather), "NoWeather");
  // While the import runs, AutoWx reads -1; afterwards it is 0.
  if (r.reloads) QCOMPARE(r.autowx_at_reload, -1);
  QCOMPARE(r.t.zaz.text(Zaz::Text8), QStringLiteral("1"));
  QCOMPARE(r.t.state.wx.AutoWx, int16_t(0));
  QCOMPARE(r.t.state.wx.WxFile, QStringLiteral("zaz.txt"));
  // kReports holds two stations, KATL and EGLL.
  if (r.reloads) QCOMPARE(r.t.state.stations.StationCount(), 2);
}

// Each row points the address at a different failure; all but the empty body show the fetch error
// message.
void TestGetMetar::failures_leave_the_report_file_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("message");
  const QString error = QLatin1String(kFetchErrorMessage);
  QTest::newRow("not found") << "/missing" << error;
  QTest::newRow("refused") << "refused" << error;
  QTest::newRow("local file") << "file" << error;
  QTest::newRow("over the cap") << "/big" << error;
  QTest::newRow("empty") << "/empty" << QString(kEmptyFileMessage);
  // A gzip stream cut off halfway, served with a gzip encoding.
  QTest::newRow("half a compressed stream") << "/half.gz" << error;
}

void TestGetMetar::failures_leave_the_report_file() {
  QFETCH(QString, path);
  QFETCH(QString, message);
  GetmetRig r;
  // A cap of 1000 bytes, against the 1001 that /big serves.
  r.services.size_cap = 1000;
  r.server.serve("/big", QByteArray(1001, 'x'));
  r.server.serve("/empty", "");
  r.server.serve_encoded("/half.gz", test::LoopbackHttp::half_gzip(kReports.repeated(20)), "gzip");
  // zaz.txt holds kOld before each row, so every failure can be shown to leave it untouched.
  r.t.put(QStringLiteral("zaz.txt"), kOld);
  const QString address = path == u"refused"
                              ? QStringLiteral("http://127.0.0.1:%1/m.txt").arg(test::LoopbackHttp::closed_port())
                          : path == u"file" ? QStringLiteral("file://") + r.t.folder.path(QStringLiteral("zaz.txt"))
                                            : r.server.url(path);
  r.configure(address, "none");
  GetMetar& g = r.open();
  if (path == u"file")
    g.Command2_Click();
  else {
    // The spy is made before the click so that an early transferEnded is not missed.
    QSignalSpy ended(&g, &GetMetar::transferEnded);
    g.Command2_Click();
    QVERIFY(ended.wait(5000));
  }
  QCOMPARE(r.t.box.texts(), QStringList{message});
  QCOMPARE(g.view().Label1, QLatin1String(kStatusIdle));
  QVERIFY(g.view().Command2 && g.view().Command8 && !g.view().Command6);
  QVERIFY(!g.view().green && !g.view().red);
  QCOMPARE(r.zaz(), kOld);
  QVERIFY(g.loaded());
  QCOMPARE(r.reloads, 0);
  QCOMPARE(r.t.state.stations.StationCount(), 0);  // nothing imported
  QCOMPARE(r.t.state.getmet.DlIdle, int16_t(0));  // the next Auto-Download requests at once
}

// Half the reports arrive, then the connection is reset (no length was
// given), or the server gives two lengths: the download is not complete.
// Nothing is saved, the weather imported before stays, and the box and the
// transfer's line say so.
void TestGetMetar::a_body_that_breaks_off_keeps_the_weather_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("reason");
  QTest::newRow("reset half-way") << "/reset" << "did not arrive whole";
  QTest::newRow("two lengths") << "/two" << "cannot be trusted";
}

void TestGetMetar::a_body_that_breaks_off_keeps_the_weather() {
  QFETCH(QString, path);
  QFETCH(QString, reason);
  GetmetRig r;
  r.server.serve("/metar.txt", kReports);
  const QByteArray more = kReports.repeated(20);
  // Both the reset and the two lengths come at half of a body twenty times the size of kReports,
  // so part of it arrives first.
  r.server.reset("/reset", more, more.size() / 2);
  r.server.two_lengths("/two", more, more.size() / 2);
  r.configure(r.server.url("/metar.txt"), "none");
  // A first, complete download imports two stations and writes zaz.txt; the failed second download
  // must keep both.
  GetMetar& first = r.open();
  first.Command2_Click();
  QVERIFY(r.wait_for_end(first));
  QCOMPARE(r.t.state.stations.StationCount(), 2);
  const QByteArray saved = r.zaz();

  r.configure(r.server.url(path), "none");
  // A second open() gives a new window, as the first one closed after its import.
  GetMetar& g = r.open();
  g.Command2_Click();
  QVERIFY(r.wait_for_end(g));
  QCOMPARE(r.t.box.texts(), QStringList{QLatin1String(kFetchErrorMessage)});
  QVERIFY2(g.view().bytes.contains(reason), qPrintable(g.view().bytes));
  QCOMPARE(r.zaz(), saved);
  QCOMPARE(r.t.state.stations.StationCount(), 2);
  // reloads stays at 1, the first download's import.
  QCOMPARE(r.reloads, 1);
  QVERIFY(g.loaded());
}

void TestGetMetar::unwritable_report_file_is_reported() {
  GetmetRig r;
  r.server.serve("/metar.txt", kReports);
  r.configure(r.server.url("/metar.txt"), "none");
  r.t.put(QStringLiteral("zaz.txt"), kOld);
  GetMetar& g = r.open();
  {
    // The write limit holds only inside this block, so it ends before the checks read zaz.txt.
    test::WriteLimit full_disk(8);
    g.Command2_Click();
    QVERIFY(r.wait_for_end(g));
  }
  // The old report file is expected whole, so a failed save must not have emptied it.
  QCOMPARE(r.zaz(), kOld);
  QCOMPARE(r.t.box.shown.size(), 1);
  QVERIFY(r.t.box.shown.first().text.startsWith(QStringLiteral("The METAR file could not be saved.")));
  QCOMPARE(g.view().Label1, QLatin1String(kStatusIdle));
  QVERIFY(g.loaded());
  QCOMPARE(r.reloads, 0);
}

void TestGetMetar::cancel_during_a_stalled_body() {
  GetmetRig r;
  // A short transfer timeout, against a server that stalls the body.
  r.services.transfer_timeout_ms = 100;
  r.server.stall("/slow", kReports, 10);
  r.configure(r.server.url("/slow"), "none");
  GetMetar& g = r.open();
  QSignalSpy status(&g, &GetMetar::statusChanged);
  g.Command2_Click();
  // Polls until the body has started to arrive and Label1 reads the downloading status.
  QTRY_COMPARE_WITH_TIMEOUT(g.view().Label1, QLatin1String(kStatusDownloading), 5000);
  QVERIFY(g.view().green);
  g.Command6_Click();
  QCOMPARE(g.view().Label1, QLatin1String(kStatusIdle));
  QVERIFY(g.view().Command2 && g.view().Command8 && !g.view().Command6);
  QVERIFY(!g.view().green && !g.view().red);
  // Cancel hangs up even with the entry "none", and that is the only dial-up call.
  QCOMPARE(r.dial.calls, QStringList{"hang up"});
  const qsizetype seen = status.count();
  QTest::qWait(250);  // past the transfer timeout: nothing of the old transfer may arrive
  QCOMPARE(status.count(), seen);
  QVERIFY(r.t.box.shown.isEmpty());
  QCOMPARE(r.zaz(), QByteArray("(missing)"));
  // After Cancel, DlIdle is -1, as after a completed download and unlike the failures.
  QCOMPARE(r.t.state.getmet.DlIdle, int16_t(-1));
}

// With an entry set, Command2 dials first, and the download starts only once the scripted line
// reports a connection.
void TestGetMetar::dial_road_downloads_once_connected() {
  GetmetRig r;
  r.server.serve("/metar.txt", kReports);
  r.configure(r.server.url("/metar.txt"), "Work ISP");
  r.dial.script = {{200, 2}, {300, 5}, {300, 8192}};
  GetMetar& g = r.open();
  g.set_Check1(false);
  QSignalSpy status(&g, &GetMetar::statusChanged);
  g.Command2_Click();
  // All five calls, from the connection checks through to dialing, happen within Command2's call,
  // before the clock moves.
  QCOMPARE(r.dial.calls, (QStringList{"entry Work ISP", "connected", "entry Work ISP", "settings", "dial"}));
  QVERIFY(!g.view().Command2 && !g.view().Command8 && g.view().Command6);
  r.t.clock.advance(900);  // polls at 300, 600 and 900 ms see each line
  QCOMPARE(r.services.log.lines(), (QStringList{"2 Connect Device", "5 Authenticate", "8192 Connected"}));
  // No request reaches the server before the connected line.
  QCOMPARE(r.server.hits("/metar.txt"), 0);
  QVERIFY(r.wait_for_end(g));
  QStringList seen;
  for (const auto& args : status) seen.append(args.first().toString());
  // statusChanged may repeat a text; removing duplicates keeps the first-seen order, so the
  // comparison checks the order of the distinct statuses.
  seen.removeDuplicates();
  QCOMPARE(seen,
           (QStringList{"Initializing Modem...", "Status: Authenticating...", kStatusDownloading, kStatusComplete}));
  QCOMPARE(r.zaz(), kReports);
  QCOMPARE(r.dial.calls.last(), QStringLiteral("hang up"));
  // After the dial-up road both Auto-Download and Cancel end disabled.
  QVERIFY(!g.view().Command2 && !g.view().Command6 && g.view().Command8);
  // Exit leaves the line as it is.
  r.dial.link = true;
  const qsizetype calls = r.dial.calls.size();
  g.Command3_Click();
  QCOMPARE(r.dial.calls.size(), calls);
}

void TestGetMetar::cancel_mid_dial_hangs_up() {
  GetmetRig r;
  r.server.serve("/metar.txt", kReports);
  r.configure(r.server.url("/metar.txt"), "Work ISP");
  r.dial.script = {{200, 2}, {300, 5}, {300, 8192}};
  GetMetar& g = r.open();
  g.Command2_Click();
  // At 300 ms only the first line has been seen.
  r.t.clock.advance(300);
  QCOMPARE(g.view().Label1, QStringLiteral("Initializing Modem..."));
  g.Command6_Click();
  QCOMPARE(r.dial.calls.last(), QStringLiteral("hang up"));
  QCOMPARE(g.view().Label1, QLatin1String(kStatusIdle));
  r.t.clock.advance(2000);  // the later lines are logged and change nothing
  QCOMPARE(r.services.log.lines().size(), 3);
  QCOMPARE(g.view().Label1, QLatin1String(kStatusIdle));
  // Label4 keeps the last line seen before Cancel.
  QCOMPARE(g.view().Label4, QStringLiteral("2 Connect Device"));
  // A short real wait gives a stray transfer time to reach the server; hits must stay at 0.
  QTest::qWait(50);
  QCOMPARE(r.server.hits("/metar.txt"), 0);
}

void TestGetMetar::no_entry_downloads_at_once_data() {
  QTest::addColumn<bool>("configured");
  QTest::newRow("entry none") << true;
  QTest::newRow("never configured: empty entry mirror") << false;
}

void TestGetMetar::no_entry_downloads_at_once() {
  QFETCH(bool, configured);
  GetmetRig r;
  r.server.serve("/metar.txt", kReports);
  if (configured) r.configure(r.server.url("/metar.txt"), "none");
  GetMetar& g = r.open();
  // Never configured: open() shows the not-configured message under the program's title and leaves
  // Text1 empty.
  QCOMPARE(r.t.box.texts(), configured ? QStringList() : QStringList{kNotConfiguredMessage});
  if (!configured) QCOMPARE(r.t.box.shown[0].title, QLatin1String(kAppTitle));
  QCOMPARE(g.view().Text1, configured ? QStringLiteral("none") : QString());
  g.set_Check1(false);
  // Combo1 is set directly, as the unconfigured row has no address from int.cfg.
  g.set_Combo1(r.server.url("/metar.txt"));
  g.Command2_Click();
  QVERIFY(r.wait_for_end(g));
  QVERIFY(!r.dial.calls.contains(QStringLiteral("dial")));
  QCOMPARE(r.zaz(), kReports);
}

void TestGetMetar::load_takes_the_configuration() {
  GetmetRig r;
  // The blank middle line of metlist.txt is kept as an empty item in Combo1's list.
  r.t.put(QStringLiteral("metlist.txt"), "http://a.example/1.txt\r\n\r\nhttp://b.example/2.txt\r\n");
  r.configure("http://c.example/3.txt", "none", "no");
  GetMetar& g = r.open();
  QCOMPARE(g.view().Combo1, QStringLiteral("http://c.example/3.txt"));
  QCOMPARE(g.view().Combo1_list, (QStringList{"http://a.example/1.txt", "", "http://b.example/2.txt"}));
  QCOMPARE(g.view().Text1, QStringLiteral("none"));
  QVERIFY(!g.view().Command8);                                // the user makes the connection
  QCOMPARE(r.t.state.getmet.CfgURL, QStringLiteral("temp"));  // line 1 goes into the box only
  QCOMPARE(r.t.state.getmet.DialMode, QStringLiteral("no"));
  QCOMPARE(r.t.state.getmet.SelectAllKey, QStringLiteral("A"));
  // Label2 shows the date, and Label3 changes after one second on the manual clock.
  QVERIFY(g.view().Label2.startsWith(QStringLiteral("Todays Date: ")));
  const QString before = g.view().Label3;
  r.t.clock.advance(1000);
  QVERIFY(g.view().Label3 != before);
}

void TestGetMetar::set_as_default_url_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<QByteArray>("file");  // empty: nothing written
  // An empty address and a single blank are refused, while two blanks are saved as they stand; a
  // saved file is the address, "none", "yes" and two empty lines, each ended by CRLF.
  QTest::newRow("empty") << "" << QByteArray();
  QTest::newRow("one blank") << " " << QByteArray();
  QTest::newRow("two blanks") << "  " << QByteArray("  \r\nnone\r\nyes\r\n\r\n\r\n");
  QTest::newRow("address") << "http://a.example/m.txt"
                           << QByteArray("http://a.example/m.txt\r\nnone\r\nyes\r\n\r\n\r\n");
}

void TestGetMetar::set_as_default_url() {
  QFETCH(QString, address);
  QFETCH(QByteArray, file);
  GetmetRig r;
  GetMetar& g = r.open();  // never configured: lines 4 and 5 are still empty
  // Clears the not-configured message that open() shows, so texts() holds only Command1's message.
  r.t.box.shown.clear();
  g.set_Combo1(address);
  g.Command1_Click();
  QCOMPARE(r.t.box.texts(), QStringList{file.isEmpty() ? "No data to be saved. Please enter a URL and filename."
                                                       : "Default URL location saved!"});
  // int.cfg exists afterwards only for the rows that save.
  QCOMPARE(r.t.folder.exists(QStringLiteral("int.cfg")), !file.isEmpty());
  if (!file.isEmpty()) QCOMPARE(test::read_file(r.t.folder.path(QStringLiteral("int.cfg"))), file);
}

// Runs every private slot, each _data slot first, in one test program.
QTEST_MAIN(TestGetMetar)
#include "tst_get_metar.moc"
