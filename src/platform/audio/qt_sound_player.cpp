#include "platform/audio/qt_sound_player.h"

#include "shared/text_file.h"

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
  // A sound file that is missing or unreadable is that sound's own fault and
  // plays as silence; only a readable one that fails tells of the output.
  const bool readable = text::can_read(wav);
  QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect, readable] {
    if (effect->status() == QSoundEffect::Error && readable) refused_ = true;
  });
  effect_->setSource(QUrl::fromLocalFile(wav));
  effect_->play();
}

}  // namespace sv
