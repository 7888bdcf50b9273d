// The web fetcher against servers of the test's own on 127.0.0.1: plain
// HTTP/1.x replies written byte for byte, and HTTP/2 over TLS.
#include "loopback_http.h"
#include "tls_server.h"
#include "wxfetch/http_fetcher.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace sv;
using sv::test::LoopbackHttp;

namespace {

// Checks HttpFetcher against servers the test runs itself. LoopbackHttp serves plain HTTP whose
// replies can be written raw, cut, reset or stalled. A TlsServer, made once in initTestCase,
// serves HTTP/2 and HTTP/1.0 over TLS. A fetch ends either with finished carrying the whole body
// or with failed carrying a reason, and the tests check which of the two arrives and what reason
// text it carries. kReports is 200 copies of a 55-byte line, 11,000 bytes in all, so chunking and
// cuts fall in the middle of the body.
const QByteArray kReports = QByteArray("KATL 121853Z 27010G18KT 10SM FEW040 SCT250 22/14 A3002\n").repeated(200);

// How one fetch ended: with the body taken, or with the reason it failed.
struct Outcome {
  // ended stays false when the 5-second timer quits the loop first, or when start() refused the
  // address.
  bool ended = false;
  bool taken = false;
  QByteArray body;
  QString reason;
};

Outcome fetch(HttpFetcher& fetcher, const QString& address) {
  Outcome outcome;
  QEventLoop loop;
  // Guard timer: without it, a fetch that never signals would hang the test.
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  const auto end = [&](bool taken, const QByteArray& body, const QString& reason) {
    outcome = {true, taken, body, reason};
    loop.quit();
  };
  QObject::connect(&fetcher, &HttpFetcher::finished, &loop, [&](const QByteArray& body) { end(true, body, {}); });
  QObject::connect(&fetcher, &HttpFetcher::failed, &loop, [&](const QString& reason) { end(false, {}, reason); });
  // When start() returns false, no signal is awaited and the outcome is returned unended.
  if (fetcher.start(address)) loop.exec();
  return outcome;
}

// Builds a status line and header block ending in the blank line; the caller appends any body.
QByteArray head(const QByteArray& status_line, const QByteArray& fields) {
  return status_line + "\r\nContent-Type: text/plain\r\n" + fields + "\r\n";
}

}  // namespace

class TestHttpFetcher : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void body_arrives_byte_for_byte();
  void redirect_gives_the_target();
  void framing_decides_whole_data();
  void framing_decides_whole();
  void failures_data();
  void failures();
  void over_tls_data();
  void over_tls();
  void stalled_body_times_out();
  void cancel_is_quiet();

 private:
  std::unique_ptr<test::TlsServer> tls_;
};

void TestHttpFetcher::initTestCase() {
  // One TLS server serves the whole run; a setup error becomes the failure message here instead of
  // showing up later as fetch errors.
  tls_ = std::make_unique<test::TlsServer>(kReports);
  QVERIFY2(tls_->error().isEmpty(), qPrintable(tls_->error()));
}

void TestHttpFetcher::body_arrives_byte_for_byte() {
  LoopbackHttp server;
  // Bytes outside ASCII and a trailing empty line check that the body is passed on with no
  // decoding or line-end changes.
  const QByteArray body("METAR KATL 011200Z 27010KT\nKORD \xB0\x80 caf\xE9\n\n");
  server.serve("/wx.txt", body);
  HttpFetcher fetcher;
  QSignalSpy receiving(&fetcher, &HttpFetcher::receiving);
  QSignalSpy progress(&fetcher, &HttpFetcher::progress);
  QSignalSpy finished(&fetcher, &HttpFetcher::finished);
  QVERIFY(fetcher.start(server.url("/wx.txt")));
  QVERIFY(finished.wait(5000));
  QCOMPARE(finished.first().first().toByteArray(), body);
  // Asked for as it is: a compressed body could not be told complete.
  QVERIFY2(server.request("/wx.txt").contains("\r\nAccept-Encoding: identity"), server.request("/wx.txt").constData());
  QCOMPARE(receiving.count(), 1);
  // The last progress report gives received and total both equal to the body size.
  QCOMPARE(progress.last().at(0).toLongLong(), body.size());
  QCOMPARE(progress.last().at(1).toLongLong(), body.size());
  QCOMPARE(fetcher.content_type(), QStringLiteral("text/plain"));
  QVERIFY(!fetcher.busy());
}

