// The desktop browser's address check and the dial-up stand-in that follows
// the system's network.
#include "platform/system_dial_up.h"
#include "platform/url_opener.h"

#include <QSignalSpy>
#include <QTest>

using namespace sv;

// Each row's expected url is either the form parse_web_url must return, trimmed and with a
// lower-case scheme, or empty when the text must be refused; the rows cover dashes, blanks, line
// feeds, other schemes and missing hosts.
class TestWebServices : public QObject {
  Q_OBJECT

 private slots:
  void web_url_data();
  void web_url();
  void system_network_dials_at_once_data();
  void system_network_dials_at_once();
};

void TestWebServices::web_url_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("url");  // empty: refused
  QTest::newRow("http") << "http://tgftp.example.gov/data/metar.txt"
                        << "http://tgftp.example.gov/data/metar.txt";
  QTest::newRow("https, blanks around") << "  https://a.example/x?y=1  "
                                        << "https://a.example/x?y=1";
  QTest::newRow("upper-case scheme") << "HTTP://a.example/"
                                     << "http://a.example/";
  QTest::newRow("option first") << "-x http://a"
                                << "";
  QTest::newRow("blank inside") << "http://a.example/x y"
                                << "";
  QTest::newRow("script") << "javascript:alert(1)"
                          << "";
  QTest::newRow("local file") << "file:///etc/passwd"
                              << "";
  QTest::newRow("no scheme") << "a.example/metar.txt"
                             << "";
  QTest::newRow("no host") << "http:///metar.txt"
                           << "";
  QTest::newRow("blank") << " "
                         << "";
  QTest::newRow("empty") << ""
                         << "";
  QTest::newRow("line feed inside") << "http://a.example/\nx"
                                    << "";
}

void TestWebServices::web_url() {
  QFETCH(QString, text);
  QFETCH(QString, url);
  // The result must hold a value exactly when the row's url is non-empty; the string is compared
  // only after an accept, so refusing rows never need a url.
  const std::optional<QUrl> parsed = parse_web_url(text);
  QCOMPARE(parsed.has_value(), !url.isEmpty());
  if (parsed) QCOMPARE(parsed->toString(), url);
}

void TestWebServices::system_network_dials_at_once_data() {
  QTest::addColumn<bool>("up");
  QTest::addColumn<QList<int>>("states");
  QTest::addColumn<int>("done");
  QTest::addColumn<int>("errors");
  QTest::newRow("network up") << true << QList<int>{2, 5, 8192} << 1 << 0;
  QTest::newRow("network down") << false << QList<int>{8193} << 0 << 1;
}

void TestWebServices::system_network_dials_at_once() {
  QFETCH(bool, up);
  QFETCH(QList<int>, states);
  // The lambda captures the row's flag by value, so connected() reports that flag for the one
  // entry for the whole test.
  SystemDialUp dial([up] { return up; });
  // The dial-up has only SystemDialUp::kEntry, and its settings read as 0 once that entry is
  // chosen.
  QVERIFY(dial.available());
  QCOMPARE(dial.entries(), QStringList{SystemDialUp::kEntry});
  dial.set_entry(SystemDialUp::kEntry);
  QCOMPARE(dial.connected(), std::optional<bool>(up));
  QCOMPARE(dial.read_dial_settings(), 0);
  // The spies are made before dial() is called; if they were made after, the signals it sends
  // would be lost.
  QSignalSpy progress(&dial, &DialUp::Progress);
  QSignalSpy done(&dial, &DialUp::Done);
  QSignalSpy errors(&dial, &DialUp::AsyncError);
  dial.dial();  // reports before it returns
  QList<int> seen;
  // The first argument of each Progress signal, in the order sent, must match the row's list of
  // states.
  for (const auto& args : progress) seen.append(args.first().toInt());
  QCOMPARE(seen, states);
  QTEST(int(done.count()), "done");
  QTEST(int(errors.count()), "errors");
  // state_text() shows the text of the last state that was reported.
  QCOMPARE(dial.state_text(), ras::state_text(states.last()));
  dial.hang_up();  // the system's network is not ours to end
  // After hang_up() the network state from the callback still shows.
  QCOMPARE(dial.connected(), std::optional<bool>(up));
  // Any other entry name reads as not connected (false, not empty), and its settings give
  // ras::kNoSuchEntry.
  dial.set_entry(QStringLiteral("Other"));
  QCOMPARE(dial.connected(), std::optional<bool>(false));
  QCOMPARE(dial.read_dial_settings(), ras::kNoSuchEntry);
}

QTEST_GUILESS_MAIN(TestWebServices)
#include "tst_web_services.moc"
