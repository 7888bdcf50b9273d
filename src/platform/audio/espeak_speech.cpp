/*
 * Runs espeak-ng once per line to write a WAV file into a private temporary folder, then reports
 * through the caller's callback. load checks the voice table, the program and the character before
 * marking the character ready. render refuses characters that are not loaded, then starts the
 * process and a timer; whichever comes first of exit, start failure or timeout gives the answer.
 * render_now runs an event loop until that answer arrives.
 */
#include "platform/audio/espeak_speech.h"

#include "platform/audio/wav_file.h"

#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace sv {

namespace {
constexpr auto kProgramName = "espeak-ng";
}

// An empty program is looked up on the path; if the path has none either, every load fails.
EspeakSpeech::EspeakSpeech(VoiceTable voices, QString program)
    : voices_(std::move(voices)), program_(program.isEmpty() ? find_program() : std::move(program)) {}

QString EspeakSpeech::find_program() { return QStandardPaths::findExecutable(kProgramName); }

bool EspeakSpeech::load(const QString& character, QString* error) {
  if (!voices_.problem().isEmpty()) {
    if (error) *error = voices_.problem() + u'.';
    return false;
  }
  if (program_.isEmpty()) {
    if (error) *error = QStringLiteral("Speech needs the Debian package espeak-ng, which is not installed.");
    return false;
  }
  if (!voices_.find(character)) {
    if (error) *error = QStringLiteral("No voice is set for %1 in %2.").arg(character, kVoicesFile);
    return false;
  }
  loaded_.insert(character);
  return true;
}

void EspeakSpeech::render(const QString& character, const QString& text,
                          std::function<void(const SpokenLine&)> done) {
  const auto voice = voices_.find(character);
  if (!loaded_.contains(character) || !voice || !wav_dir_.isValid()) {
    SpokenLine line;
    line.error = QStringLiteral("%1 cannot speak.").arg(character);
    done(line);
    return;
  }
  // The counter gives each render its own file, line1.wav then line2.wav, so a later line never
  // overwrites one still being played.
  const QString wav = wav_dir_.filePath(QStringLiteral("line%1.wav").arg(++count_));
  auto* process = new QProcess;
  // The timer is the process's child, so the process's deleteLater removes it too.
  auto* limit = new QTimer(process);
  limit->setSingleShot(true);
  // Killing the process on timeout also emits finished, so this shared flag keeps done to a single
  // call.
  auto finished = std::make_shared<bool>(false);
  auto finish = [process, wav, done, finished, character](const QString& failure) {
    if (*finished) return;
    *finished = true;
    SpokenLine line;
    line.wav = wav;
    // A clean exit still fails when the file holds no readable 16-bit PCM (length -1) or no
    // samples (length 0).
    line.length_ms = failure.isEmpty() ? wav_length_ms(wav) : -1;
    line.ok = line.length_ms > 0;
    if (!line.ok)
      line.error = failure.isEmpty() ? QStringLiteral("%1's voice made no sound.").arg(character) : failure;
    process->deleteLater();
    done(line);
  };
  QObject::connect(limit, &QTimer::timeout, process, [process, finish] {
    process->kill();
    finish(QStringLiteral("espeak-ng took too long."));
  });
  QObject::connect(process, &QProcess::finished, process, [process, finish](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || code != 0) {
      const QString err = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
      finish(QStringLiteral("espeak-ng failed: %1").arg(err.isEmpty() ? QString::number(code) : err));
    } else {
      finish({});
    }
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) finish(QStringLiteral("espeak-ng could not be started."));
  });
  process->start(program_, {"-v", voice->name, "-s", QString::number(voice->speed), "-p",
                            QString::number(voice->pitch), "-w", wav, "--stdin"});
  process->write(speakable_text(text).toUtf8());
  process->closeWriteChannel();
  limit->start(kRenderLimitMs);
}

SpokenLine EspeakSpeech::render_now(const QString& character, const QString& text) {
  SpokenLine result;
  bool answered = false;
  QEventLoop loop;
  render(character, text, [&](const SpokenLine& line) {
    result = line;
    answered = true;
    loop.quit();
  });
  // render may already have answered before returning; answered is then set and the loop is
  // skipped.
  if (!answered) loop.exec();
  return result;
}

}  // namespace sv
