// svdrive say and checklist: a line rendered as the ATC speaks it (shell
// characters included), the checklist row of the shipped sample, and a voice
// ATC flight whose waits last the speech.
#include "driver_run.h"
#include "test_context.h"
#include "platform/audio/espeak_speech.h"
#include "platform/audio/wav_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

class TestDriveVoice : public QObject {
  Q_OBJECT
 private slots:
  // The row works on a GPS window of a program that never read its settings: it saves none.
  void checklist_steps() {
    QTemporaryDir home;
    const QByteArray settings = "SwitchDist=9\r\nUOM=M\r\nAutoR=1\r\n";
    test::write_file(home.filePath(QStringLiteral("sv98.par")), settings);
    const test::DriverRun r = test::drive(home, {"checklist", "open", "next", "previous", "previous", "close", "repeat"});
    QCOMPARE(r.status, 0);
    const QString first = QStringLiteral("BEFORE START: Parking brake. Set.");
    QCOMPARE(r.lines, (QStringList{"open: " + first, "next: Fuel quantity. Checked.", "previous: " + first,
                                   "previous: " + first, "close: nothing shown", "repeat: " + first}));
    QCOMPARE(test::read_file(home.filePath(QStringLiteral("sv98.par"))), settings);
  }

  void say_speaks_shell_characters_as_written() {
    if (EspeakSpeech::find_program().isEmpty()) QSKIP("espeak-ng is not installed");
    QTemporaryDir home;
    const QString wav = home.filePath(QStringLiteral("line.wav"));
    const QString trap = home.filePath(QStringLiteral("trap"));
    const QString text = QStringLiteral("-x Skyline 321 '$(touch %1)'; touch %1 ... cleared").arg(trap);
    const test::DriverRun r = test::drive(home, {"say", text, "--voice", "mike", "--wav", wav});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.lines.value(0), QStringLiteral("voice mike"));
    QVERIFY(r.lines.value(1).endsWith(QStringLiteral("touch %1 . cleared").arg(trap)));
    QVERIFY(r.lines.value(2).startsWith(u"length "));
    QVERIFY(wav_length_ms(wav) > 500);
    QVERIFY(!QFile::exists(trap));
  }

  void atc_flight_speaks_each_line_for_its_length() {
    if (EspeakSpeech::find_program().isEmpty()) QSKIP("espeak-ng is not installed");
    QTemporaryDir home;
    const QString wavs = home.filePath(QStringLiteral("wavs"));
    const QString plan = qEnvironmentVariable("SV_SOURCE_DATA") + QStringLiteral("/home/katl-kord.fpl");
    const test::DriverRun r = test::drive(home, {"atc", "--plan", plan, "--callsign", "Northway 88", "--minutes", "1",
                                                 "--voice", "--voice2", "--wav-dir", wavs});
    // Each line reads "H:MM:SS what"; the first spoken line's steps follow its message.
    QStringList steps;
    QList<int> seconds;
    for (const QString& line : r.lines) {
      const QString what = line.section(u' ', 1);
      if (!steps.isEmpty() && steps.size() < 8) {
        steps << what.left(16);
        const QStringList t = line.section(u' ', 0, 0).split(u':');
        seconds << t.value(0).toInt() * 3600 + t.value(1).toInt() * 60 + t.value(2).toInt();
      }
      if (steps.isEmpty() && what.startsWith(u"message ")) {
        steps << QStringLiteral("message");
        seconds << 0;
      }
    }
    QCOMPARE(steps, (QStringList{"message", "key Q", "move jim", "show jim", "sound hash2.wav", "speak Northway 8",
                                 "hide jim", "sound click2.wav"}));
    const int length_ms = wav_length_ms(wavs + QStringLiteral("/0001-jim.wav"));
    QVERIFY(length_ms > 2000);
    // The click comes when the speech has had its length, on simulated time.
    const int waited = seconds[7] - seconds[5];
    QVERIFY2(qAbs(waited * 1000 - length_ms) <= 1000,
             qPrintable(QStringLiteral("%1 s for %2 ms").arg(waited).arg(length_ms)));
  }

  void say_refuses_an_unknown_voice() {
    QTemporaryDir home;
    const test::DriverRun r =
        test::drive(home, {"say", "hello", "--voice", "bob", "--wav", home.filePath(QStringLiteral("x.wav"))});
    QCOMPARE(r.status, 1);
    QVERIFY(r.lines.value(0).contains(u"no voice bob"));
  }
};

QTEST_GUILESS_MAIN(TestDriveVoice)
#include "tst_drive_voice.moc"
