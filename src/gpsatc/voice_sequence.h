#pragma once
// How the voice ATC speaks a line, as timed steps so the window keeps painting
// and other timers keep ticking meanwhile. A controller line: the sound key to
// the simulator (its own sound goes quiet), the character comes on, a squelch,
// the line, the character goes, the wait for the end of the speech, a click
// and the sound key again. A checklist line: the same without the move and
// the radio sounds, a shorter first pause. Every wait is the WAV's own length on the clock with
// a limit, since the sound system may never report an end. Once the output
// refuses a sound, the rest of the line is dropped: the sound key is given
// back and the line ends at the next step.
#include "gpsatc/line_speaker.h"
#include "shared/timed_steps.h"

#include <QString>
#include <functional>
#include <memory>

namespace sv {

class Clock;
class SoundPlayer;
class SpeechEngine;
struct SpokenLine;

class VoiceSequence final : public LineSpeaker {
 public:
  static constexpr int kRadioPauseMs = 2000;      // before the squelch and before the character goes
  static constexpr int kChecklistPauseMs = 1000;  // a checklist line: before the line
  static constexpr int kNoWavBaseMs = 5000;       // without a WAV: this plus a second for every 10 characters

  // `sound_dir` holds the radio sounds (the program folder).
  VoiceSequence(Clock& clock, SpeechEngine& speech, SoundPlayer& sounds, QString sound_dir);
  ~VoiceSequence() override;

  void speak(const QString& character, const QString& text, std::function<void()> done) override;
  void release_atc_voices() override;
  bool last_failed() const override { return failed_; }
  QString no_sound() const override;
  bool busy() const { return steps_.running(); }

  // The simulator's sound key ("Q").
  std::function<void()> press_sound_key = [] {};
  // Each step as it runs ("key Q", "show jim", "sound hash2.wav", "speak TEXT", ...).
  std::function<void(const QString&)> on_step = [](const QString&) {};
  // Each rendered line (the driver keeps the WAVs).
  std::function<void(const QString& character, const SpokenLine&)> on_spoken = [](const QString&, const SpokenLine&) {};

 private:
  // Adds a step that first looks whether the output still plays.
  void add_step(TimedSteps::Step step);
  void add_step(std::function<void()> run, int pause_ms = 0) { add_step(TimedSteps::Step{std::move(run), pause_ms, {}, 0}); }
  void add_speak(const QString& character, const QString& text, int pause_ms);
  void add_sound(const char* name);
  void add_key();
  void press_key();
  bool still_speaking() const;
  // The line is over: done is told once.
  void finish();

  Clock& clock_;
  SpeechEngine& speech_;
  SoundPlayer& sounds_;
  QString sound_dir_;
  TimedSteps steps_;
  std::shared_ptr<int> generation_;  // answers of an earlier line are ignored
  std::function<void()> done_;
  bool key_down_ = false;  // the simulator's sound is off for this line
  bool rendered_ = false;
  bool failed_ = false;
  int length_ms_ = 0;
  qint64 spoke_at_ = 0;
  qint64 asked_at_ = 0;
  int no_wav_limit_ms_ = 0;
};

}  // namespace sv
