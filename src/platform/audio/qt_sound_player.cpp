#include "platform/audio/qt_sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace sv {

QtSoundPlayer::QtSoundPlayer() : has_output_(!QMediaDevices::audioOutputs().isEmpty()) {}

QtSoundPlayer::~QtSoundPlayer() = default;

QString QtSoundPlayer::unavailable() const {
  if (!has_output_) return QStringLiteral("No sound can be played: this computer has no audio output.");
  if (refused_) return QStringLiteral("No sound can be played: the audio output refused to play.");
  return {};
}

void QtSoundPlayer::play(const QString& wav) {
  if (!has_output_) return;
  // One effect at a time: a new sound replaces one still playing, as the
  // radio's squelch, voice and click follow each other anyway.
  effect_ = std::make_unique<QSoundEffect>();
  QSoundEffect* effect = effect_.get();
  QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
    if (effect->status() == QSoundEffect::Error) refused_ = true;
  });
  effect_->setSource(QUrl::fromLocalFile(wav));
  effect_->play();
}

}  // namespace sv
