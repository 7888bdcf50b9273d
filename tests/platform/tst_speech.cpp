/*
 * Tests WAV writing and reading, header-only length measurement, text cleanup before speaking, the
 * voices file, and speech rendered by espeak-ng through EspeakSpeech. Radio sounds are written to
 * a temporary folder and decoded back. render_now returns a SpokenLine whose ok flag, error, wav
 * path and length are checked, and the decoded audio's RMS must stand well above silence. A
 * character must be loaded before render_now will speak for it. real_voices fails, rather than
 * skips, when espeak-ng is absent.
 */
#include "platform/audio/espeak_speech.h"
#include "platform/audio/radio_sounds.h"
#include "platform/audio/wav_file.h"
#include "test_context.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {
constexpr double kSpeechFloor = 0.02;  // RMS of a spoken line is far above silence
const QString kAtcMessage = QStringLiteral(
    "Skyline 321, turn left heading two seven zero, climb and maintain eight thousand, contact departure.");
const QString kChecklistLine = QStringLiteral("Fuel selector. Both. Mixture. Rich.");
}  // namespace

class TestSpeech : public QObject {
  Q_OBJECT
 private slots:
  void wav_round_trip() {
    QTemporaryDir dir;
    QVERIFY(write_radio_sounds(dir.path()));
    for (const auto* name : {kSquelchSound, kClickSound}) {
      const QString path = dir.filePath(name);
      const auto audio = read_wav(path);
      QVERIFY2(audio, name);
      // wav_length_ms reads only the header, and it must agree with the length of the fully
      // decoded audio.
      QCOMPARE(wav_length_ms(path), audio->length_ms());
      QVERIFY(audio->length_ms() >= 50 && audio->length_ms() <= 500);
      QVERIFY(audio->rms() > 0.02);
    }
    QCOMPARE(read_wav(dir.filePath(kSquelchSound))->samples, squelch_burst().samples);  // same bytes every build
    // The file has the RIFF and WAVE tags but no valid chunks, so both readers reject it. A
    // missing file also measures -1.
    test::write_file(dir.filePath("not.wav"), "RIFF....WAVEjunk");
    QVERIFY(!read_wav(dir.filePath("not.wav")));
    QCOMPARE(wav_length_ms(dir.filePath("not.wav")), -1);
    QCOMPARE(wav_length_ms(dir.filePath("missing.wav")), -1);
  }

  // The length comes from the header alone: a chunk before the data is
  // passed over, and a file larger than a whole read takes (600 MB, sparse)
  // is measured all the same.
  void wav_length_from_the_header() {
    QTemporaryDir dir;
    const QString path = dir.filePath("long.wav");
    QVERIFY(write_wav(path, WavAudio{}));
    QByteArray bytes = test::read_file(path);
    // This is a LIST chunk declaring 4 bytes, which hold "INFO". The reader must step over it to
    // find "data".
    const QByteArray list("LIST\4\0\0\0INFO", 12);
    bytes.insert(36, list);  // before "data"
    constexpr quint32 kData = 600u * 1024 * 1024;
    // The data size field sits 4 bytes after the "data" tag, which the inserted chunk has moved 12
    // bytes along.
    qToLittleEndian<quint32>(kData, bytes.data() + 36 + list.size() + 4);
    test::write_file(path, bytes);
    // Resizing grows the file to its declared size without writing the samples.
    QVERIFY(QFile::resize(path, bytes.size() + kData));
    // 600 MB over 2 bytes per sample at 22050 Hz. 1000LL keeps the multiplication from overflowing
    // 32 bits.
    QCOMPARE(wav_length_ms(path), static_cast<int>(kData / 2 * 1000LL / 22050));
    QVERIFY(!read_wav(path));  // a whole read stops at 512 MB
  }

