#pragma once
// The two radio sounds around a spoken ATC message, made here rather than
// recorded: the squelch before the controller speaks ("hash2.wav") and the
// microphone click after ("click2.wav").
#include "platform/audio/wav_file.h"

namespace sv {

inline constexpr auto kSquelchSound = "hash2.wav";
inline constexpr auto kClickSound = "click2.wav";

WavAudio squelch_burst();  // band-limited noise, about 0.35 s, fading out
WavAudio mic_click();      // a short damped tick

// Writes both sounds into `dir`; false with a reason when one cannot be written.
bool write_radio_sounds(const QString& dir, QString* error = nullptr);

}  // namespace sv
