// The message line and the weather line scrolling, the end of a message,
// Auto Roger, and the voice interface.
#include "atc_fixture.h"
#include "gpsatc/line_speaker.h"
#include "shared/program_state.h"

#include <QTest>

using namespace sv;
using test::AtcFixture;

namespace {

// Says nothing, but remembers who was to say what.
struct RecordingSpeaker final : LineSpeaker {
  // Each entry is the character, a colon and the trimmed text, in call order.
  QStringList lines;
  int released = 0;
  void speak(const QString& character, const QString& text, std::function<void()> done) override {
    lines << character + u':' + text.trimmed();
    // done runs at once, so the scroll goes on within the same call, as though the line had
    // already been heard.
    done();
  }
  // Counts the calls, so a test can check that the voices were released exactly once.
  void release_atc_voices() override { ++released; }
};

// The message line's captions, tick by tick, until the scroll stops.
QStringList scroll_captions(AtcFixture& f) {
  // Drives the scroll timer's handler directly, without the clock. The limit of 100 ticks ends the
  // loop even when a scroll never stops.
  QStringList seen;
  for (int i = 0; i < 100 && f.gps.scroll().running(); ++i) {
    f.gps.scroll().Timer3_Timer();
    seen << f.labels().caption(GpsLabels::Label1);
  }
  return seen;
}

}  // namespace

class TestAtcScroll : public QObject {
  Q_OBJECT
 private slots:
  // With FastScr 0 one character goes each tick, and with 1 two go. So "abcde" shows "cde", "e",
  // then "". A two-character text is gone in one fast tick, and an empty text still takes one
  // tick, which shows "".
  void message_ends_data() {
    QTest::addColumn<int>("fast");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("one a step") << 0 << "abc" << QStringList{"bc", "c", ""};
    QTest::newRow("fast, odd length") << 1 << "abcde" << QStringList{"cde", "e", ""};
    QTest::newRow("fast, the length of a step") << 1 << "ab" << QStringList{""};
    QTest::newRow("already empty") << 0 << "" << QStringList{""};
  }
  void message_ends() {
    QFETCH(int, fast);
    QFETCH(QString, text);
    QFETCH(QStringList, captions);
    AtcFixture f;
    f.t.state.parms.FastScr = int16_t(fast);
    // Label3 is hidden first, so that its return proves the end of the message was handled.
    f.labels().set_visible(GpsLabels::Label3, false);
    f.labels().set_caption(GpsLabels::Label1, text);
    f.gps.scroll().start(AtcScroll::kScrollMs);
    QCOMPARE(scroll_captions(f), captions);
    QVERIFY(f.labels().visible(GpsLabels::Label3));
    QVERIFY(!f.gps.scroll().running());
  }

