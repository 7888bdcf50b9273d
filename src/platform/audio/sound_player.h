#pragma once
// Plays a WAV file and returns at once. Whoever waits for a sound waits its
// length (wav_length_ms) on the clock: with no sound card the sound is not
// played at all, and Qt does not report a sound's end reliably.
#include <QString>
#include <QStringList>

namespace sv {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void play(const QString& wav) = 0;
  // Why no sound can be played (no audio output, the output refused a
  // sound); empty while sounds can be played.
  virtual QString unavailable() const { return {}; }
};

// Records what it is asked to play; with `refuse` set it has no output.
class RecordingSoundPlayer final : public SoundPlayer {
 public:
  void play(const QString& wav) override { played.append(wav); }
  QString unavailable() const override { return refuse; }
  QStringList played;
  QString refuse;
};

class SilentSoundPlayer final : public SoundPlayer {
 public:
  void play(const QString&) override {}
};

}  // namespace sv
