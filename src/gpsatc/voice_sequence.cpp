#include "gpsatc/voice_sequence.h"

#include "platform/audio/radio_sounds.h"
#include "platform/audio/sound_player.h"
#include "platform/audio/speech.h"
#include "platform/audio/wav_file.h"
#include "shared/clock.h"

#include <QDir>
#include <algorithm>
#include <utility>

namespace sv {

VoiceSequence::VoiceSequence(Clock& clock, SpeechEngine& speech, SoundPlayer& sounds, QString sound_dir)
    : clock_(clock),
      speech_(speech),
      sounds_(sounds),
      sound_dir_(std::move(sound_dir)),
      steps_(clock),
      generation_(std::make_shared<int>(0)) {}

VoiceSequence::~VoiceSequence() = default;

void VoiceSequence::add_step(TimedSteps::Step step) {
  step.run = [this, run = std::move(step.run)] {
    if (no_sound().isEmpty()) {
      run();
      return;
    }
    steps_.clear();
    failed_ = true;
    if (key_down_) press_key();  // the simulator's own sound comes back
    finish();
  };
  steps_.add(std::move(step));
}

void VoiceSequence::press_key() {
  on_step(QStringLiteral("key Q"));
  key_down_ = !key_down_;
  press_sound_key();
}

void VoiceSequence::add_key() { add_step([this] { press_key(); }); }

void VoiceSequence::add_sound(const char* name) {
  const QString path = QDir(sound_dir_).filePath(QLatin1String(name));
  const int length = std::max(0, wav_length_ms(path));
  add_step(
      [this, name, path] {
        on_step(QStringLiteral("sound %1").arg(QLatin1String(name)));
        sounds_.play(path);
      },
      length);
}

void VoiceSequence::add_speak(const QString& character, const QString& text, int pause_ms) {
  add_step(
      [this, character, text] {
        on_step(QStringLiteral("speak %1").arg(speakable_text(text)));
        rendered_ = false;
        length_ms_ = 0;
        asked_at_ = clock_.now_ms();
        no_wav_limit_ms_ = kNoWavBaseMs + int(text.size()) * 100;
        const int line = ++*generation_;
        std::weak_ptr<int> gen = generation_;
        speech_.render(character, text, [this, gen, line, character](const SpokenLine& spoken) {
          const auto alive = gen.lock();
          if (!alive || *alive != line) return;  // a later line, or the sequence is gone
          rendered_ = true;
          on_spoken(character, spoken);
          if (!spoken.ok) {
            // Nothing to hear: the line scrolls instead, and the end of the sequence runs.
            failed_ = true;
            return;
          }
          length_ms_ = spoken.length_ms;
          spoke_at_ = clock_.now_ms();
          sounds_.play(spoken.wav);
        });
      },
      pause_ms);
}

bool VoiceSequence::still_speaking() const {
  if (!no_sound().isEmpty()) return false;  // nothing is heard: the line ends
  const qint64 now = clock_.now_ms();
  if (!rendered_) return now < asked_at_ + no_wav_limit_ms_;
  if (failed_) return false;
  return now < spoke_at_ + length_ms_;
}

QString VoiceSequence::no_sound() const { return sounds_.unavailable(); }

void VoiceSequence::finish() {
  ++*generation_;  // a render that never answered is forgotten
  if (!no_sound().isEmpty()) failed_ = true;  // the output refused the line meanwhile
  if (const auto done = std::exchange(done_, nullptr)) done();
}

void VoiceSequence::speak(const QString& character, const QString& text, std::function<void()> done) {
  steps_.clear();
  done_ = std::move(done);
  key_down_ = false;
  // Nothing could be heard: no key, no character, no waits; the line scrolls as text.
  failed_ = !no_sound().isEmpty();
  if (failed_) {
    finish();
    return;
  }
  const bool checklist = character == QLatin1String(kChecklistVoice);
  add_key();
  if (!checklist) add_step([this, character] { on_step(QStringLiteral("move %1").arg(character)); });
  add_step([this, character] { on_step(QStringLiteral("show %1").arg(character)); },
           checklist ? kChecklistPauseMs : kRadioPauseMs);
  if (!checklist) add_sound(kSquelchSound);
  add_speak(character, text, kRadioPauseMs);
  add_step([this, character] { on_step(QStringLiteral("hide %1").arg(character)); });
  // The wait for the end checks its own limits; the step's limit is only a backstop.
  add_step(TimedSteps::Step{[] {}, 0, [this] { return still_speaking(); }, 24 * 3600 * 1000});
  if (!checklist) add_sound(kClickSound);
  add_key();
  add_step([this] { finish(); });
  steps_.start();
}

void VoiceSequence::release_atc_voices() {
  speech_.release(QLatin1String(kAtcVoice1));
  speech_.release(QLatin1String(kAtcVoice2));
}

}  // namespace sv
