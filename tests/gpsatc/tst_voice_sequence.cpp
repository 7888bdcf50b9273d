// The spoken line as timed steps on simulated time: the order of the steps,
// the waits, the limits when speech never ends or fails, the fall back to text
// when no sound can be played, the scroll and other timers around it, and
// which character speaks before and after the hand-off.
#include "atc_fixture.h"
#include "gpsatc/line_speaker.h"
#include "gpsatc/voice_sequence.h"
#include "platform/message_box.h"
#include "platform/audio/sound_player.h"
#include "platform/audio/speech.h"
#include "platform/manual_clock.h"
#include "shared/program_state.h"

#include <QTest>

using namespace sv;
using test::AtcFixture;

namespace {

constexpr auto kNoOutput = "No sound can be played: this computer has no audio output.";

struct Voiced {
  AtcFixture f;
  RecordingSpeech speech;
  RecordingSoundPlayer sounds;
  VoiceSequence voice{f.t.clock, speech, sounds, QStringLiteral("/nowhere")};
  QStringList steps;
  int keys = 0;
  Voiced() {
    for (auto c : {kAtcVoice1, kAtcVoice2, kChecklistVoice}) speech.load(QLatin1String(c));
    voice.on_step = [this](const QString& s) { steps << s.left(12); };
    voice.press_sound_key = [this] { ++keys; };
    f.gps.scroll().set_speaker(voice);
    f.atc().VoiceOn = 1;
    f.atc().AtcVoice = 1;
  }
  // No sound can be played from the start, or once a step beginning with `from` has run.
  void no_sound(const QString& reason, const char* from = nullptr) {
    if (!from) {
      sounds.refuse = reason;
      return;
    }
    voice.on_step = [this, reason, from](const QString& s) {
      steps << s.left(12);
      if (s.startsWith(QLatin1String(from))) sounds.refuse = reason;
    };
  }
  // The first message of the dialogue reaches the scroll and is handed to the voice.
  void first_message() {
    f.window().Label3_MouseUp();
    f.tick();
    f.t.clock.advance(AtcScroll::kScrollMs);
  }
};

}  // namespace

class TestVoiceSequence : public QObject {
  Q_OBJECT
 private slots:
  void controller_line_in_order_with_its_waits() {
    Voiced v;
    v.speech.length_ms = 3000;
    v.first_message();
    QCOMPARE(v.steps, (QStringList{"key Q", "move jim", "show jim"}));
    v.f.t.clock.advance(VoiceSequence::kRadioPauseMs);
    QCOMPARE(v.steps.mid(3), (QStringList{"sound hash2.", "speak . ATC "}));
    // Hidden after 2 s; the speech itself lasts 3 s, so the end waits one more second.
    v.f.t.clock.advance(VoiceSequence::kRadioPauseMs);
    QCOMPARE(v.steps.last(), QStringLiteral("hide jim"));
    QVERIFY(!v.f.labels().visible(GpsLabels::Label3));
    QVERIFY2(v.f.gps.scroll().running(), "Timer3 reads as enabled while the line is spoken");
    v.f.t.clock.advance(1000 + TimedSteps::kPollMs);
    QCOMPARE(v.steps.mid(6), (QStringList{"sound click2", "key Q"}));
    QCOMPARE(v.keys, 2);
    QCOMPARE(v.sounds.played.size(), 3);  // squelch, speech, click
    QCOMPARE(v.sounds.played[1], QStringLiteral("0001-jim.wav"));
    v.f.t.clock.advance(AtcScroll::kScrollMs);
    QVERIFY2(v.f.labels().visible(GpsLabels::Label3), "the reply shows once heard");
    QVERIFY(v.f.labels().caption(GpsLabels::Label1).isEmpty());
    QCOMPARE(v.f.atc().AtcSpoken, int16_t(0));
  }

  void voice_off_scrolls_and_repeat_is_silent() {
    Voiced v;
    v.f.atc().VoiceOn = 0;
    v.first_message();
    v.f.scroll_out();
    QVERIFY(v.steps.isEmpty());
    QVERIFY(v.f.labels().visible(GpsLabels::Label3));
    // Voice on, a repeat of line 1 (already spoken) scrolls silently and still arms Auto Roger.
    v.f.atc().VoiceOn = 1;
    v.f.t.state.parms.AutoR = 1;
    v.f.window().Label3_MouseUp();
    v.f.window().Label1_MouseUp(kGpsRight);
    v.f.atc().AtcSpoken = 1;
    v.f.scroll_out();
    QVERIFY(v.steps.isEmpty());
    QVERIFY(v.f.gps.scroll().Timer5().running());
  }

