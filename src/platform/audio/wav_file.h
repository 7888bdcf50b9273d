#pragma once
// Plain 16-bit PCM WAV files: the radio sounds we make ourselves and the
// speech that espeak-ng renders. Only what those need is understood.
#include <QList>
#include <QString>
#include <optional>

namespace sv {

struct WavAudio {
  int rate = 22050;  // samples a second
  int channels = 1;
  QList<qint16> samples;  // interleaved when there is more than one channel

  int length_ms() const;
  // Root mean square of all samples, 0..1 of full scale.
  double rms() const;
};

// Nothing when the file is missing or is not 16-bit PCM.
std::optional<WavAudio> read_wav(const QString& path);
// The length in milliseconds from the header alone; -1 when it is not a WAV we read.
int wav_length_ms(const QString& path);
// Writes the file whole (temporary file and rename); false with a reason on failure.
bool write_wav(const QString& path, const WavAudio& audio, QString* error = nullptr);

}  // namespace sv
