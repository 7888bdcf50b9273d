// svdrive say and checklist: a line rendered as the ATC speaks it (shell
// characters included) and the checklist row of the shipped sample.
#include "driver_run.h"
#include "platform/audio/espeak_speech.h"
#include "platform/audio/wav_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

class TestDriveVoice : public QObject {
  Q_OBJECT
 private slots:
  void checklist_steps() {
    QTemporaryDir home;
    const test::DriverRun r = test::drive(home, {"checklist", "open", "next", "previous", "previous", "close", "repeat"});
    QCOMPARE(r.status, 0);
    const QString first = QStringLiteral("BEFORE START: Parking brake. Set.");
    QCOMPARE(r.lines, (QStringList{"open: " + first, "next: Fuel quantity. Checked.", "previous: " + first,
                                   "previous: " + first, "close: nothing shown", "repeat: " + first}));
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

  void say_refuses_an_unknown_voice() {
    QTemporaryDir home;
    const test::DriverRun r =
        test::drive(home, {"say", "hello", "--voice", "bob", "--wav", home.filePath(QStringLiteral("x.wav"))});
    QCOMPARE(r.status, 2);
  }
};

QTEST_GUILESS_MAIN(TestDriveVoice)
#include "tst_drive_voice.moc"
