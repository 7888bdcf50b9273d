#include "gpsatc/atc_set.h"

#include "gpsatc/line_speaker.h"
#include "platform/audio/speech.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_state.h"

namespace sv {

QString load_characters(SpeechEngine& speech, const QStringList& characters) {
  for (qsizetype i = 0; i < characters.size(); ++i) {
    QString error;
    if (speech.load(characters[i], &error)) continue;
    for (qsizetype j = 0; j < i; ++j) speech.release(characters[j]);
    return error;
  }
  return {};
}

AtcSet::AtcSet(Context& ctx, SpeechEngine& speech, const LineSpeaker& voice)
    : ctx_(ctx), speech_(speech), voice_(voice) {}

void AtcSet::Text1_Change(const QString& text) {
  Text1 = text;
  Command1_enabled = true;
}

// "Use Departure Voice #2" keeps its tick while it is disabled.
void AtcSet::Check1_Click(bool ticked) {
  Check1 = ticked;
  Check2_enabled = ticked;
}

void AtcSet::Command1_Click() {
  ctx_.state.atc.CallSign = Text1;
  ctx_.box.show(QStringLiteral("Your call sign for this flight is %1. Please make sure IAS (Display Indicated "
                               "Airspeed) is turned off in the FS98 Preferences. We need TAS (True Air Speed) for "
                               "ATC flight. Press Begin Flight to start.")
                    .arg(Text1),
                QLatin1String(kAppTitle), Buttons::Ok, {});
  Command2_enabled = true;
}

void AtcSet::Command2_Click() {
  AtcDialogue& atc = ctx_.state.atc;
  // The non-career choice counts with and without voice.
  atc.NonCareer = Check3 ? 1 : 0;
  if (Check1) {
    atc.VoiceOn = 1;
    atc.AtcVoice = Check2 ? 1 : 2;
    // Nothing can be heard without a sound output, and a character that
    // cannot be made ready cannot speak: either is told once, here, before
    // any line, and the flight goes on silent.
    QString error = voice_.no_sound();
    if (error.isEmpty()) error = load_characters(speech_, kVoiceCharacters);
    if (!error.isEmpty()) {
      ctx_.box.show(QLatin1String(kNoSpeech).arg(error), QLatin1String(kAppTitle), Buttons::Ok, {Icon::Exclamation});
      atc.VoiceOn = 0;
    }
  } else {
    atc.VoiceOn = 0;
  }
  unload();
  ctx_.state.windows.GpsOpen = 1;
  ctx_.hooks.show_GPS2();
  ctx_.hooks.hide_Blank1();
}

}  // namespace sv
