/*
 * Synthesises the squelch and click sounds as 16-bit mono samples at 22050 Hz from a seeded noise
 * generator, then writes them as WAV files; the fixed seed makes every run produce the same
 * samples.
 */
#include "platform/audio/radio_sounds.h"

#include <QDir>
#include <cmath>

namespace sv {

namespace {

constexpr int kRate = 22050;

// A fixed generator, so every build makes the same bytes.
class Noise {
 public:
  double next() {
    // A linear congruential step that wraps modulo 2^32 in quint32; the state's top 24 bits,
    // divided by 2^24, map to [-1, 1).
    state_ = state_ * 1664525u + 1013904223u;
    return (static_cast<double>(state_ >> 8) / double(1u << 24)) * 2.0 - 1.0;
  }

 private:
  quint32 state_ = 0x5eed98u;
};

qint16 to_sample(double v) { return static_cast<qint16>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)); }

}  // namespace

WavAudio squelch_burst() {
  WavAudio audio;
  audio.rate = kRate;
  // n is 7717 samples (0.35 s) with a 220-sample rise; the fall then runs from 1 toward 0 on a
  // 1.5-power curve.
  const int n = kRate * 35 / 100;
  const int attack = kRate / 100;
  Noise noise;
  double low = 0;  // one-pole low pass takes the hiss down to a radio's band
  for (int i = 0; i < n; ++i) {
    low += 0.35 * (noise.next() - low);
    const double envelope = i < attack ? double(i) / attack : std::pow(1.0 - double(i - attack) / (n - attack), 1.5);
    audio.samples.append(to_sample(0.55 * low * envelope));
  }
  return audio;
}

WavAudio mic_click() {
  WavAudio audio;
  audio.rate = kRate;
  const int n = kRate * 6 / 100;
  Noise noise;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const double tone = std::sin(2 * M_PI * 1800 * t) * std::exp(-t * 180);
    // Noise fills only the first 44 samples (2 ms), over an 1800 Hz tone that has decayed to about
    // 2e-5 by the last of the 1323 samples.
    const double crack = i < kRate / 500 ? noise.next() : 0.0;
    audio.samples.append(to_sample(0.7 * tone + 0.5 * crack));
  }
  return audio;
}

bool write_radio_sounds(const QString& dir, QString* error) {
  QDir().mkpath(dir);
  return write_wav(QDir(dir).filePath(kSquelchSound), squelch_burst(), error) &&
         write_wav(QDir(dir).filePath(kClickSound), mic_click(), error);
}

}  // namespace sv