void TestHttpFetcher::redirect_gives_the_target() {
  LoopbackHttp server;
  server.redirect("/old", server.url("/new"));
  server.serve("/new", "KATL 011200Z\r\n");
  HttpFetcher fetcher;
  QSignalSpy finished(&fetcher, &HttpFetcher::finished);
  QVERIFY(fetcher.start(server.url("/old")));
  QVERIFY(finished.wait(5000));
  QCOMPARE(finished.first().first().toByteArray(), QByteArray("KATL 011200Z\r\n"));
  // url() reports the final address after the redirect.
  QCOMPARE(fetcher.url().path(), QStringLiteral("/new"));
}

// A body is taken only when its end was seen: its length reached, its last
// chunk after well-formed ones, or (with neither) a close, never a reset.
// Each reply is fetched ten times, since a cut can race the close.
void TestHttpFetcher::framing_decides_whole_data() {
  QTest::addColumn<QByteArray>("reply");
  QTest::addColumn<bool>("reset");
  QTest::addColumn<QString>("reason");  // empty: the body is taken whole
  // Declares the full 11,000 bytes of kReports.
  const QByteArray length = "Content-Length: " + QByteArray::number(kReports.size()) + "\r\n";
  const QByteArray chunked = "Transfer-Encoding: chunked\r\n";
  const QByteArray chunks = LoopbackHttp::chunks(kReports, 1000);
  // Three well-formed chunks of 1,000 bytes, without the last chunk.
  const QByteArray first = LoopbackHttp::chunks(kReports.left(3000), 1000).chopped(5);
  const QByteArray ok = "HTTP/1.1 200 OK";
  QTest::newRow("length reached") << head(ok, length) + kReports << false << "";
  // 5,000 of the 11,000 bytes arrive, then a clean close; the reason names both counts.
  QTest::newRow("short of its length, then closed")
      << head(ok, length) + kReports.left(5000) << false
      << QStringLiteral("broke off after 5000 of the file's %1 bytes").arg(kReports.size());
  QTest::newRow("chunks and the last chunk") << head(ok, chunked) + chunks << false << "";
  // Each chunk takes 1,007 bytes on the wire ("3e8\r\n", 1,000 bytes of data, "\r\n"), so 6,500
  // bytes ends inside the seventh chunk.
  QTest::newRow("closed inside a chunk") << head(ok, chunked) + chunks.left(6500) << false << "broke off";
  // The fourth size line "zz" is not hex, so the body is refused even though a proper end follows.
  QTest::newRow("a chunk size that is no number")
      << head(ok, chunked) + first + "zz\r\n" + kReports.mid(3000, 1000) + "\r\n0\r\n\r\n"
      << false << "did not arrive whole";
  // 3e8 is 1,000 in hex, but the chunk's data runs straight into the next size line with no CR LF
  // after it.
  QTest::newRow("a chunk without its line end")
      << head(ok, chunked) + first + "3e8\r\n" + kReports.mid(3000, 1000) + "0\r\n\r\n"
      << false << "did not arrive whole";
  // A transfer coding other than plain chunked is refused, and the reason names it.
  QTest::newRow("chunks of a gzip coding")
      << head(ok, "Transfer-Encoding: gzip, chunked\r\n") + chunks << false << "coded (gzip, chunked)";
  QTest::newRow("HTTP/1.0 without a length, closed") << head("HTTP/1.0 200 OK", "") + kReports << false << "";
  // With neither a length nor chunks, the body ends when the connection closes; a reset after
  // 5,000 bytes counts as not whole.
  QTest::newRow("HTTP/1.0 without a length, reset")
      << head("HTTP/1.0 200 OK", "") + kReports.left(5000) << true << "did not arrive whole";
}

