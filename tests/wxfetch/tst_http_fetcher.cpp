// The web fetcher against a server of the test's own on 127.0.0.1.
#include "loopback_http.h"
#include "wxfetch/http_fetcher.h"

#include <QSignalSpy>
#include <QTest>

using namespace sv;
using sv::test::LoopbackHttp;

class TestHttpFetcher : public QObject {
  Q_OBJECT

 private slots:
  void body_arrives_byte_for_byte();
  void redirect_gives_the_target();
  void failures_data();
  void failures();
  void stalled_body_times_out();
  void cancel_is_quiet();
};

void TestHttpFetcher::body_arrives_byte_for_byte() {
  LoopbackHttp server;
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
  QCOMPARE(progress.last().at(0).toLongLong(), body.size());
  QCOMPARE(progress.last().at(1).toLongLong(), body.size());
  QVERIFY(!fetcher.busy());

  // Chunks frame a body without a length: it ends whole or not at all.
  server.chunked("/chunked.txt", body);
  QVERIFY(fetcher.start(server.url("/chunked.txt")));
  QVERIFY(finished.wait(5000));
  QCOMPARE(finished.last().first().toByteArray(), body);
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
  QCOMPARE(fetcher.url().path(), QStringLiteral("/new"));
}

void TestHttpFetcher::failures_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("reason");
  QTest::newRow("not found") << "/missing"
                             << "404";
  QTest::newRow("server error") << "/broken"
                                << "500";
  QTest::newRow("refused") << "refused"
                           << "refused";
  QTest::newRow("over the cap") << "/big"
                                << "larger than 1 MB";
  QTest::newRow("half a gzip stream") << "/half.gz"
                                      << "compressed";
  QTest::newRow("closed before the announced length") << "/short"
                                                      << "closed";
  QTest::newRow("reset half-way, no length") << "/reset"
                                             << "could not be told from a whole one";
  QTest::newRow("two lengths") << "/two"
                               << "which cannot be trusted";
}

void TestHttpFetcher::failures() {
  QFETCH(QString, path);
  QFETCH(QString, reason);
  LoopbackHttp server;
  server.serve("/broken", "oops", "text/plain", 500);
  server.serve("/big", QByteArray(1024 * 1024 + 1, 'x'));
  const QByteArray reports = QByteArray("KATL 121853Z 27010G18KT 10SM FEW040 SCT250 22/14 A3002\n").repeated(200);
  server.serve_encoded("/half.gz", LoopbackHttp::half_gzip(reports), "gzip");
  server.cut("/short", reports, reports.size() / 2);
  server.reset("/reset", reports, reports.size() / 2);
  server.two_lengths("/two", reports, 5000);
  HttpFetcher fetcher;
  fetcher.set_limits(5000, 1024 * 1024);
  QSignalSpy failed(&fetcher, &HttpFetcher::failed);
  QSignalSpy finished(&fetcher, &HttpFetcher::finished);
  const QString address = path == u"refused"
                              ? QStringLiteral("http://127.0.0.1:%1/wx.txt").arg(LoopbackHttp::closed_port())
                              : server.url(path);
  QVERIFY(fetcher.start(address));
  QVERIFY(failed.wait(5000));
  QVERIFY2(failed.first().first().toString().contains(reason, Qt::CaseInsensitive),
           qPrintable(failed.first().first().toString()));
  QTest::qWait(50);
  QCOMPARE(finished.count(), 0);
  QCOMPARE(failed.count(), 1);
}

void TestHttpFetcher::stalled_body_times_out() {
  LoopbackHttp server;
  server.stall("/slow", "KATL 011200Z 27010KT", 4);
  HttpFetcher fetcher;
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
  QVERIFY(receiving.wait(5000));
  fetcher.cancel();
  QVERIFY(!fetcher.busy());
  QTest::qWait(250);  // past the timeout: nothing more may arrive
  QCOMPARE(failed.count(), 0);
  QCOMPARE(finished.count(), 0);
}

QTEST_GUILESS_MAIN(TestHttpFetcher)
#include "tst_http_fetcher.moc"