  // A call sign of a million characters: the message is cut and its scroll ends.
  void a_message_longer_than_any_window_is_cut() {
    AtcFixture f;
    // Label3_MouseUp starts a message with this call sign, and the tick sends it. Only
    // kScrollTextMax characters of it are kept.
    f.atc().CallSign = QString(1000000, u'c');
    f.window().Label3_MouseUp();
    f.tick();
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0], QString(kScrollTextMax, u'c'));
    // Enough time to run the lead-in and every character of the cut message, so the scroll must
    // have stopped.
    f.t.clock.advance((kScrollLead + kScrollTextMax) * AtcScroll::kScrollMs);
    QVERIFY(!f.gps.scroll().running());
    QVERIFY(f.labels().visible(GpsLabels::Label3));
  }

  // In the Special GPS too, Auto Roger hands the keyboard back as AutoAct says.
  void auto_roger_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("auto_act");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<QStringList>("focus");
    // After Roger the reply line is hidden, AtcCycle goes back to 0, and the host is asked to
    // bring window 1 to the front, or to activate it when AutoAct is "False". Any other reply
    // stays and asks the host nothing.
    QTest::newRow("Roger") << "Roger" << "True" << false << QStringList{"front 1"};
    QTest::newRow("Roger, AutoAct False") << "Roger" << "False" << false << QStringList{"activate 1"};
    QTest::newRow("takeoff clearance") << "Request takeoff clearance." << "True" << true << QStringList{};
    QTest::newRow("closing") << "Close ATC and receive rating" << "False" << true << QStringList{};
  }
  void auto_roger() {
    QFETCH(QString, reply);
    QFETCH(QString, auto_act);
    QFETCH(bool, stays);
    QFETCH(QStringList, focus);
    AtcFixture f;
    f.t.state.parms.Spec_GPS = QStringLiteral("1");
    f.t.state.parms.AutoAct = auto_act;
    f.t.state.windows.SimWnd = 1;
    f.t.state.parms.AutoR = 1;
    f.atc().AtcCycle = 3;
    f.labels().set_visible(GpsLabels::Label3, false);
    f.labels().set_caption(GpsLabels::Label3, reply);
    f.labels().set_caption(GpsLabels::Label1, QStringLiteral("x"));
    // One tick ends the one-character message and shows the reply. Auto Roger then acts only once
    // kAutoRogerMs has passed, and in every row Timer5 is left stopped.
    f.gps.scroll().start(AtcScroll::kScrollMs);
    f.t.clock.advance(AtcScroll::kScrollMs);
    QVERIFY(f.labels().visible(GpsLabels::Label3));
    f.t.clock.advance(AtcScroll::kAutoRogerMs);
    QCOMPARE(f.labels().visible(GpsLabels::Label3), stays);
    QCOMPARE(f.host.calls, focus);
    QCOMPARE(f.atc().AtcCycle, int16_t(stays ? 3 : 0));
    QVERIFY(!f.gps.scroll().Timer5().running());
  }

  void auto_roger_after_the_window_closed() {
    AtcFixture f;
    f.t.state.parms.AutoR = 1;
    f.labels().set_caption(GpsLabels::Label1, QStringLiteral("x"));
    f.gps.scroll().start(AtcScroll::kScrollMs);
    f.t.clock.advance(AtcScroll::kScrollMs);
    // The window is closed between the end of the message and the Auto Roger delay. The pending
    // Auto Roger must then neither bring the window back nor leave Timer5 running.
    f.gps.close();
    f.t.clock.advance(AtcScroll::kAutoRogerMs);
    QVERIFY(!f.gps.window());
    QVERIFY(!f.gps.scroll().Timer5().running());
  }

  void idle_while_no_window_is_open() {
    AtcFixture f;
    f.labels().set_caption(GpsLabels::Label1, QStringLiteral("abc"));
    f.gps.scroll().start(AtcScroll::kScrollMs);
    // With GpsOpen at 0, ten ticks' time leaves the caption as it was, and the scroll keeps
    // running.
    f.t.state.windows.GpsOpen = 0;
    f.t.clock.advance(10 * AtcScroll::kScrollMs);
    QCOMPARE(f.labels().caption(GpsLabels::Label1), QStringLiteral("abc"));
    QVERIFY(f.gps.scroll().running());
  }

  void weather_line_gives_line_4_back() {
    AtcFixture f;
    f.t.state.parms.ATCon = 0;
    f.labels().set_visible(GpsLabels::Label4, false);
    f.labels().set_visible(GpsLabels::Label5, true);
    f.labels().set_caption(GpsLabels::Label5, QStringLiteral("ab"));
    f.gps.scroll().start(AtcScroll::kScrollMs);
    f.t.clock.advance(2 * AtcScroll::kScrollMs);
    QVERIFY(!f.labels().visible(GpsLabels::Label5));
    QVERIFY(f.labels().visible(GpsLabels::Label4));
    QVERIFY(!f.gps.scroll().running());
  }

  void voice_speaks_once_then_the_reply_shows_data() {
    // AtcVoice 1 speaks as jim. 2, and any other value such as 7, speak as mike.
    QTest::addColumn<int>("voice");
    QTest::addColumn<QString>("character");
    QTest::newRow("voice 1") << 1 << "jim";
    QTest::newRow("voice 2") << 2 << "mike";
    QTest::newRow("any other") << 7 << "mike";
  }
  void voice_speaks_once_then_the_reply_shows() {
    QFETCH(int, voice);
    QFETCH(QString, character);
    AtcFixture f;
    RecordingSpeaker speaker;
    f.gps.scroll().set_speaker(speaker);
    f.atc().VoiceOn = 1;
    f.atc().AtcVoice = int16_t(voice);
    // The click and the tick send the first message. One scroll step then speaks it whole, and
    // since the speaker finishes at once, the reply shows at once and AtcSpoken is back at 0.
    f.window().Label3_MouseUp();
    f.tick();
    f.t.clock.advance(AtcScroll::kScrollMs);
    QCOMPARE(speaker.lines.size(), 1);
    QVERIFY(speaker.lines[0].startsWith(character + QStringLiteral(":. ATC will vector you to KORD")));
    QVERIFY2(f.labels().visible(GpsLabels::Label3), "heard, then the reply at once");
    QCOMPARE(f.atc().AtcSpoken, int16_t(0));
    // A right click on the line repeats it silently, and its end still shows the reply.
    f.window().Label3_MouseUp();
    f.window().Label1_MouseUp(kGpsRight);
    QVERIFY(f.gps.scroll().running());
    f.scroll_out();
    QCOMPARE(speaker.lines.size(), 1);
    QVERIFY(f.labels().visible(GpsLabels::Label3));
    // Closing the window releases the ATC voices once and turns VoiceOn off.
    f.gps.close();
    QCOMPARE(speaker.released, 1);
    QCOMPARE(f.atc().VoiceOn, int16_t(0));
  }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication.
QTEST_GUILESS_MAIN(TestAtcScroll)
#include "tst_atc_scroll.moc"