void TestHttpFetcher::framing_decides_whole() {
  QFETCH(QByteArray, reply);
  QFETCH(bool, reset);
  QFETCH(QString, reason);
  LoopbackHttp server;
  server.raw("/wx.txt", reply, reset ? LoopbackHttp::Ending::Reset : LoopbackHttp::Ending::Close);
  HttpFetcher fetcher;
  for (int i = 0; i < 10; ++i) {
    const Outcome outcome = fetch(fetcher, server.url("/wx.txt"));
    QVERIFY(outcome.ended);
    QVERIFY2(outcome.reason.contains(reason), qPrintable(outcome.reason));
    // A body is taken exactly when the row expects no reason; contains("") is always true, so the
    // rows with a whole body rely on this check.
    QCOMPARE(outcome.taken, reason.isEmpty());
    if (outcome.taken) QCOMPARE(outcome.body, kReports);
  }
}

void TestHttpFetcher::failures_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("reason");
  QTest::newRow("not found") << "/missing"
                             << "The server answered 404 Failed";
  QTest::newRow("server error") << "/broken"
                                << "The server answered 500 Failed";
  QTest::newRow("part of the file") << "/partial"
                                    << "The server answered 206 Partial Content: it sent only part of the file";
  QTest::newRow("no content") << "/none"
                              << "The server answered 204 No Content: it had no file to send";
  QTest::newRow("not modified") << "/same"
                                << "The server answered 304 Not Modified: it sent no file";
  QTest::newRow("refused") << "refused"
                           << "refused";
  QTest::newRow("over the cap") << "/big"
                                << "larger than 1 MB";
  QTest::newRow("half a gzip stream") << "/half.gz"
                                      << "compressed";
  QTest::newRow("two lengths") << "/two"
                               << "which cannot be trusted";
  QTest::newRow("redirect to another scheme") << "/ftp"
                                              << "no http or https address";
  QTest::newRow("header lines past their cap") << "/long-head"
                                               << "more than 256 KB of header lines";
  QTest::newRow("interim heads past the cap") << "/interim"
                                              << "more than 256 KB of header lines";
}

void TestHttpFetcher::failures() {
  QFETCH(QString, path);
  QFETCH(QString, reason);
  LoopbackHttp server;
  server.serve("/broken", "oops", "text/plain", 500);
  server.raw("/partial",
             head("HTTP/1.1 206 Partial Content", "Content-Range: bytes 0-99/11400\r\nContent-Length: 100\r\n") +
                 kReports.left(100));
  server.raw("/none", head("HTTP/1.1 204 No Content", ""));
  server.raw("/same", head("HTTP/1.1 304 Not Modified", ""));
  // One byte over the 1 MB cap set below.
  server.serve("/big", QByteArray(1024 * 1024 + 1, 'x'));
  server.serve_encoded("/half.gz", LoopbackHttp::half_gzip(kReports), "gzip");
  server.two_lengths("/two", kReports, 5000);
  server.redirect("/ftp", "ftp://127.0.0.1/wx.txt");
  const QByteArray filler = "X-Filler: " + QByteArray(1000, 'f') + "\r\n";
  // Each filler line is 1,012 bytes, and enough of them are sent to pass kHeadCap by one line.
  const qsizetype over_the_cap = HttpFetcher::kHeadCap / filler.size() + 1;
  server.raw("/long-head", head("HTTP/1.1 200 OK", filler.repeated(over_the_cap)) + kReports);
  // The same filler is sent as repeated 100 Continue heads. Each head alone is far under the cap,
  // so the failure shows the interim heads are counted together.
  server.raw("/interim", QByteArray("HTTP/1.1 100 Continue\r\n" + filler + "\r\n").repeated(over_the_cap) +
                             head("HTTP/1.1 200 OK", "") + kReports);
  HttpFetcher fetcher;
  // The first argument is the no-data timeout, as in the stall tests below; the second is the body
  // cap.
  fetcher.set_limits(5000, 1024 * 1024);
  QSignalSpy failed(&fetcher, &HttpFetcher::failed);
  QSignalSpy finished(&fetcher, &HttpFetcher::finished);
  // "refused" is a marker: it is replaced by an address on closed_port(), where nothing listens.
  const QString address = path == u"refused"
                              ? QStringLiteral("http://127.0.0.1:%1/wx.txt").arg(LoopbackHttp::closed_port())
                              : server.url(path);
  QVERIFY(fetcher.start(address));
  QVERIFY(failed.wait(5000));
  QVERIFY2(failed.first().first().toString().contains(reason, Qt::CaseInsensitive),
           qPrintable(failed.first().first().toString()));
  // A short wait catches any second signal that might follow the failure.
  QTest::qWait(50);
  QCOMPARE(finished.count(), 0);
  QCOMPARE(failed.count(), 1);
}

