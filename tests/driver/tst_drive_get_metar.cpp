// The Get METAR commands of the headless driver against the test's own web
// server: Auto-Download of the shipped sample with its import, a failure, a
// body cut inside a chunk, the configuration's Save and the browser pane's road.
#include "driver_run.h"
#include "loopback_http.h"
#include "test_context.h"

#include <QTest>

using namespace sv;
using sv::test::LoopbackHttp;

namespace {

// Read from the Qt resource system, so the tests compare against exactly the bytes the program
// ships as its sample.
QByteArray shipped_sample() { return test::read_file(QStringLiteral(":/data/home/metar.txt")); }

// The driver saves its download as zaz.txt in the program folder, whatever the file is called in
// the URL.
QString home_file(const QTemporaryDir& home, const QString& name) { return home.path() + u'/' + name; }

}  // namespace

class TestDriveGetMetar : public QObject {
  Q_OBJECT

 private slots:
  void get_metar_saves_and_imports_the_sample();
  void get_metar_failure_exits_1();
  void get_metar_takes_chunks_only_with_the_last();
  void metar_config_data();
  void metar_config();
  void browse_follows_a_link_and_saves();
};

void TestDriveGetMetar::get_metar_saves_and_imports_the_sample() {
  const QByteArray sample = shipped_sample();
  // Guards against a missing resource: an empty sample would let the byte comparisons below pass
  // on nothing.
  QVERIFY(sample.size() > 1000);
  LoopbackHttp server;
  server.serve("/metar.txt", sample);
  QTemporaryDir home;
  const test::DriverRun run = test::drive(home, {"get-metar", server.url("/metar.txt")});
  QCOMPARE(run.status, 0);
  QCOMPARE(test::read_file(home_file(home, "zaz.txt")), sample);
  QVERIFY(run.lines.contains(QStringLiteral("Status: Locating Target File and downloading...")));
  QVERIFY(run.lines.contains(QStringLiteral("saved zaz.txt %1 bytes").arg(sample.size())));
  QVERIFY(run.lines.contains(QStringLiteral("Status: Download Complete! METAR saved as ZAZ.TXT.")));
  QVERIFY(run.lines.filter(QStringLiteral(" bytes")).size() >= 2);  // progress, then the saved size
  const QStringList stations = run.lines.filter(QStringLiteral("StationCount="));
  QCOMPARE(stations.size(), 1);
  // "StationCount=" is 13 characters long, so mid(13) leaves just the number, which must exceed
  // 100 for the sample.
  QVERIFY(stations.first().mid(13).toInt() > 100);
  // "WaypCount=" is 10 characters long; the run must end with this line and give a positive count.
  QVERIFY(run.lines.last().startsWith(QStringLiteral("WaypCount=")));
  QVERIFY(run.lines.last().mid(10).toInt() > 0);
}

void TestDriveGetMetar::get_metar_failure_exits_1() {
  LoopbackHttp server;
  QTemporaryDir home;
  // A file is already in place so the test can show that a failed download leaves it as it was.
  test::write_file(home_file(home, "zaz.txt"), "old");
  // The server is given nothing to serve, so the request for /missing.txt fails.
  const test::DriverRun run = test::drive(home, {"get-metar", server.url("/missing.txt"), "--no-import"});
  QCOMPARE(run.status, 1);
  QVERIFY(run.lines.filter("An error occured while attempting to retrieve your file.").size() == 1);
  QCOMPARE(test::read_file(home_file(home, "zaz.txt")), QByteArray("old"));
}