  void checklist_line_has_no_radio() {
    Voiced v;
    bool done = false;
    v.speech.length_ms = 2500;
    v.voice.speak(QLatin1String(kChecklistVoice), QStringLiteral("Flaps ... set"), [&] { done = true; });
    QCOMPARE(v.steps, (QStringList{"key Q", "show alex"}));
    v.f.t.clock.advance(VoiceSequence::kChecklistPauseMs);
    QCOMPARE(v.steps.last(), QStringLiteral("speak Flaps "));
    v.f.t.clock.advance(VoiceSequence::kRadioPauseMs);
    QCOMPARE(v.steps.last(), QStringLiteral("hide alex"));
    QVERIFY(!done);
    v.f.t.clock.advance(500 + TimedSteps::kPollMs);
    QVERIFY(done);
    QCOMPARE(v.keys, 2);
    QCOMPARE(v.steps.size(), 5);
    QCOMPARE(v.sounds.played, QStringList{"0001-alex.wav"});
  }

  void speech_that_never_ends_gives_up() {
    Voiced v;
    v.speech.hold = true;
    bool done = false;
    const QString text(100, u'a');
    v.voice.speak(QLatin1String(kAtcVoice2), text, [&] { done = true; });
    v.f.t.clock.advance(2 * VoiceSequence::kRadioPauseMs);
    QVERIFY(!done);
    // No WAV: the limit is 5 s and a second for every 10 characters after the line was asked for.
    v.f.t.clock.advance(VoiceSequence::kNoWavBaseMs + 10000 - VoiceSequence::kRadioPauseMs + TimedSteps::kPollMs);
    QVERIFY(done);
    QCOMPARE(v.keys, 2);
    QCOMPARE(v.sounds.played.size(), 2);  // squelch and click
    v.speech.finish();  // a late answer plays nothing
    QCOMPARE(v.sounds.played.size(), 2);
  }

  void failed_speech_scrolls_silently() {
    Voiced v;
    v.speech.fail = QStringLiteral("espeak-ng is not installed.");
    v.first_message();
    const QString line = v.f.labels().caption(GpsLabels::Label1);
    // Dialogue ticks meanwhile start nothing new.
    const int messages = v.f.messages.size();
    for (int i = 0; i < 20; ++i) {
      v.f.tick();
      v.f.t.clock.advance(200);
    }
    QCOMPARE(v.f.messages.size(), messages);
    QCOMPARE(v.keys, 2);
    QVERIFY(v.steps.contains("sound click2"));
    QVERIFY2(v.f.labels().caption(GpsLabels::Label1).size() < line.size(), "the line scrolls as text");
    v.f.scroll_out();
    QVERIFY(v.f.labels().visible(GpsLabels::Label3));
  }

  // A voice flight where no sound can be played: the message scrolls as text,
  // the voice goes off for the flight and the GPS window says so once.
  void no_sound_scrolls_as_text_and_says_so_once_data() {
    QTest::addColumn<bool>("refused_while_spoken");
    QTest::newRow("no audio output") << false;
    QTest::newRow("the output refuses the line") << true;
  }
  void no_sound_scrolls_as_text_and_says_so_once() {
    QFETCH(bool, refused_while_spoken);
    Voiced v;
    const QString reason = QLatin1String(kNoOutput);
    v.no_sound(reason, refused_while_spoken ? "speak" : nullptr);
    v.first_message();
    const QString line = v.f.labels().caption(GpsLabels::Label1);
    QVERIFY(!line.isEmpty());
    v.f.t.clock.advance(2 * VoiceSequence::kRadioPauseMs + 2000);
    QVERIFY2(v.f.labels().caption(GpsLabels::Label1).size() < line.size(), "the line scrolls as text");
    QCOMPARE(v.f.atc().VoiceOn, int16_t(0));
    const QString notice = QLatin1String(kNoSpeech).arg(reason);
    QCOMPARE(v.f.t.box.texts(), QStringList{notice});
    QCOMPARE(v.f.t.box.shown[0].title, QLatin1String(kAppTitle));
    // Nothing more is tried: the next messages scroll silently and are not told again.
    v.steps.clear();
    v.f.scroll_out();
    QVERIFY(v.f.labels().visible(GpsLabels::Label3));
    v.f.window().Label3_MouseUp();
    v.f.tick_and_answer();
    QCOMPARE(v.f.messages.size(), 2);
    QCOMPARE(v.steps, QStringList());
    QCOMPARE(v.f.t.box.texts(), QStringList{notice});
    QCOMPARE(v.speech.said.size(), refused_while_spoken ? 1 : 0);
  }

