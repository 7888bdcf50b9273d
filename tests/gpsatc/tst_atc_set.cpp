// The call-sign window: O.K. and Begin Flight as the pilot meets them, the
// voice flags they leave and the characters made ready.
#include "gpsatc/atc_set.h"
#include "gpsatc/voice_sequence.h"
#include "platform/audio/sound_player.h"
#include "platform/audio/speech.h"
#include "shared/program_state.h"
#include "test_context.h"

#include <QTest>

using namespace sv;

namespace {

// Members are built in the order they are declared, so the clock, speech and sounds exist before
// VoiceSequence and AtcSet take them. calls records, in order, the hooks the window fires.
struct Set {
  test::TestContext t;
  RecordingSpeech speech;
  RecordingSoundPlayer sounds;
  VoiceSequence voice{t.clock, speech, sounds, QString()};
  AtcSet window{t.ctx, speech, voice};
  QStringList calls;
  Set() {
    t.hooks.show_GPS2 = [this] { calls << "show GPS2"; };
    t.hooks.hide_Blank1 = [this] { calls << "hide Blank1"; };
    window.unload = [this] { calls << "unload"; };
  }
};

}  // namespace

class TestAtcSet : public QObject {
  Q_OBJECT
 private slots:
  void begin_flight_data() {
    // "type:TEXT" types TEXT, "ok" clicks O.K., "voice" and "novoice" tick and untick Voice, and
    // "voice2" and "noncareer" set the other two boxes.
    QTest::addColumn<QStringList>("actions");  // type:TEXT, ok, voice, voice2, noncareer
    QTest::addColumn<QString>("call_sign");
    QTest::addColumn<int>("voice_on");
    QTest::addColumn<int>("atc_voice");
    QTest::addColumn<int>("non_career");
    // Voice with #2 gives AtcVoice 1, voice alone gives 2, and unticking then ticking Voice again
    // keeps the #2 tick. Without voice, VoiceOn stays 0 and the preset 9 is left. The call sign is
    // the text at O.K., even when it is empty or changed afterwards.
    QTest::newRow("voice #2 gives jim") << QStringList{"type:Skyline 321", "ok", "voice", "voice2"} << "Skyline 321"
                                        << 1 << 1 << 0;
    QTest::newRow("voice alone gives mike") << QStringList{"type:N1", "ok", "voice"} << "N1" << 1 << 2 << 0;
    QTest::newRow("unticked voice keeps the #2 tick")
        << QStringList{"type:N1", "ok", "voice", "voice2", "novoice", "voice"} << "N1" << 1 << 1 << 0;
    QTest::newRow("empty call sign is taken") << QStringList{"type:X", "type:", "ok"} << "" << 0 << 9 << 0;
    QTest::newRow("text changed after O.K.") << QStringList{"type:Northway 88", "ok", "type:Other"}
                                             << "Northway 88" << 0 << 9 << 0;
    QTest::newRow("non-career with voice") << QStringList{"type:N1", "ok", "voice", "noncareer"} << "N1" << 1 << 2
                                           << 1;
    QTest::newRow("non-career without voice") << QStringList{"type:N1", "ok", "noncareer"} << "N1" << 0 << 9 << 1;
  }
  void begin_flight() {
    QFETCH(QStringList, actions);
    QFETCH(QString, call_sign);
    QFETCH(int, voice_on);
    QFETCH(int, atc_voice);
    QFETCH(int, non_career);
    Set s;
    // Nine is preset so the rows can show that AtcVoice is untouched when voice is off. NonCareer
    // starts at the opposite of the expected value, so it must be written at Begin Flight.
    s.t.state.atc.AtcVoice = 9;
    s.t.state.atc.NonCareer = 1 - int16_t(non_career);  // a previous flight's value never stays
    QVERIFY(!s.window.Command1_enabled && !s.window.Command2_enabled && !s.window.Check2_enabled);
    for (const QString& a : actions) {
      if (a.startsWith(u"type:")) s.window.Text1_Change(a.mid(5));
      else if (a == u"ok") s.window.Command1_Click();
      else if (a == u"voice") s.window.Check1_Click(true);
      else if (a == u"novoice") s.window.Check1_Click(false);
      else if (a == u"voice2") s.window.Check2 = true;
      else if (a == u"noncareer") s.window.Check3 = true;
    }
    QVERIFY(s.window.Command2_enabled);
    // The #2 box is enabled exactly when Voice is ticked.
    QCOMPARE(s.window.Check2_enabled, s.window.Check1);
    s.window.Command2_Click();
    const AtcDialogue& atc = s.t.state.atc;
    QCOMPARE(atc.CallSign, call_sign);
    QCOMPARE(atc.VoiceOn, int16_t(voice_on));
    QCOMPARE(atc.AtcVoice, int16_t(atc_voice));
    QCOMPARE(atc.NonCareer, int16_t(non_career));
    QCOMPARE(s.t.state.windows.GpsOpen, int16_t(1));
    // Begin Flight unloads the call-sign window before showing GPS2 and hiding Blank1. The voice
    // alex is loaded only when voice is on.
    QCOMPARE(s.calls, (QStringList{"unload", "show GPS2", "hide Blank1"}));
    QCOMPARE(s.speech.loaded(QStringLiteral("alex")), voice_on == 1);
    QVERIFY(s.t.box.texts().first().contains(QStringLiteral("call sign for this flight is %1.").arg(call_sign)));
  }

  // A voice that cannot be made ready, or no sound output, is told once at
  // Begin Flight, before any line, and the flight goes on silent.
  void voice_that_cannot_be_heard_is_told_at_begin_flight_data() {
    // A name in speech.unknown stands for a voice that is not installed, and a non-empty refuse
    // text makes sound output fail with that text.
    QTest::addColumn<QString>("missing_voice");
    QTest::addColumn<QString>("no_output");
    QTest::addColumn<QString>("told");
    QTest::newRow("a missing voice") << "mike" << ""
                                     << "Voice ATC is off: The voice mike is not installed. This flight goes on "
                                        "without voice.";
    QTest::newRow("no sound output") << "" << "No sound can be played: this computer has no audio output."
                                     << "Voice ATC is off: No sound can be played: this computer has no audio "
                                        "output. This flight goes on without voice.";
  }
  void voice_that_cannot_be_heard_is_told_at_begin_flight() {
    QFETCH(QString, missing_voice);
    QFETCH(QString, no_output);
    QFETCH(QString, told);
    Set s;
    if (!missing_voice.isEmpty()) s.speech.unknown << missing_voice;
    s.sounds.refuse = no_output;
    s.window.Text1_Change(QStringLiteral("N1"));
    s.window.Command1_Click();
    s.window.Check1_Click(true);
    s.window.Command2_Click();
    // The call-sign message comes first and the notice second. VoiceOn goes back to 0 and jim is
    // not loaded, yet Blank1 is still hidden last, so the flight opens.
    QCOMPARE(s.t.box.texts().size(), 2);
    QCOMPARE(s.t.box.texts().last(), told);
    QCOMPARE(s.t.state.atc.VoiceOn, int16_t(0));
    QVERIFY(!s.speech.loaded(QStringLiteral("jim")));
    QCOMPARE(s.calls.last(), QStringLiteral("hide Blank1"));
  }
};

QTEST_GUILESS_MAIN(TestAtcSet)
#include "tst_atc_set.moc"