// The sample in chunks is imported once its last chunk has come; cut inside a
// chunk and closed, it leaves the report file and the weather as they were.
void TestDriveGetMetar::get_metar_takes_chunks_only_with_the_last() {
  const QByteArray sample = shipped_sample();
  // A raw response with chunked transfer and no length, so only the chunk framing tells the client
  // where the body ends.
  const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
  const QByteArray chunks = LoopbackHttp::chunks(sample, 4096);
  // In chunked framing a 4096-byte chunk is headed by "1000\r\n" (6 bytes) and closed by CRLF (2
  // bytes). With a full second chunk, 6 + 4096 + 2 + 6 + 2000 puts the cut 2000 bytes into the
  // second chunk's data.
  const qsizetype inside_the_second = 6 + 4096 + 2 + 6 + 2000;
  LoopbackHttp server;
  server.raw("/whole.txt", head + chunks);
  // The cut response stops at that offset, with no terminating zero-size chunk.
  server.raw("/cut.txt", head + chunks.left(inside_the_second));
  QTemporaryDir home;
  const test::DriverRun whole = test::drive(home, {"get-metar", server.url("/whole.txt")});
  QCOMPARE(whole.status, 0);
  QCOMPARE(test::read_file(home_file(home, "zaz.txt")), sample);
  // The station list after the good run is kept, so that it can be compared after the broken one.
  const QStringList stations = test::drive(home, {"stations"}).lines;
  QVERIFY(stations.size() > 100);

  const test::DriverRun cut = test::drive(home, {"get-metar", server.url("/cut.txt")});
  QCOMPARE(cut.status, 1);
  QCOMPARE(cut.lines.filter("An error occured while attempting to retrieve your file.").size(), 1);
  QVERIFY(cut.lines.contains(QStringLiteral("The transfer broke off before the end of the file")));
  // The failed run must not have replaced the report file with a partial body.
  QCOMPARE(test::read_file(home_file(home, "zaz.txt")), sample);
  QCOMPARE(test::drive(home, {"stations"}).lines, stations);
}

void TestDriveGetMetar::metar_config_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QStringList>("file");
  QTest::newRow("own connection")
      << QStringList{"--own", "--keys", "QW"} << 0
      << "Configuration saved! Get METAR will let you establish your own Internet connection."
      << QStringList{"  temp", "  none", "  no", "  Q", "  W"};
  QTest::newRow("the system network")
      << QStringList{"--entry", "System network"} << 0
      << "Configuration saved! Get METAR will use System network to establish the Internet connection."
      << QStringList{"  temp", "  System network", "  yes", "  A", "  C"};
  QTest::newRow("no such entry") << QStringList{"--entry", "Modem"} << 2 << "no phone-book entry Modem"
                                 << QStringList{};
}

void TestDriveGetMetar::metar_config() {
  QFETCH(QStringList, args);
  QFETCH(QString, message);
  QFETCH(QStringList, file);
  QTemporaryDir home;
  const test::DriverRun run = test::drive(home, QStringList{"metar-config"} + args);
  // QTEST compares against the "status" column of the current row.
  QTEST(run.status, "status");
  QCOMPARE(run.lines.filter(message).size(), 1);
  // The lines after the "int.cfg:" header must be exactly the expected file. If the header is
  // missing, indexOf gives -1, mid(0) returns every line, and the comparison fails.
  if (!file.isEmpty()) QCOMPARE(run.lines.mid(run.lines.indexOf("int.cfg:") + 1), file);
}

void TestDriveGetMetar::browse_follows_a_link_and_saves() {
  LoopbackHttp server;
  // a.txt is never served. "--follow 2" takes the second link, so only b.txt has to exist.
  server.serve("/index.html", "<p>Reports: <a href=\"a.txt\">A</a> <a href=\"b.txt\">B</a></p>", "text/html");
  server.serve("/b.txt", "KATL 121853Z 27010KT\nKORD 121851Z 31008KT\n");
  QTemporaryDir home;
  const test::DriverRun run =
      test::drive(home, {"browse", server.url("/index.html"), "--follow", "2", "--save", "page.txt"});
  QCOMPARE(run.status, 0);
  QVERIFY(run.lines.contains("URL box: " + server.url("/b.txt")));
  // The saved file has CRLF where the served text had LF.
  QCOMPARE(test::read_file(home_file(home, "page.txt")),
           QByteArray("KATL 121853Z 27010KT\r\nKORD 121851Z 31008KT\r\n"));
  // Each report line is 20 characters plus CRLF, which makes 22, and two of them make 44.
  QVERIFY(run.lines.contains(QStringLiteral("wrote 44 bytes to ") + home_file(home, "page.txt")));
}

QTEST_MAIN(TestDriveGetMetar)
#include "tst_drive_get_metar.moc"