  // No sound: from the pilot's "Contact Tower When Ready" the first message
  // comes at the dialogue's next tick and the voice-off box with its first
  // scroll tick, or once the output refuses the squelch. The box is up for
  // a second while the line moves on under it, a character every tick; no
  // speech is waited for.
  void no_sound_box_soon_after_contact_tower_and_the_line_moves_under_it_data() {
    QTest::addColumn<bool>("refuses_first_sound");
    QTest::addColumn<int>("latest_ms");  // after the click
    QTest::newRow("no audio output") << false << Gps2::kTimer1Ms + AtcScroll::kScrollMs + AtcScroll::kNoticeMs;
    QTest::newRow("the output refuses the squelch")
        << true << Gps2::kTimer1Ms + AtcScroll::kScrollMs + VoiceSequence::kRadioPauseMs + AtcScroll::kNoticeMs;
  }
  void no_sound_box_soon_after_contact_tower_and_the_line_moves_under_it() {
    QFETCH(bool, refuses_first_sound);
    QFETCH(int, latest_ms);
    Voiced v;
    const QString reason = QLatin1String(kNoOutput);
    v.no_sound(reason, refuses_first_sound ? "sound" : nullptr);
    v.speech.hold = true;  // a speech process that never answers
    ManualClock& clock = v.f.t.clock;
    qint64 box_at = -1;
    qsizetype moved = 0;
    v.f.t.box.while_up = [&] {
      box_at = clock.now_ms();
      const qsizetype before = v.f.labels().caption(GpsLabels::Label1).size();
      clock.advance(1000);
      moved = before - v.f.labels().caption(GpsLabels::Label1).size();
    };
    const qint64 clicked = clock.now_ms();
    v.f.window().Label3_MouseUp();
    v.f.window().Timer1().start(Gps2::kTimer1Ms);
    while (box_at < 0 && clock.now_ms() - clicked < 20000) clock.advance(10);
    QVERIFY2(box_at >= 0 && box_at - clicked <= latest_ms, qPrintable(QString::number(box_at - clicked)));
    QCOMPARE(v.f.t.box.texts(), QStringList{QLatin1String(kNoSpeech).arg(reason)});
    QCOMPARE(moved, 1000 / AtcScroll::kScrollMs);
    QVERIFY(v.speech.said.isEmpty());
    QCOMPARE(v.keys % 2, 0);  // the simulator's sound is on again
  }

  void other_timers_tick_while_spoken() {
    Voiced v;
    v.speech.length_ms = 3000;
    auto timer = v.f.t.clock.make_timer();
    int ticks = 0;
    timer->on_timeout = [&] { ++ticks; };
    timer->start(50);
    v.first_message();
    v.f.t.clock.advance(1000);
    QVERIFY(v.voice.busy());
    QCOMPARE(ticks, 1000 / 50 + 1);
    v.f.window().Label1_MouseUp(kGpsRight);  // a click is taken meanwhile
    QVERIFY(v.voice.busy());
  }

  void speaking_character_swaps_at_hand_off_data() {
    QTest::addColumn<int>("atc_voice");
    QTest::addColumn<QString>("departure");
    QTest::addColumn<QString>("destination");
    QTest::newRow("1") << 1 << "jim" << "mike";
    QTest::newRow("2") << 2 << "mike" << "jim";
    QTest::newRow("0") << 0 << "mike" << "mike";  // the swap makes any value other than 2 into 2
  }
  void speaking_character_swaps_at_hand_off() {
    QFETCH(int, atc_voice);
    QFETCH(QString, departure);
    QFETCH(QString, destination);
    Voiced v;
    v.f.readouts("40.32", "-87.9047", "10");  // within the destination's airspace: the hand-off comes first
    v.f.atc().AtcVoice = int16_t(atc_voice);
    v.f.window().Label3_MouseUp();
    v.f.tick_and_answer();
    v.f.tick_and_answer();
    QCOMPARE(v.f.messages.size(), 2);
    QCOMPARE(v.speech.said.size(), 2);
    QCOMPARE(v.speech.said[0].character, departure);
    QVERIFY(v.speech.said[1].text.contains(QLatin1String("This is KORD Control")));
    QCOMPARE(v.speech.said[1].character, destination);
  }
};

QTEST_GUILESS_MAIN(TestVoiceSequence)
#include "tst_voice_sequence.moc"
