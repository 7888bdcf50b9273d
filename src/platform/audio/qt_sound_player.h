#pragma once
// Sounds through Qt Multimedia, when the machine has an audio output.
#include "platform/audio/sound_player.h"

#include <memory>

class QSoundEffect;

namespace sv {

class QtSoundPlayer final : public SoundPlayer {
 public:
  QtSoundPlayer();
  ~QtSoundPlayer() override;
  void play(const QString& wav) override;
  QString unavailable() const override;
  bool has_output() const { return has_output_; }

 private:
  bool has_output_ = false;
  bool refused_ = false;  // the output reported an error for a sound
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace sv
