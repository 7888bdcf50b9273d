#include "platform/audio/qt_sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace sv {

QtSoundPlayer::QtSoundPlayer() : has_output_(!QMediaDevices::audioOutputs().isEmpty()) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& wav) {
  if (!has_output_) return;
  // One effect at a time: a new sound replaces one still playing, as the
  // radio's squelch, voice and click follow each other anyway.
  effect_ = std::make_unique<QSoundEffect>();
  effect_->setSource(QUrl::fromLocalFile(wav));
  effect_->play();
}

}  // namespace sv