// The shipped addresses are https, where the transfer speaks HTTP/2: a reply
// without a length is framed by its stream's end. Over HTTP/1.x such a reply
// ends with the connection, and a TLS connection cut short can close as one
// at its end does. The server's certificate is checked, and a redirect from
// https to http is not followed.
void TestHttpFetcher::over_tls_data() {
  QTest::addColumn<bool>("http2");
  QTest::addColumn<QString>("path");
  QTest::addColumn<bool>("trusted");
  QTest::addColumn<QString>("reason");  // empty: the body is taken whole
  QTest::newRow("HTTP/2, the stream ends") << true << "/whole" << true << "";
  QTest::newRow("HTTP/2, the stream is reset half-way") << true << "/cut" << true << "did not arrive whole";
  QTest::newRow("a certificate nobody vouches for") << true << "/whole" << false << "certificate";
  QTest::newRow("sent on to http") << true << "/redirect?to=" << true << "from https to http";
  QTest::newRow("HTTP/1.0 without a length") << false << "/whole" << true << "did not say how long the file is";
}

void TestHttpFetcher::over_tls() {
  QFETCH(bool, http2);
  QFETCH(QString, path);
  QFETCH(bool, trusted);
  QFETCH(QString, reason);
  LoopbackHttp plain;
  plain.serve("/wx.txt", kReports);
  // The redirect row carries the plain server's address, percent-encoded, in its query; the hits
  // check at the end shows it was never fetched.
  if (path.endsWith(u'=')) path += QString::fromLatin1(QUrl::toPercentEncoding(plain.url("/wx.txt")));
  HttpFetcher fetcher;
  // Without this call the test server's certificate is not trusted, and the fetch fails on it.
  if (trusted) fetcher.set_trusted_certificates(tls_->certificate());
  QSignalSpy receiving(&fetcher, &HttpFetcher::receiving);
  const Outcome outcome = fetch(fetcher, http2 ? tls_->h2_url(path) : tls_->http10_url(path));
  QVERIFY(outcome.ended);
  QVERIFY2(outcome.reason.contains(reason), qPrintable(outcome.reason));
  QCOMPARE(outcome.taken, reason.isEmpty());
  if (outcome.taken) {
    QCOMPARE(outcome.body, kReports);
    QCOMPARE(receiving.count(), 1);
  }
  QCOMPARE(plain.hits("/wx.txt"), 0);
}

void TestHttpFetcher::stalled_body_times_out() {
  LoopbackHttp server;
  server.stall("/slow", "KATL 011200Z 27010KT", 4);
  HttpFetcher fetcher;
  // With a 300 no-data limit, the stalled body fails with "No data arrived" well within the
  // 5-second wait.
  fetcher.set_limits(300, HttpFetcher::kSizeCap);
  QSignalSpy failed(&fetcher, &HttpFetcher::failed);
  QVERIFY(fetcher.start(server.url("/slow")));
  QVERIFY(failed.wait(5000));
  QVERIFY(failed.first().first().toString().contains(QLatin1String("No data arrived")));
}

void TestHttpFetcher::cancel_is_quiet() {
  LoopbackHttp server;
  server.stall("/slow", "KATL 011200Z 27010KT", 4);
  HttpFetcher fetcher;
  fetcher.set_limits(100, HttpFetcher::kSizeCap);
  QSignalSpy receiving(&fetcher, &HttpFetcher::receiving);
  QSignalSpy failed(&fetcher, &HttpFetcher::failed);
  QSignalSpy finished(&fetcher, &HttpFetcher::finished);
  QVERIFY(fetcher.start(server.url("/slow")));
  // Waits until the reply has started, so that cancel lands mid-transfer.
  QVERIFY(receiving.wait(5000));
  fetcher.cancel();
  QVERIFY(!fetcher.busy());
  QTest::qWait(250);  // past the timeout: nothing more may arrive
  QCOMPARE(failed.count(), 0);
  QCOMPARE(finished.count(), 0);
}

QTEST_GUILESS_MAIN(TestHttpFetcher)
#include "tst_http_fetcher.moc"