  void speakable_text_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("spoken");
    // The 73 leading blanks are stripped before speaking.
    QTest::newRow("scroll blanks") << QString(73, ' ') + "Skyline 321, roger." << "Skyline 321, roger.";
    // Runs of two or more dots collapse to one.
    QTest::newRow("dot run") << "Check gear... down.. locked." << "Check gear. down. locked.";
    QTest::newRow("blank") << "   " << "";
  }
  void speakable_text() {
    QFETCH(QString, line);
    QFETCH(QString, spoken);
    QCOMPARE(sv::speakable_text(line), spoken);
  }

  // A character the file lacks keeps its built-in voice; values that are not numbers are ignored.
  void voices_file() {
    QTemporaryDir dir;
    const QString path = dir.filePath(kVoicesFile);
    test::write_file(path, "[JIM]\r\nvoice=en-gb+m1\r\nspeed=fast\r\npitch=300\r\n[bob]\r\nvoice=en\r\n");
    const auto table = VoiceTable::read(path);
    QCOMPARE(table.find("jim")->name, QString("en-gb+m1"));
    QCOMPARE(table.find("jim")->speed, VoiceTable().find("jim")->speed);
    // Section names match without regard to case, and speed=fast falls back to the built-in speed.
    // The file's pitch of 300 comes back as 99.
    QCOMPARE(table.find("jim")->pitch, 99);
    QCOMPARE(table.find("mike")->name, VoiceTable().find("mike")->name);
    QCOMPARE(table.find("bob")->name, QString("en"));
    QVERIFY(!table.find("nobody"));
    // A missing file gives the built-in table, alex included.
    QVERIFY(VoiceTable::read(dir.filePath("missing.ini")).find("alex"));
  }

  void real_voices_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("text");
    for (const char* who : {"jim", "mike", "alex"}) {
      QTest::newRow(qPrintable(QString("%1 message").arg(who))) << who << kAtcMessage;
      QTest::newRow(qPrintable(QString("%1 checklist").arg(who))) << who << kChecklistLine;
    }
  }
  void real_voices() {
    QFETCH(QString, character);
    QFETCH(QString, text);
    QVERIFY2(!EspeakSpeech::find_program().isEmpty(), "espeak-ng is not installed (scripts/deps installs it)");
    EspeakSpeech speech{VoiceTable()};
    QVERIFY(speech.load(character));
    // The text is padded with 73 blanks, which speakable_text strips, as in speakable_text_data.
    const SpokenLine line = speech.render_now(character, QString(73, ' ') + text);
    QVERIFY2(line.ok, qPrintable(line.error));
    const auto audio = read_wav(line.wav);
    QVERIFY(audio);
    QVERIFY(line.length_ms > 500);
    QVERIFY2(audio->rms() > kSpeechFloor, qPrintable(QString::number(audio->rms())));
  }

  // Whatever a call sign holds, it is only spoken.
  void text_is_never_a_command() {
    QTemporaryDir dir;
    const QString marker = dir.filePath("made");
    // The call sign holds an option flag, command substitution, backticks and a broken quote. If
    // any of them reached a shell, the marker file would exist.
    const QString call_sign = QString("-v xx $(touch %1); `touch %1` \"; touch %1").arg(marker);
    EspeakSpeech speech{VoiceTable()};
    QVERIFY(speech.load("jim"));
    const SpokenLine line = speech.render_now("jim", call_sign + ", cleared for takeoff.");
    QVERIFY2(line.ok, qPrintable(line.error));
    QVERIFY(line.length_ms > 500);
    QVERIFY(!QFile::exists(marker));
  }

  void cannot_speak() {
    QTemporaryDir dir;
    QString error;
    EspeakSpeech missing{VoiceTable(), dir.filePath("no-espeak")};
    QVERIFY(missing.load("jim", &error));  // a program named outright is trusted until it runs
    SpokenLine line = missing.render_now("jim", "Hello.");
    QVERIFY(!line.ok);
    // The failure reason names espeak-ng.
    QVERIFY(line.error.contains("espeak-ng"));

    // This voice is unknown to espeak-ng. Loading still succeeds, and the failure comes only when
    // rendering.
    test::write_file(dir.filePath(kVoicesFile), "[jim]\r\nvoice=zz-nowhere\r\n");
    EspeakSpeech unknown{VoiceTable::read(dir.filePath(kVoicesFile))};
    QVERIFY(unknown.load("jim"));
    line = unknown.render_now("jim", "Hello.");
    QVERIFY(!line.ok);
    QVERIFY(!line.error.isEmpty());
    QVERIFY(!unknown.load("nobody", &error));
    // A character in neither the built-in table nor the file fails to load, and the error names
    // the voices file.
    QVERIFY(error.contains(kVoicesFile));
    // A character that was never loaded is refused even though it is in the table.
    QVERIFY(!unknown.render_now("mike", "Not loaded.").ok);
  }
};

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
