#pragma once
// The voice of the ATC: what speaks a controller message or a checklist line
// before the GPS window's message line scrolls. The scroller asks it only
// while VoiceOn is 1 and the line has not been spoken; it waits (no further
// scroll tick runs) until `done` is called, then ends the line. The program
// starts with SilentSpeaker, which has nothing to say and answers at once.
#include <QString>
#include <functional>

namespace sv {

inline constexpr auto kAtcVoice1 = "jim";        // AtcVoice 1
inline constexpr auto kAtcVoice2 = "mike";       // any other AtcVoice
inline constexpr auto kChecklistVoice = "alex";  // checklist lines

// The voice cannot be heard this flight (speech cannot start, or no sound can be played).
inline constexpr auto kNoSpeech = "Voice ATC is off: %1 This flight goes on without voice.";

class LineSpeaker {
 public:
  virtual ~LineSpeaker() = default;
  // Speaks `text` with the named character, then calls `done` exactly once
  // (at once when the line cannot be spoken). Sounds, the simulator's sound
  // key and the character's movements belong to the speaker.
  virtual void speak(const QString& character, const QString& text, std::function<void()> done) = 0;
  // The end of a voice flight (the GPS window's unload): the two ATC
  // characters are let go; the checklist character stays.
  virtual void release_atc_voices() {}
  // The last line could not be spoken: it scrolls as text instead.
  virtual bool last_failed() const { return false; }
  // Why no line can be heard at all (no sound can be played); empty while
  // lines can be heard.
  virtual QString no_sound() const { return {}; }
};

class SilentSpeaker final : public LineSpeaker {
 public:
  void speak(const QString&, const QString&, std::function<void()> done) override { done(); }
};

}  // namespace sv
