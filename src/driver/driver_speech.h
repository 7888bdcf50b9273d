#pragma once
// Real speech for the driver: espeak-ng rendered at once (the driver runs on
// simulated time without an event loop), nothing played.
#include "platform/audio/espeak_speech.h"

#include <memory>

namespace sv {

class ProgramFolder;

class DriverSpeech final : public SpeechEngine {
 public:
  explicit DriverSpeech(const ProgramFolder& folder);
  bool load(const QString& character, QString* error = nullptr) override { return espeak_.load(character, error); }
  void release(const QString& character) override { espeak_.release(character); }
  bool loaded(const QString& character) const override { return espeak_.loaded(character); }
  void render(const QString& character, const QString& text, std::function<void(const SpokenLine&)> done) override {
    done(espeak_.render_now(character, text));
  }
  SpokenLine render_now(const QString& character, const QString& text) { return espeak_.render_now(character, text); }

 private:
  EspeakSpeech espeak_;
};

// The characters the driver knows.
bool known_character(const QString& name);

}  // namespace sv
