#pragma once
// The real speech: espeak-ng, found on the path, started with an argument
// list (never a shell) and the text on its standard input, so a call sign or
// a checklist line is only ever spoken, whatever characters it holds.
#include "platform/audio/speech.h"

#include <QSet>
#include <QTemporaryDir>

namespace sv {

class EspeakSpeech final : public SpeechEngine {
 public:
  static constexpr int kRenderLimitMs = 15000;

  explicit EspeakSpeech(VoiceTable voices, QString program = {});
  // The synthesiser on the path, or empty when it is not installed.
  static QString find_program();

  bool load(const QString& character, QString* error = nullptr) override;
  void release(const QString& character) override { loaded_.remove(character); }
  bool loaded(const QString& character) const override { return loaded_.contains(character); }
  void render(const QString& character, const QString& text, std::function<void(const SpokenLine&)> done) override;

  // Renders and waits (the headless driver and tests).
  SpokenLine render_now(const QString& character, const QString& text);

 private:
  VoiceTable voices_;
  QString program_;
  QSet<QString> loaded_;
  QTemporaryDir wav_dir_;
  int count_ = 0;
};

}  // namespace sv
